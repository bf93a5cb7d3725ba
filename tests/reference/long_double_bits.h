// The C library's long double beside the register's extended type, for the
// tests that hold one to the other: the x87's long double is the same format
// bit for bit; the IEEE quad precision of an ARM or a browser has the same
// exponent range and 49 more significand bits.
#pragma once

#include "rtl/extended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace reference {

static_assert(LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113,
              "long double is neither the x87's extended format nor IEEE quad precision");

inline constexpr bool longDoubleIsExtended = LDBL_MANT_DIG == 64;

// The nearest extended value (ties to even); exact from the x87's format.
inline rtl::Extended fromLongDouble(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    if constexpr (longDoubleIsExtended) {
        rtl::ExtendedBits bits;
        std::memcpy(&bits.significand, bytes, sizeof bits.significand);
        std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
        return rtl::fromBits(bits);
    } else {
        rtl::Wide all;
        std::memcpy(&all, bytes, sizeof all);
        const bool negative = (all >> 127) != 0;
        const unsigned field = static_cast<unsigned>(all >> 112) & rtl::extendedExponentMask;
        const rtl::Wide fraction = rtl::lowBits(all, 112);
        if (field == rtl::extendedExponentMask) {
            const std::uint64_t top = static_cast<std::uint64_t>(fraction >> 49);
            const std::uint64_t significand =
                (std::uint64_t{1} << 63) | (fraction == 0 ? 0 : top | (top == 0));
            return rtl::fromBits({significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)});
        }
        const int exponent = (field == 0 ? 1 : static_cast<int>(field)) - rtl::extendedExponentBias - 112;
        const rtl::Wide magnitude = field == 0 ? fraction : fraction | (rtl::Wide{1} << 112);
        return rtl::Extended::nearest(negative, magnitude, exponent);
    }
}

// The same value as a long double (exact in both formats).
inline long double toLongDouble(rtl::Extended value) {
    const rtl::ExtendedBits bits = rtl::bitsOf(value);
    unsigned char bytes[sizeof(long double)] = {};
    if constexpr (longDoubleIsExtended) {
        std::memcpy(bytes, &bits.significand, sizeof bits.significand);
        std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
    } else {
        const rtl::Wide sign = rtl::Wide{static_cast<unsigned>(bits.signAndExponent >> 15)} << 127;
        const unsigned field = bits.signAndExponent & rtl::extendedExponentMask;
        rtl::Wide all = sign;
        if (field == rtl::extendedExponentMask) {
            all |= rtl::Wide{field} << 112 | rtl::lowBits(rtl::Wide{bits.significand} << 49, 112);
        } else if (bits.significand != 0) {
            const int quantum = (field == 0 ? 1 : static_cast<int>(field)) - rtl::extendedExponentBias - 63;
            const int top = 63 - rtl::leadingZeros(bits.significand);
            const int quadField = top + quantum + rtl::extendedExponentBias;
            if (quadField >= 1)
                all |= rtl::Wide{static_cast<unsigned>(quadField)} << 112 |
                       rtl::lowBits(rtl::Wide{bits.significand} << (112 - top), 112);
            else // below the normal range of both: the quad's subnormals are finer
                all |= rtl::Wide{bits.significand} << (quantum + rtl::extendedExponentBias - 1 + 112);
        }
        std::memcpy(bytes, &all, sizeof all);
    }
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

} // namespace reference
