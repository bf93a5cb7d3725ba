// Which currency a region pays in, from the Unicode CLDR's supplemental
// data (a table made at build time by scripts/region_currencies.py): for
// the browser, which gives a locale's number format for any currency it is
// asked for but not the currency of the user's region.
#pragma once

#include <string_view>

namespace rtl {

// The ISO 4217 code of the region's currency ("EUR" for "DE"), for an ISO
// 3166 region code in capitals; empty for a region with none or unknown.
std::string_view currencyOfRegion(std::string_view region);

} // namespace rtl
