// The exact decimal expansion of a binary number, worked out with big
// integers in base 10^9, independently of the register's own big integers
// and of the C and C++ libraries: the reference for the decimal digits the
// register writes and for the halfway points its reading must round at.
#pragma once

#include "rtl/wide_integer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(rtl::Wide value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }

    // Multiplies by factor^count, taking the factor chunkSize times at once.
    void multiplyByPower(std::uint32_t factor, int count) {
        constexpr int chunkSize = 12; // 5^12 and 2^12 both stay below 10^9
        std::uint32_t chunk = 1;
        for (int i = 0; i < chunkSize; ++i)
            chunk *= factor;
        for (; count >= chunkSize; count -= chunkSize)
            multiply(chunk);
        for (; count > 0; --count)
            multiply(factor);
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// A positive number as 0.digits times 10^exponent, the first digit not zero.
struct ExactDecimal {
    std::string digits;
    int exponent;
};

// significand * 2^power exactly: for a negative power that is
// significand * 5^-power / 10^-power, so the expansion is always the digits
// of an integer.
inline ExactDecimal exactDecimal(rtl::Wide significand, int power) {
    BigDecimal n(significand);
    int decimalScale = 0;
    if (power >= 0) {
        n.multiplyByPower(2, power);
    } else {
        n.multiplyByPower(5, -power);
        decimalScale = -power;
    }
    std::string digits = n.digits();
    return {digits, static_cast<int>(digits.size()) - decimalScale};
}

} // namespace reference
