// Numbers times a power of five, to 128 bits: the first step of the
// correctly rounded decimal reading and writing, which settles a rounding
// at once unless the value lies within the approximation's error of a
// halfway point.
#pragma once

#include "rtl/wide_integer.h"

namespace rtl {

// mantissa * 2^exponent, the mantissa's top bit set.
struct Approximation {
    Wide mantissa;
    int exponent;
};

// The powers of five this works for: enough for every extended value and
// for the amount conversion's decimal exponents with 38 digits taken.
inline constexpr int lowestFivePower = -5000;
inline constexpr int highestFivePower = 5000;

// value * 5^power, for a nonzero value and a power in the range above: never
// above the exact product, and below it by less than 2^-123 of it (about 32
// units in the mantissa's last place).
Approximation timesPowerOfFive(Wide value, int power);

} // namespace rtl
