// The five regional settings that shape money text and amount conversion.
#pragma once

#include <string>

namespace rtl {

struct RegionalSettings {
    // As read from a locale: the symbol without controls or format characters;
    // the separators each one character, never a digit, sign, "E"/"e",
    // control or format character, and different from each other; the
    // thousands separator empty for a locale that groups no digits and whose
    // decimal separator is ",".
    std::string currencySymbol;           // UTF-8, any length, may be empty
    unsigned currencyPlacement = 0;       // positive placement 0-3 (above 3 counts as 3)
    unsigned negativeCurrencyForm = 0;    // negative form 0-15 (above 15 counts as 15)
    std::string thousandsSeparator = ","; // UTF-8
    std::string decimalSeparator = ".";   // UTF-8

    bool operator==(const RegionalSettings &) const = default;
};

// Reads the settings from the user's locale: as the C library knows it
// (LC_ALL / LC_MONETARY / LC_NUMERIC / LANG), on Windows the user's regional
// settings (GetLocaleInfoEx for the user's default locale). Unreadable
// settings take the defaults above, and so do separators that could be
// misread. Never touches the process locale.
RegionalSettings readRegionalSettings();

// Reads the settings of named locales ("de_DE.UTF-8", on Windows "de-DE",
// without the user's own changes); a locale that cannot be opened gives the
// defaults, and "" stands for the user's.
RegionalSettings readRegionalSettings(const char *monetaryLocale, const char *numericLocale);

// The settings the program runs with: read at their first use, re-read on a
// settings change (on Windows through rtl/user_locale_change.h).
const RegionalSettings &currentRegionalSettings();
void setCurrentRegionalSettings(const RegionalSettings &settings);
void reloadRegionalSettings();

} // namespace rtl
