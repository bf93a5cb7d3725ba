// MinGW-w64's own strtold (its gdtoa reader, linked into the program), not
// the system C library's, which has no extended type: correctly rounded to
// the 64-bit significand. The text has no decimal separator, so the C
// library's locale, whatever it is, cannot change the reading.
#include "rtl/library_decimal_reading.h"
#include "rtl/long_double_bits.h"

#include <stdlib.h>

namespace rtl {

Extended libraryDecimalReading(const char *text) {
    return fromLongDouble(__mingw_strtold(text, nullptr));
}

} // namespace rtl
