// What the tests hold the register's extended type to: long double literals
// as extended values, and a readable form of a value in failure messages.
// Where long double is the x87's format (x86-64 Linux and MinGW) it is the
// oracle, bit for bit; CASHREG_X87_ORACLE says so.
#pragma once

#include "long_double_bits.h"
#include "rtl/extended.h"

#include <cfloat>
#include <cstdio>
#include <ostream>

#if LDBL_MANT_DIG == 64
#define CASHREG_X87_ORACLE 1
#else
#define CASHREG_X87_ORACLE 0
#endif

namespace reference {

// A long double literal as an extended value: the compiler's own reading of
// the decimal, exact where long double is the x87's format, rounded once from
// quad precision elsewhere (which only a literal within 2^-113 of a halfway
// point between two extended values could get wrong).
inline rtl::Extended asExtended(long double value) {
    return reference::fromLongDouble(value);
}

} // namespace reference

namespace rtl {

// "0x8.000000000000000p-3 (3ffc:8000000000000000)": the significand in
// hexadecimal with its integer bit as the first digit, as the C library
// prints an x87 long double with "%La", and the bits.
inline std::ostream &operator<<(std::ostream &out, Extended value) {
    const ExtendedBits bits = bitsOf(value);
    const unsigned field = bits.signAndExponent & extendedExponentMask;
    char text[80];
    const char *sign = value.isNegative() ? "-" : "";
    if (value.isNaN())
        std::snprintf(text, sizeof text, "%snan", sign);
    else if (value.isInfinite())
        std::snprintf(text, sizeof text, "%sinf", sign);
    else
        std::snprintf(text, sizeof text, "%s0x%llx.%015llxp%+d", sign,
                      static_cast<unsigned long long>(bits.significand >> 60),
                      static_cast<unsigned long long>(bits.significand & 0x0fffffffffffffffull),
                      (field == 0 ? 1 : static_cast<int>(field)) - extendedExponentBias - 3);
    char raw[32];
    std::snprintf(raw, sizeof raw, " (%04x:%016llx)", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return out << text << raw;
}

inline void PrintTo(Extended value, std::ostream *out) {
    *out << value;
}

} // namespace rtl
