// Decimal to extended, correctly rounded, for any number of digits and any
// exponent: the amount conversion's reading of whatever the keypad's exact
// shortcut does not cover.
#pragma once

#include "rtl/extended.h"

#include <cstdint>
#include <string_view>

namespace rtl {

// The integer of `head` followed by `tail` (ASCII digits, read as one
// number, at least one of them), times 10^power. No leading zero in head,
// or in tail when head is empty, and no trailing zero at the end of the two.
struct DecimalNumber {
    std::string_view head;
    std::string_view tail;
    std::int64_t power = 0;

    std::int64_t count() const { return static_cast<std::int64_t>(head.size() + tail.size()); }
};

// The extended value nearest to the number (ties to even), negated when
// `negative`: subnormal below the normal range, zero below half the
// smallest subnormal, infinite beyond the largest value.
Extended nearestExtended(const DecimalNumber &number, bool negative);

} // namespace rtl
