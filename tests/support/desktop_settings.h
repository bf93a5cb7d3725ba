// Regional settings as the tests' desktops have them, set as the ones the
// register runs with.
#pragma once

#include "rtl/regional_settings.h"

// US English: "$1,234.50", "($1,234.50)".
inline void useUsSettings() {
    rtl::setCurrentRegionalSettings(rtl::RegionalSettings{"$", 0, 0, ",", "."});
}

// German: "1.234,50 €", "-1.234,50 €".
inline void useGermanSettings() {
    rtl::setCurrentRegionalSettings(rtl::RegionalSettings{"\u20ac", 3, 8, ".", ","});
}

// A decimal separator that is neither a full stop nor a comma: Arabic's "٫",
// with "٬" between thousands.
inline void useArabicSeparators() {
    rtl::setCurrentRegionalSettings(rtl::RegionalSettings{"$", 0, 0, "\u066c", "\u066b"});
}
