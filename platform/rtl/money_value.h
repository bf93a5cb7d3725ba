// The amount a money text shows, as a number.
#pragma once

#include "rtl/extended.h"

namespace rtl {

// The value the money text of the amount shows (rounded as the money text
// rounds: two decimals, at most seven significant digits), as the nearest
// extended value. The same for every regional setting.
Extended shownMoneyValue(Extended amount);

} // namespace rtl
