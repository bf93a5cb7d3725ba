// The C library's correctly rounded reading of a decimal number written in
// the C locale: the reference the register's amount conversion is held to,
// by the conversion tests and by the fuzz target alike.
#pragma once

#include "extended_reference.h"
#include "rtl/extended.h"

#include <clocale>
#include <limits>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace reference {

#ifdef _WIN32
// MinGW-w64's strtold reads the decimal point of the C library's locale in
// force, which the locale-independence runs change; it has no form that
// takes a locale.
inline rtl::Extended cLibraryReading(std::string text) {
    const char point = *std::localeconv()->decimal_point;
    for (char &c : text)
        if (c == '.') c = point;
    return reference::fromLongDouble(strtold(text.c_str(), nullptr));
}
#else
inline rtl::Extended cLibraryReading(const std::string &text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return reference::fromLongDouble(strtold_l(text.c_str(), nullptr, c));
}
#endif

// What the register must make of a well-formed number: the C library's
// value, a signed zero below the extended range, and no value beyond it.
inline std::optional<rtl::Extended> expectedAmount(const std::string &text) {
    const rtl::Extended v = cLibraryReading(text);
    if (v.isInfinite()) return std::nullopt;
    if (v.magnitude() < std::numeric_limits<rtl::Extended>::min())
        return v.isNegative() ? -rtl::Extended() : rtl::Extended();
    return v;
}

// Bit-for-bit, so that -0 and +0 differ.
inline bool sameExtended(rtl::Extended x, rtl::Extended y) {
    return rtl::bitsOf(x) == rtl::bitsOf(y);
}

} // namespace reference
