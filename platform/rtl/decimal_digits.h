// The exact decimal digits the money text starts from.
#pragma once

#include "rtl/extended.h"

#include <cstdint>

namespace rtl {

// A positive value written as 0.d1d2...d18 times 10 to the power `exponent`:
// `digits` holds d1...d18 as an integer in [10^17, 10^18).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// The 18 significant digits of a positive finite value, rounded to nearest
// (ties to even) from its exact binary value.
EighteenDigits eighteenDigits(Extended magnitude);

} // namespace rtl
