// The five settings as the browser build reads them, here from Node.js's own
// Intl data, with the region's currency from the CLDR table made at build
// time.
#include "rtl/region_currency.h"
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

std::string described(const RegionalSettings &s) {
    return "'" + s.currencySymbol + "' " + std::to_string(s.currencyPlacement) + " " +
           std::to_string(s.negativeCurrencyForm) + " '" + s.thousandsSeparator + "' '" + s.decimalSeparator +
           "'";
}

struct LocaleCase {
    const char *monetary;
    const char *numeric;
    RegionalSettings expected;
};

void PrintTo(const LocaleCase &c, std::ostream *os) {
    *os << c.monetary << "/" << c.numeric;
}

class WebRegionalSettings : public testing::TestWithParam<LocaleCase> {};

TEST_P(WebRegionalSettings, AreTheLocalesAsTheBrowserFormatsThem) {
    const LocaleCase &c = GetParam();
    EXPECT_EQ(described(readRegionalSettings(c.monetary, c.numeric)), described(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Locales, WebRegionalSettings,
                         testing::Values(LocaleCase{"en-US", "en-US", {"$", 0, 1, ",", "."}},
                                         LocaleCase{"de-DE", "de-DE", {"€", 3, 8, ".", ","}},
                                         LocaleCase{"fr-FR", "fr-FR", {"€", 3, 8, "\u202f", ","}},
                                         // The currency is the region's, not the language's.
                                         LocaleCase{"en-GB", "en-GB", {"£", 0, 1, ",", "."}},
                                         LocaleCase{"de-AT", "de-AT", {"€", 2, 9, "\u00a0", ","}},
                                         LocaleCase{"en-IE", "en-IE", {"€", 0, 1, ",", "."}},
                                         // A language alone stands for its likeliest region.
                                         LocaleCase{"de", "de", {"€", 3, 8, ".", ","}},
                                         // Money in one locale, numbers in another.
                                         LocaleCase{"de-DE", "en-US", {"€", 3, 8, ",", "."}},
                                         // A region without a currency of its own shows none.
                                         LocaleCase{"en-150", "en-150", {"", 3, 8, ",", "."}},
                                         // A tag the browser cannot read gives the defaults.
                                         LocaleCase{"not a tag!", "not a tag!", {"", 0, 0, ",", "."}}));

TEST(RegionCurrency, IsTheFirstCurrencyStillInUse) {
    EXPECT_EQ(currencyOfRegion("US"), "USD");
    EXPECT_EQ(currencyOfRegion("DE"), "EUR");
    EXPECT_EQ(currencyOfRegion("CH"), "CHF");
    EXPECT_EQ(currencyOfRegion("JP"), "JPY");
    // Zimbabwe's older currencies have ended; the dollar is in use.
    EXPECT_EQ(currencyOfRegion("ZW"), "USD");
    // Panama lists its balboa first, beside the dollar.
    EXPECT_EQ(currencyOfRegion("PA"), "PAB");
}

TEST(RegionCurrency, IsNoneForRegionsWithoutOne) {
    // Antarctica has none; the unknown region only units that are no tender.
    EXPECT_EQ(currencyOfRegion("AQ"), "");
    EXPECT_EQ(currencyOfRegion("ZZ"), "");
    EXPECT_EQ(currencyOfRegion("de"), "");
    EXPECT_EQ(currencyOfRegion(""), "");
    EXPECT_EQ(currencyOfRegion("DEU"), "");
}

} // namespace
} // namespace rtl
