// The C library's correctly rounded reading of a decimal number written in
// the C locale, the reference the register's conversion is held to.
#pragma once

#include "rtl/extended.h"

#include <locale.h>
#include <stdlib.h>
#include <string>

namespace fuzzing {

inline rtl::Extended cLibraryReading(const std::string &text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text.c_str(), nullptr, c);
}

// Bit-for-bit, so that -0 and +0 differ.
inline bool sameExtended(rtl::Extended x, rtl::Extended y) {
    const auto *a = reinterpret_cast<const unsigned char *>(&x);
    const auto *b = reinterpret_cast<const unsigned char *>(&y);
    for (int i = 0; i < 10; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace fuzzing
