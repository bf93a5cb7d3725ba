// Unsigned integers of any size, with the few operations the exact decimal
// conversions need when a 128-bit approximation cannot decide a rounding:
// building one from decimal digits, multiplying by powers of five and two,
// and comparing.
#pragma once

#include "rtl/wide_integer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace rtl {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(Wide value);

    // this * 10^digits.size() + digits, for ASCII digits.
    void appendDigits(std::string_view digits);
    void multiplyAdd(std::uint64_t factor, std::uint64_t addend);
    void multiplyByPowerOfFive(int exponent);
    void shiftLeft(int bits);

    bool isZero() const { return limbs_.empty(); }
    // The sign of a - b.
    friend int compare(const BigUnsigned &a, const BigUnsigned &b);

private:
    void trim();

    std::vector<std::uint64_t> limbs_; // lowest first, no zero limb on top
};

// The sign of x * 5^fivesX * 2^twosX - y * 5^fivesY * 2^twosY, exactly.
int compareScaled(BigUnsigned x, int fivesX, int twosX, BigUnsigned y, int fivesY, int twosY);

} // namespace rtl
