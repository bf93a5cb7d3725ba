// Decimal to extended by integer arithmetic alone, for the short amounts the
// keypad produces.
#pragma once

#include "rtl/extended.h"

#include <cstdint>

namespace rtl {

constexpr int largestExactDecimalPower = 27;

// The extended value nearest (ties to even) to digits * 10^power, for digits
// above zero and |power| up to largestExactDecimalPower. It uses no
// floating-point operation, so it raises no flag and depends on no rounding
// or precision mode of the caller.
Extended nearestExtended(std::uint64_t digits, int power);

} // namespace rtl
