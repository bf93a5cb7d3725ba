#include "rtl/power_of_five.h"

#include <array>
#include <cstdint>

namespace rtl {
namespace {

// 5^power = 5^(27 * index) * 5^rest, with 0 <= rest < 27: a table of the
// first factor to 128 bits, and the second exact in 64 bits.
constexpr int step = 27;
constexpr std::uint64_t stepFactor = fiveTo(step);

constexpr int floorDivision(int n, int d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
constexpr int lowestIndex = floorDivision(lowestFivePower, step);
constexpr int highestIndex = floorDivision(highestFivePower, step);

// The table is worked out by the compiler from 1 by repeated multiplication
// or division by 5^27 at 256 bits, each step cut (never rounded up) to 256
// bits: 186 steps lose less than 2^-246 of the value, so each entry cut to
// 128 bits is below the exact power by less than one unit and a hair, and
// never above it.
struct Long {
    std::uint64_t limb[4]; // lowest first; the top bit of limb[3] set
    int exponent;          // the value is limb * 2^exponent
};

// The top 256 bits of a 320-bit number (five limbs, lowest first), whose
// value is that number times 2^exponent.
constexpr Long topOf(const std::uint64_t (&wide)[5], int exponent) {
    const int shift = leadingZeros(wide[4]);
    Long out{};
    for (int i = 0; i < 4; ++i)
        out.limb[i] = shift == 0 ? wide[i + 1] : wide[i + 1] << shift | wide[i] >> (64 - shift);
    out.exponent = exponent + 64 - shift;
    return out;
}

constexpr Long timesStep(const Long &x) {
    std::uint64_t product[5] = {};
    Wide carry = 0;
    for (int i = 0; i < 4; ++i) {
        const Wide p = Wide{x.limb[i]} * stepFactor + carry;
        product[i] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
    }
    product[4] = static_cast<std::uint64_t>(carry);
    return topOf(product, x.exponent);
}

constexpr Long dividedByStep(const Long &x) {
    // (x * 2^64) / 5^27, limb by limb from the top.
    const std::uint64_t numerator[5] = {0, x.limb[0], x.limb[1], x.limb[2], x.limb[3]};
    std::uint64_t quotient[5] = {};
    Wide remainder = 0;
    for (int i = 4; i >= 0; --i) {
        const Wide part = remainder << 64 | numerator[i];
        quotient[i] = static_cast<std::uint64_t>(part / stepFactor);
        remainder = part % stepFactor;
    }
    return topOf(quotient, x.exponent - 64);
}

constexpr Approximation top128(const Long &x) {
    return {Wide{x.limb[3]} << 64 | x.limb[2], x.exponent + 128};
}

constexpr auto table = [] {
    std::array<Approximation, highestIndex - lowestIndex + 1> out{};
    const Long one{{0, 0, 0, std::uint64_t{1} << 63}, -255};
    Long x = one;
    out[-lowestIndex] = top128(x);
    for (int i = 1; i <= highestIndex; ++i) {
        x = timesStep(x);
        out[i - lowestIndex] = top128(x);
    }
    x = one;
    for (int i = -1; i >= lowestIndex; --i) {
        x = dividedByStep(x);
        out[i - lowestIndex] = top128(x);
    }
    return out;
}();

static_assert(table[-lowestIndex].mantissa == Wide{1} << 127 && table[-lowestIndex].exponent == -127);
// 5^27 exactly.
static_assert(table[1 - lowestIndex].mantissa >> (127 - 62) == stepFactor);

} // namespace

// The top 128 bits of the nonzero high * 2^128 + low, times 2^exponent.
static Approximation topOf(const WideProduct &p, int exponent) {
    if (p.high == 0) {
        const int shift = leadingZeros(p.low);
        return {p.low << shift, exponent - shift};
    }
    const int shift = leadingZeros(p.high);
    return {shift == 0 ? p.high : p.high << shift | p.low >> (128 - shift), exponent + 128 - shift};
}

Approximation timesPowerOfFive(Wide value, int power) {
    const int index = floorDivision(power, step);
    const Approximation &entry = table[static_cast<std::size_t>(index - lowestIndex)];
    // The entry times the exact 5^rest, then times the value, each product
    // cut to its top 128 bits.
    const std::uint64_t rest = fiveTo(power - index * step);
    const Approximation factor = topOf(multiply(entry.mantissa, rest), entry.exponent);
    return topOf(multiply(value, factor.mantissa), factor.exponent);
}

} // namespace rtl
