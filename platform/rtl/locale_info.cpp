/*
 * Turns the system's locale texts into RegionalSettings: each text is converted or parsed, and
 * only readable values replace the defaults the settings start with, while the two separators go
 * to takeSeparators together.
 */
#include "rtl/locale_info.h"

#include "rtl/settings_rules.h"
#include "rtl/unicode_text.h"

#include <algorithm>

namespace rtl {
namespace {

// Decimal digits only, no sign or blank; a number above `highest` counts as
// `highest`, however many digits it has.
std::optional<unsigned> number(const std::optional<std::u16string> &text, unsigned highest) {
    if (!text || text->empty()) return std::nullopt;
    unsigned value = 0;
    for (char16_t c : *text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        // Accumulation stops once value passes highest, so it cannot overflow for small limits:
        // with highest 15, "0099" reaches 99 and min gives 15.
        if (value <= highest) value = value * 10 + static_cast<unsigned>(c - u'0');
    }
    return std::min(value, highest);
}

std::optional<std::string> inUtf8(const std::optional<std::u16string> &text) {
    if (!text) return std::nullopt;
    return utf8FromUtf16(*text);
}

} // namespace

RegionalSettings settingsFromLocaleInfo(const LocaleInfoTexts &texts) {
    RegionalSettings settings;
    if (const auto symbol = inUtf8(texts.currencySymbol))
        if (auto drawn = drawableSymbol(*symbol)) settings.currencySymbol = std::move(*drawn);
    if (const auto placement = number(texts.currencyPlacement, 3)) settings.currencyPlacement = *placement;
    if (const auto form = number(texts.negativeCurrencyForm, 15)) settings.negativeCurrencyForm = *form;
    takeSeparators(inUtf8(texts.thousandsSeparator), inUtf8(texts.decimalSeparator), settings);
    return settings;
}

} // namespace rtl
