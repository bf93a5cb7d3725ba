/*
 * Converts the text with strtold_l in a C locale created once on first use; if creation failed,
 * every call throws bad_alloc.
 */
#include "rtl/library_decimal_reading.h"
#include "rtl/long_double_bits.h"

#include <locale.h>
#include <new>
#include <stdlib.h>

namespace rtl {
namespace {

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    if (!c) throw std::bad_alloc();
    return c;
}

} // namespace

Extended libraryDecimalReading(const char *text) {
    return fromLongDouble(strtold_l(text, nullptr, cLocale()));
}

} // namespace rtl
