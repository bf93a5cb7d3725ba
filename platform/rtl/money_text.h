// The two renderings of numbers into the register's labels.
#pragma once

#include "rtl/extended.h"
#include "rtl/regional_settings.h"

#include <string>

namespace rtl {

// An item count as a plain decimal integer.
std::string countText(unsigned count);

// A money amount: at most 7 significant digits, always exactly two decimals,
// rounded half away from zero on its 18-digit form, placed by the regional
// currency patterns; from ten million on, the scientific form.
std::string moneyText(Extended amount, const RegionalSettings &settings);
inline std::string moneyText(double amount, const RegionalSettings &settings) {
    return moneyText(static_cast<Extended>(amount), settings);
}

} // namespace rtl
