#include "rtl/decimal_digits.h"

#include "rtl/big_unsigned.h"
#include "rtl/power_of_five.h"
#include "rtl/wide_integer.h"

namespace rtl {
namespace {

constexpr std::uint64_t lowest18 = tenTo(17);
constexpr std::uint64_t beyond18 = tenTo(18);

// Values whose binary exponent lies in this range, all the register's money,
// are converted exactly with 128-bit integers; the rest (absurd tenders and
// their change) by an approximation that is exact where it matters.
constexpr int firstWideBinade = -14;
constexpr int lastWideBinade = 58;
// Below 10^18 a value has at most 18 digits before the point, so the scale
// 10^(18 - exponent) never needs a negative power of five.
static_assert((std::uint64_t{1} << (lastWideBinade + 1)) <= beyond18);

struct Binary {
    std::uint64_t significand; // with the explicit integer bit of the extended format
    int binade;                // value lies in [2^binade, 2^(binade+1)) for a normal value
};

Binary split(Extended value) {
    const ExtendedBits bits = bitsOf(value);
    return {bits.significand, int(bits.signAndExponent & extendedExponentMask) - extendedExponentBias};
}

// floor(value * 10^(18 - exponent)) and whether the discarded fraction is
// below, at or above one half.
struct Scaled {
    std::uint64_t whole;
    int fractionVersusHalf;
};

Scaled scaleExactly(const Binary &b, int exponent) {
    const int power = 18 - exponent; // 0..22 for the binades handled here, so 5^power < 2^52
    const Wide product = static_cast<Wide>(b.significand) * fiveTo(power);
    const int shift = 63 - b.binade - power; // positive across the whole range
    const Wide whole = product >> shift;
    const Wide fraction = product - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    return {static_cast<std::uint64_t>(whole), fraction < half ? -1 : (fraction == half ? 0 : 1)};
}

EighteenDigits fromWideBinade(const Binary &b) {
    // floor(binade * log10(2)) + 1 is the exponent or one less than it.
    int exponent = ((b.binade * 78913) >> 18) + 1;
    Scaled s = scaleExactly(b, exponent);
    while (s.whole >= beyond18) {
        ++exponent;
        s = scaleExactly(b, exponent);
    }
    std::uint64_t digits = s.whole;
    if (s.fractionVersusHalf > 0 || (s.fractionVersusHalf == 0 && (digits & 1) != 0)) ++digits;
    if (digits == beyond18) return {lowest18, exponent + 1};
    return {digits, exponent};
}

// How far from a tie the approximation must lie, in units of its last bit,
// to settle the rounding: it lies below the exact product by less than 32
// units (power_of_five.h); this is thirty-two times that.
constexpr Wide settled = 1024;

// Any positive finite value, subnormals included: the digits from a 128-bit
// approximation of value * 10^(18 - exponent), and from the exact value
// where that lies too close to a tie.
EighteenDigits fromAnyBinade(Extended magnitude) {
    const ExtendedBits bits = bitsOf(magnitude);
    const int field = bits.signAndExponent & extendedExponentMask;
    const int quantum = (field == 0 ? 1 : field) - extendedExponentBias - 63; // of the last bit
    const std::uint64_t significand = bits.significand;
    const int binade = 63 - leadingZeros(significand) + quantum;
    // floor(binade * log10(2)) + 1, which the loop corrects when the
    // value's digits begin just before or after it.
    int exponent = static_cast<int>((std::int64_t{binade} * 1292913986) >> 32) + 1;
    bool raised = false;
    for (;;) {
        const int power = 18 - exponent;
        const Approximation scaled = timesPowerOfFive(significand, power);
        // value * 10^power = mantissa * 2^-fractionBits, about 60 bits whole.
        const int fractionBits = -(scaled.exponent + power + quantum);
        const auto whole = static_cast<std::uint64_t>(scaled.mantissa >> fractionBits);
        if (whole >= beyond18) {
            ++exponent;
            raised = true;
            continue;
        }
        if (whole < lowest18) {
            // Raised because the digits reached 10^18 one place further
            // down: the exact value is 10^17 at this scale, and only the
            // approximation lies a hair below it.
            if (raised) return {lowest18, exponent};
            --exponent;
            continue;
        }
        const Wide fraction = lowBits(scaled.mantissa, fractionBits);
        const Wide half = Wide{1} << (fractionBits - 1);
        const Wide fromHalf = fraction > half ? fraction - half : half - fraction;
        // The sign of value - (whole + 1/2) * 10^(exponent - 18).
        const int side = fromHalf > settled
                             ? (fraction > half ? 1 : -1)
                             : compareScaled(BigUnsigned(significand), 0, quantum,
                                             BigUnsigned(Wide{whole} * 2 + 1), exponent - 18, exponent - 19);
        const std::uint64_t digits = whole + ((side > 0 || (side == 0 && (whole & 1) != 0)) ? 1 : 0);
        if (digits == beyond18) return {lowest18, exponent + 1};
        return {digits, exponent};
    }
}

} // namespace

EighteenDigits eighteenDigits(Extended magnitude) {
    const Binary b = split(magnitude);
    if (b.binade >= firstWideBinade && b.binade <= lastWideBinade) return fromWideBinade(b);
    return fromAnyBinade(magnitude);
}

} // namespace rtl
