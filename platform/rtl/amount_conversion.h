// Reads a typed amount as an extended value, correctly rounded, with integer
// arithmetic alone.
#pragma once

#include "rtl/extended.h"
#include "rtl/regional_settings.h"

#include <string_view>

namespace rtl {

// Throws EConvertError "'<text>' is not a valid floating point value" for a
// text that is not a number or leaves the extended range. It uses no
// floating-point operation, so it neither depends on nor changes the caller's
// floating-point environment.
Extended textToAmount(std::string_view text, const RegionalSettings &settings);

} // namespace rtl
