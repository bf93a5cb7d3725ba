// Extended precision arithmetic: money is stored in doubles, but every sum,
// difference and comparison is done at 80-bit extended precision (64-bit
// significand, round to nearest, ties to even) and rounded once when stored.
//
// The type is the register's own and is worked out with integer operations
// alone, so that it gives the same bits on every processor (the x87's
// `long double` is this format, an ARM's or a browser's is not) and never
// touches a floating-point unit: no rounding mode, precision control or
// exception mask of the caller's bears on it, and it raises no flag.
#pragma once

#include "rtl/wide_integer.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace rtl {

// An extended value's bits, laid out as the x87 stores them: a 64-bit
// significand with an explicit integer bit, then the sign and a 15-bit
// exponent biased by 16383. The integer bit is set exactly when the exponent
// field is not zero (zero and subnormals have it clear).
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    constexpr bool operator==(const ExtendedBits &) const = default;
};

inline constexpr unsigned extendedExponentMask = 0x7fff;
inline constexpr int extendedExponentBias = 16383;

class Extended {
public:
    // Positive zero.
    constexpr Extended() = default;
    // Every double and every 64-bit integer is an extended value exactly, so
    // these convert implicitly, as the arithmetic's operands.
    constexpr Extended(double value);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Extended(Integer value);
    // A long double would silently become a double on the way in, and is not
    // this type on most processors: say which value is meant instead.
    Extended(long double) = delete;

    static constexpr Extended fromBits(ExtendedBits bits) {
        return Extended(bits.significand, bits.signAndExponent);
    }
    constexpr ExtendedBits bits() const { return {significand_, signAndExponent_}; }

    // The extended value nearest (ties to even) to (magnitude + r) * 2^exponent,
    // negated when `negative`, where r is a remainder in (0, 1) that is there
    // when `inexactBelow` says so. With a remainder, magnitude must have at
    // least 65 significant bits, so that the bit deciding the rounding is in
    // it. Below the normal range the result is subnormal, beyond it infinite.
    static constexpr Extended nearest(bool negative, Wide magnitude, int exponent, bool inexactBelow = false);

    constexpr bool isNaN() const { return exponentField() == extendedExponentMask && fraction() != 0; }
    constexpr bool isInfinite() const { return exponentField() == extendedExponentMask && fraction() == 0; }
    constexpr bool isFinite() const { return exponentField() != extendedExponentMask; }
    constexpr bool isZero() const { return exponentField() == 0 && significand_ == 0; }
    // The sign bit: true for -0 as well.
    constexpr bool isNegative() const { return (signAndExponent_ & signBit) != 0; }

    constexpr Extended operator-() const { return Extended(significand_, signAndExponent_ ^ signBit); }
    constexpr Extended magnitude() const { return Extended(significand_, signAndExponent_ & ~signBit); }

    // Rounds to the nearest double, ties to even, through subnormals to zero
    // and beyond the largest double to infinity.
    explicit constexpr operator double() const;

    friend constexpr Extended operator+(Extended a, Extended b) { return sum(a, b, false); }
    friend constexpr Extended operator-(Extended a, Extended b) { return sum(a, b, true); }
    constexpr Extended &operator+=(Extended other) { return *this = *this + other; }
    constexpr Extended &operator-=(Extended other) { return *this = *this - other; }

    // As IEEE 754 compares: -0 equals +0, a NaN is unordered and unequal to
    // everything, itself included.
    friend constexpr bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b);

private:
    static constexpr std::uint16_t signBit = 0x8000;
    static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;
    // The exponent of the last significand bit of the smallest normal value,
    // which subnormals share.
    static constexpr int smallestQuantum = 1 - extendedExponentBias - 63;

    constexpr Extended(std::uint64_t significand, unsigned signAndExponent)
        : significand_(significand), signAndExponent_(static_cast<std::uint16_t>(signAndExponent)) {}

    constexpr unsigned exponentField() const { return signAndExponent_ & extendedExponentMask; }
    constexpr std::uint64_t fraction() const { return significand_ & ~integerBit; }
    // The exponent of the last significand bit: subnormals count as exponent
    // field 1 with the integer bit clear.
    constexpr int quantum() const {
        const int field = static_cast<int>(exponentField());
        return (field == 0 ? 1 : field) - extendedExponentBias - 63;
    }
    static constexpr Extended zero(bool negative) { return Extended(0, negative ? signBit : 0); }
    static constexpr Extended infinity(bool negative) {
        return Extended(integerBit, extendedExponentMask | (negative ? signBit : 0));
    }
    // What the x87 gives for an invalid operation such as infinity minus
    // infinity: a negative quiet NaN with no payload.
    static constexpr Extended defaultNaN() {
        return Extended(integerBit | quietBit, extendedExponentMask | signBit);
    }
    static constexpr Extended quieted(Extended nan) {
        return Extended(nan.significand_ | quietBit, nan.signAndExponent_);
    }
    static constexpr Extended fromDouble(double value);
    static constexpr Extended sum(Extended a, Extended b, bool subtract);
    static constexpr Extended anySum(Extended a, Extended b, bool subtract);
    static constexpr double anyToDouble(Extended a);
    static constexpr Extended nanOperand(Extended a, Extended b);

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// An extended value's bits and the value of given bits.
constexpr ExtendedBits bitsOf(Extended value) {
    return value.bits();
}
constexpr Extended fromBits(ExtendedBits bits) {
    return Extended::fromBits(bits);
}

// Adds at extended precision and rounds the result once to double.
constexpr double storedSum(double stored, Extended delta) {
    return static_cast<double>(Extended(stored) + delta);
}

constexpr double storedDifference(double stored, Extended delta) {
    return static_cast<double>(Extended(stored) - delta);
}

// ---- the operations ----

constexpr Extended Extended::nearest(bool negative, Wide magnitude, int exponent, bool inexactBelow) {
    if (magnitude == 0) return zero(negative);
    const int top = 127 - leadingZeros(magnitude);
    int quantum = top + exponent - 63;
    if (quantum < smallestQuantum) quantum = smallestQuantum;
    const int drop = quantum - exponent;
    std::uint64_t significand = 0;
    if (drop <= 0) {
        // Exact: at most 64 bits, shifted up to their place.
        significand = static_cast<std::uint64_t>(magnitude << -drop);
    } else {
        Wide dropped = magnitude;
        bool halfOrMore = false, moreThanHalf = false;
        if (drop < 128) {
            significand = static_cast<std::uint64_t>(magnitude >> drop);
            dropped = lowBits(magnitude, drop);
            const Wide half = Wide{1} << (drop - 1);
            halfOrMore = dropped >= half;
            moreThanHalf = dropped > half || (dropped == half && inexactBelow);
        } else if (drop == 128) {
            const Wide half = Wide{1} << 127;
            halfOrMore = dropped >= half;
            moreThanHalf = dropped > half || (dropped == half && inexactBelow);
        } // else the whole magnitude lies below half the smallest subnormal
        const bool up = moreThanHalf || (halfOrMore && (significand & 1) != 0);
        if (up && ++significand == 0) {
            significand = integerBit;
            ++quantum;
        }
    }
    if (significand == 0) return zero(negative);
    const unsigned sign = negative ? signBit : 0;
    if ((significand & integerBit) == 0) return Extended(significand, sign); // subnormal
    const int field = quantum + 63 + extendedExponentBias;
    if (field >= static_cast<int>(extendedExponentMask)) return infinity(negative);
    return Extended(significand, sign | static_cast<unsigned>(field));
}

constexpr Extended Extended::fromDouble(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const bool negative = (bits >> 63) != 0;
    const unsigned field = static_cast<unsigned>(bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const unsigned sign = negative ? signBit : 0;
    if (field == 0x7ff) {
        if (fraction == 0) return infinity(negative);
        // A signalling NaN arrives quiet, as the x87 loads it.
        return Extended(integerBit | quietBit | (fraction << 11), sign | extendedExponentMask);
    }
    if (field == 0) {
        if (fraction == 0) return zero(negative);
        // A subnormal double is a normal extended value.
        const int shift = leadingZeros(fraction);
        return Extended(fraction << shift,
                        sign | static_cast<unsigned>(1 - 1023 + extendedExponentBias - (shift - 11)));
    }
    return Extended(integerBit | (fraction << 11),
                    sign | static_cast<unsigned>(static_cast<int>(field) - 1023 + extendedExponentBias));
}

constexpr Extended::Extended(double value) : Extended(fromDouble(value)) {}

template <std::integral Integer>
requires(!std::same_as<Integer, bool>) constexpr Extended::Extended(Integer value) {
    bool negative = false;
    if constexpr (std::is_signed_v<Integer>) negative = value < 0;
    const auto magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return;
    const int shift = leadingZeros(magnitude);
    significand_ = magnitude << shift;
    signAndExponent_ =
        static_cast<std::uint16_t>((negative ? signBit : 0) | (63 - shift + extendedExponentBias));
}

// The short way, for a value within the normal range of double: round the
// significand from 64 bits to 53.
constexpr Extended::operator double() const {
    const int exponent = static_cast<int>(exponentField()) - extendedExponentBias;
    if (exponent < -1022 || exponent > 1023) return anyToDouble(*this);
    const std::uint64_t dropped = significand_ & 0x7ff;
    std::uint64_t kept = significand_ >> 11;
    unsigned field = static_cast<unsigned>(exponent + 1023);
    if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) {
        if (++kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            if (++field == 0x7ff) kept = 0; // rounded past the largest double: infinity
        }
    }
    const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
    return __builtin_bit_cast(double,
                              sign | std::uint64_t{field} << 52 | (kept & ((std::uint64_t{1} << 52) - 1)));
}

// Any value: infinities, NaNs, zeros, and what becomes a subnormal double,
// zero or infinity.
constexpr double Extended::anyToDouble(Extended value) {
    const std::uint64_t sign = value.isNegative() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t doubleInfinity = std::uint64_t{0x7ff} << 52;
    if (value.exponentField() == extendedExponentMask) {
        if (value.fraction() == 0) return __builtin_bit_cast(double, sign | doubleInfinity);
        // A NaN keeps the top of its payload and comes out quiet.
        return __builtin_bit_cast(double, sign | doubleInfinity |
                                              ((value.significand_ | quietBit) & ~integerBit) >> 11);
    }
    if (value.significand_ == 0) return __builtin_bit_cast(double, sign);
    constexpr int smallestDoubleQuantum = -1074;
    const int exponent = value.quantum();
    const int top = 63 - leadingZeros(value.significand_);
    int quantum = top + exponent - 52;
    if (quantum < smallestDoubleQuantum) quantum = smallestDoubleQuantum;
    const int drop = quantum - exponent; // at least 11
    std::uint64_t kept = 0;
    bool up = false;
    if (drop < 64) {
        kept = value.significand_ >> drop;
        const std::uint64_t dropped = value.significand_ & ((std::uint64_t{1} << drop) - 1);
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        up = dropped > half || (dropped == half && (kept & 1) != 0);
    } else if (drop == 64) {
        up = value.significand_ > integerBit;
    }
    if (up && ++kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++quantum;
    }
    if (kept < std::uint64_t{1} << 52) return __builtin_bit_cast(double, sign | kept); // subnormal or zero
    const int field = quantum + 52 + 1023;
    if (field >= 0x7ff) return __builtin_bit_cast(double, sign | doubleInfinity);
    return __builtin_bit_cast(double, sign | static_cast<std::uint64_t>(field) << 52 |
                                          (kept & ((std::uint64_t{1} << 52) - 1)));
}

// The x87's choice when an operand is a NaN: the NaN, made quiet; of two, a
// quiet one before a signalling one, else the one with the larger
// significand, else the positive one.
constexpr Extended Extended::nanOperand(Extended a, Extended b) {
    if (!b.isNaN()) return quieted(a);
    if (!a.isNaN()) return quieted(b);
    const bool quietA = (a.significand_ & quietBit) != 0, quietB = (b.significand_ & quietBit) != 0;
    if (quietA != quietB) return quieted(quietA ? a : b);
    if (a.significand_ != b.significand_) return quieted(a.significand_ > b.significand_ ? a : b);
    return quieted(a.isNegative() ? b : a);
}

// Any two operands: zeros, infinities, NaNs, subnormals, and shifts beyond
// what the short way below takes.
constexpr Extended Extended::anySum(Extended a, Extended b, bool subtract) {
    if (a.isNaN() || b.isNaN()) return nanOperand(a, b);
    if (subtract) b = -b;
    if (a.isInfinite() || b.isInfinite()) {
        if (!b.isInfinite()) return a;
        if (!a.isInfinite()) return b;
        return a.isNegative() == b.isNegative() ? a : defaultNaN();
    }
    if (b.isZero()) return a.isZero() ? zero(a.isNegative() && b.isNegative()) : a;
    if (a.isZero()) return b;

    // |a| >= |b|: the larger fixes the sign and the scale.
    const auto bigger = [](Extended x, Extended y) {
        return x.exponentField() != y.exponentField() ? x.exponentField() > y.exponentField()
                                                      : x.significand_ >= y.significand_;
    };
    if (!bigger(a, b)) {
        const Extended t = a;
        a = b;
        b = t;
    }
    // 63 bits below each significand keep the sum exact up to an alignment
    // shift of 63; beyond that, what is shifted out is kept as one sticky
    // bit, far below the bit that decides the rounding.
    const Wide larger = Wide{a.significand_} << 63;
    Wide smaller = Wide{b.significand_} << 63;
    const int shift = a.quantum() - b.quantum();
    if (shift >= 128)
        smaller = 1;
    else if (shift > 0)
        smaller = (smaller >> shift) | Wide{lowBits(smaller, shift) != 0};
    const bool sameSign = a.isNegative() == b.isNegative();
    const Wide result = sameSign ? larger + smaller : larger - smaller;
    // An exact cancellation is +0 when rounding to nearest.
    if (result == 0) return zero(false);
    return nearest(a.isNegative(), result, a.quantum() - 63);
}

// The short way, for what money meets: two normal operands a few binades
// apart, whose exact sum or difference fits two 64-bit words and is rounded
// from them. Everything else takes anySum.
constexpr Extended Extended::sum(Extended a, Extended b, bool subtract) {
    unsigned fieldA = a.exponentField(), fieldB = b.exponentField();
    if (fieldA - 1 >= extendedExponentMask - 1 || fieldB - 1 >= extendedExponentMask - 1)
        return anySum(a, b, subtract);
    bool negativeA = a.isNegative(), negativeB = b.isNegative() != subtract;
    std::uint64_t high = a.significand_, low = b.significand_;
    // |a| >= |b| from here on.
    if (fieldA < fieldB || (fieldA == fieldB && high < low)) {
        const unsigned f = fieldA;
        fieldA = fieldB;
        fieldB = f;
        const std::uint64_t t = high;
        high = low;
        low = t;
        const bool n = negativeA;
        negativeA = negativeB;
        negativeB = n;
    }
    const unsigned shift = fieldA - fieldB;
    if (shift > 64) return anySum(a, b, subtract);
    const bool sameSign = negativeA == negativeB;
    // b's significand shifted to a's scale: `bHigh` beside a's, `bLow` below it.
    const std::uint64_t bHigh = shift == 64 ? 0 : low >> shift;
    const std::uint64_t bLow = shift == 0 ? 0 : low << (64 - shift);
    unsigned field = fieldA;
    std::uint64_t significand, below;
    if (sameSign) {
        significand = high + bHigh;
        below = bLow;
        if (significand < high) {
            // A carry out of the top bit: one place to the right. (Only a
            // shift below 64 can carry, and then the lowest bit of `below`,
            // which is shifted out, is zero.)
            below = significand << 63 | below >> 1;
            significand = integerBit | significand >> 1;
            ++field;
        }
    } else {
        below = 0 - bLow;
        significand = high - bHigh - (bLow != 0);
        if (significand == 0 && below == 0) return zero(false); // an exact cancellation is +0
        if ((significand & integerBit) == 0) {
            // Cancelled at the top: exact, moved up to the integer bit, unless
            // that would take it below the normal range.
            const unsigned up = significand != 0 ? static_cast<unsigned>(leadingZeros(significand))
                                                 : 64 + static_cast<unsigned>(leadingZeros(below));
            if (up >= field) return anySum(a, b, subtract);
            if (up >= 64) {
                significand = below << (up - 64);
                below = 0;
            } else {
                significand = significand << up | below >> (64 - up);
                below <<= up;
            }
            field -= up;
        }
    }
    // Round to nearest, ties to even, on what lies below the significand.
    if (below > integerBit || (below == integerBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = integerBit;
            ++field;
        }
    }
    if (field >= extendedExponentMask) return infinity(negativeA);
    return Extended(significand, (negativeA ? signBit : 0) | field);
}

constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
    if (a.isNaN() || b.isNaN()) return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the bits of the magnitudes order like the magnitudes.
    const Wide ma = Wide{a.exponentField()} << 64 | a.significand_;
    const Wide mb = Wide{b.exponentField()} << 64 | b.significand_;
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

} // namespace rtl

// The limits of the format, as std::numeric_limits<long double> gives them
// for the x87.
template <> class std::numeric_limits<rtl::Extended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr std::float_round_style round_style = std::round_to_nearest;

    static constexpr rtl::Extended min() { return bits(std::uint64_t{1} << 63, 1); }
    static constexpr rtl::Extended max() { return bits(~std::uint64_t{0}, 0x7ffe); }
    static constexpr rtl::Extended lowest() { return -max(); }
    static constexpr rtl::Extended epsilon() { return bits(std::uint64_t{1} << 63, 16383 - 63); }
    static constexpr rtl::Extended denorm_min() { return bits(1, 0); }
    static constexpr rtl::Extended infinity() { return bits(std::uint64_t{1} << 63, 0x7fff); }
    static constexpr rtl::Extended quiet_NaN() { return bits(std::uint64_t{3} << 62, 0x7fff); }
    static constexpr rtl::Extended signaling_NaN() { return bits(std::uint64_t{5} << 61, 0x7fff); }

private:
    static constexpr rtl::Extended bits(std::uint64_t significand, std::uint16_t signAndExponent) {
        return rtl::Extended::fromBits({significand, signAndExponent});
    }
};
