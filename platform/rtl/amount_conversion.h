// Reads a typed amount as an extended value.
#pragma once

#include "rtl/extended.h"
#include "rtl/regional_settings.h"

#include <string_view>

namespace rtl {

// Throws EConvertError "'<text>' is not a valid floating point value" for a
// text that is not a number or leaves the extended range. Leaves the caller's
// floating-point environment as it found it.
Extended textToAmount(std::string_view text, const RegionalSettings &settings);

} // namespace rtl
