// The five regional settings from what a browser's number formats give for
// a locale (Intl.NumberFormat's formatToParts): the currency symbol, where
// the symbol and the sign stand around a positive and a negative amount, and
// the two separators. Read the same way wherever the formats come from, so
// that it is tested without a browser.
#pragma once

#include "rtl/regional_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace rtl {

// One part of a formatted number, as formatToParts names it: "currency",
// "integer", "group", "decimal", "fraction", "minusSign", "literal", ...
struct NumberPart {
    std::string type;
    std::string value; // UTF-8
};
using NumberParts = std::vector<NumberPart>;

// The placement (0 "CN", 1 "NC", 2 "C N", 3 "N C") of a positive currency
// amount, or the negative form 0-15 of a negative one, that lays symbol,
// sign, number, spaces and parentheses out as the parts do; nothing when the
// parts are laid out as none of them. Spaces of any width count as one
// space; direction marks count as nothing.
std::optional<unsigned> currencyPlacementOf(const NumberParts &positive);
std::optional<unsigned> negativeCurrencyFormOf(const NumberParts &negative);

// What the browser gave for one locale; nothing where it could give nothing
// (an unknown locale, a currency it does not know).
struct BrowserNumberFormats {
    // A currency amount of 1 and of -1 in the region's currency (or, where
    // the region has none, in the "no currency" code XXX, whose symbol is
    // not the region's).
    std::optional<NumberParts> positiveCurrency;
    std::optional<NumberParts> negativeCurrency;
    bool regionHasCurrency = false;
    // A plain number of seven integer digits and a fraction, with grouping.
    std::optional<NumberParts> groupedNumber;
};

// The settings, with the rules every platform's reader applies (odd symbols
// and separators refused, defaults where nothing could be read).
RegionalSettings settingsFromBrowser(const BrowserNumberFormats &formats);

} // namespace rtl
