// The C library's correctly rounded reading of a decimal number, for the
// long or far-out texts the amount conversion does not work out itself.
#pragma once

#include "rtl/extended.h"

namespace rtl {

// Reads "<digits>e<power>" (ASCII digits, no sign, no decimal separator, so
// that no locale's number format can bear on it) to the nearest extended
// value in the floating-point environment in force; infinity beyond the
// extended range. Throws std::bad_alloc where the library cannot be set up.
Extended libraryDecimalReading(const char *text);

} // namespace rtl
