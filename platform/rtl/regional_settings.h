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

// Reads the settings from the user's locale as the C library knows it
// (LC_ALL / LC_MONETARY / LC_NUMERIC / LANG); unreadable settings take the
// defaults above, and so do separators that could be misread. Never touches
// the process locale.
RegionalSettings readRegionalSettings();

// Reads the settings of one named locale ("de_DE.UTF-8"); a locale that
// cannot be opened gives the defaults.
RegionalSettings readRegionalSettings(const char *monetaryLocale, const char *numericLocale);

// The settings the program runs with: read once at start-up, re-read on a
// settings change.
const RegionalSettings &currentRegionalSettings();
void setCurrentRegionalSettings(const RegionalSettings &settings);
void reloadRegionalSettings();

} // namespace rtl
