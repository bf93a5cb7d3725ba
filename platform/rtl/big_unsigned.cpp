/*
 * Unsigned integers of any size held as 64-bit limbs, lowest first, with products and carries
 * taken in Wide. multiplyAdd is the core step: appendDigits and multiplyByPowerOfFive are built on
 * it, while shiftLeft multiplies by powers of two by moving bits and whole limbs. compareScaled
 * brings two numbers with powers of five and two to one scale and compares them exactly.
 */
#include "rtl/big_unsigned.h"

#include <algorithm>

namespace rtl {
namespace {

constexpr int digitsPerLimb = 19; // 10^19 < 2^64
constexpr int fivesPerLimb = 27;  // 5^27 < 2^63

} // namespace

// Zero gives no limbs, which keeps isZero and the no-zero-top rule.
BigUnsigned::BigUnsigned(Wide value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint64_t>(value));
        value >>= 64;
    }
}

void BigUnsigned::trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

void BigUnsigned::multiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    Wide carry = addend;
    for (std::uint64_t &limb : limbs_) {
        // limb × factor + carry is at most (2^64-1)^2 + (2^64-1) = 2^128 - 2^64, so it fits 128
        // bits and the carry stays below 2^64.
        const Wide product = Wide{limb} * factor + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint64_t>(carry));
    // On an empty number the loop does nothing and a nonzero addend becomes the only limb; trim
    // restores the no-zero-top rule, as after a factor of 0.
    trim();
}

void BigUnsigned::appendDigits(std::string_view digits) {
    // The digits are taken 19 at a time; the room for the next ones is made
    // as they are added.
    limbs_.reserve(limbs_.size() + digits.size() / digitsPerLimb + 2);
    while (!digits.empty()) {
        const std::size_t count = std::min<std::size_t>(digits.size(), digitsPerLimb);
        std::uint64_t chunk = 0;
        for (std::size_t i = 0; i < count; ++i)
            chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        // Multiplying by 10^count lets a shorter last chunk shift in by its own length: "12345" is
        // ×10^5 + 12345.
        multiplyAdd(tenTo(static_cast<int>(count)), chunk);
        digits.remove_prefix(count);
    }
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
    for (; exponent >= fivesPerLimb; exponent -= fivesPerLimb)
        multiplyAdd(fiveTo(fivesPerLimb), 0);
    if (exponent > 0) multiplyAdd(fiveTo(exponent), 0);
}

void BigUnsigned::shiftLeft(int bits) {
    if (limbs_.empty() || bits == 0) return;
    const int whole = bits / 64, part = bits % 64;
    if (part != 0) {
        std::uint64_t carry = 0;
        for (std::uint64_t &limb : limbs_) {
            // Bits pushed out of each limb's top go into the next limb's bottom; part is never 0
            // here, where a 64-bit shift would be undefined.
            const std::uint64_t next = limb >> (64 - part);
            limb = limb << part | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    // Whole limbs go in as zeros at the low end, so a 70-bit shift is a 6-bit shift plus one zero
    // limb.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
}

int compare(const BigUnsigned &a, const BigUnsigned &b) {
    // Size decides first, valid because neither side has a zero top limb.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

// Both numbers are copies, so only the copies are scaled; for each base just one side is
// multiplied, by the difference of the powers.
int compareScaled(BigUnsigned x, int fivesX, int twosX, BigUnsigned y, int fivesY, int twosY) {
    // Only the excess of one side's powers over the other's matters.
    if (fivesX > fivesY)
        x.multiplyByPowerOfFive(fivesX - fivesY);
    else
        y.multiplyByPowerOfFive(fivesY - fivesX);
    if (twosX > twosY)
        x.shiftLeft(twosX - twosY);
    else
        y.shiftLeft(twosY - twosX);
    return compare(x, y);
}

} // namespace rtl
