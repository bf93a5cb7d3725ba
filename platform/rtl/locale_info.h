// The five regional settings from the texts Windows gives for a locale
// (GetLocaleInfoEx), checked by the same rules as the C library's data.
#pragma once

#include "rtl/regional_settings.h"

#include <optional>
#include <string>

namespace rtl {

// Each text as the system returned it, without its terminating null;
// nothing where the system could not give it.
struct LocaleInfoTexts {
    std::optional<std::u16string> currencySymbol;       // LOCALE_SCURRENCY
    std::optional<std::u16string> currencyPlacement;    // LOCALE_ICURRENCY, "0" to "3"
    std::optional<std::u16string> negativeCurrencyForm; // LOCALE_INEGCURR, "0" to "15"
    std::optional<std::u16string> thousandsSeparator;   // LOCALE_STHOUSAND
    std::optional<std::u16string> decimalSeparator;     // LOCALE_SDECIMAL
};

// Unreadable values take the defaults: a symbol that is not well-formed
// UTF-16, a placement or form that is not a number (the user's own settings
// are free text in the registry). A placement above 3 counts as 3 and a form
// above 15 as 15; the symbol and the separators follow the rules in
// rtl/settings_rules.h.
RegionalSettings settingsFromLocaleInfo(const LocaleInfoTexts &texts);

} // namespace rtl
