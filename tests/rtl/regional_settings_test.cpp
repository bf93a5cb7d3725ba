/*
 * Checks readRegionalSettings against the C library's installed locales and strfmon. The five
 * settings it compares are the ones PrintTo prints: symbol, placement, negative form, thousands
 * separator and decimal separator. Cases whose locales are not installed on the host are skipped
 * rather than failed. Other tests pin the defaults, check that reading leaves the process and
 * thread locale unchanged, and compare the layout of moneyText with strfmon's through the shape
 * helpers.
 */
#include "monetary_shape.h"
#include "rtl/money_text.h"
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <monetary.h>
#include <optional>
#include <ostream>
#include <string>

namespace rtl {

// Readable failures for the settings tables.
void PrintTo(const RegionalSettings &s, std::ostream *os) {
    *os << "{'" << s.currencySymbol << "', " << s.currencyPlacement << ", " << s.negativeCurrencyForm << ", '"
        << s.thousandsSeparator << "', '" << s.decimalSeparator << "'}";
}

namespace {

using testing_support::expectShape;
using testing_support::shapeOf;
using testing_support::strfmonText;

// Probes with a private locale object that is freed at once, so the check never changes the
// process or thread locale; a null result means the name cannot be loaded.
bool installed(const char *name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, nullptr);
    if (l) freelocale(l);
    return l != nullptr;
}

// Monetary and numeric names are passed separately so that one case can take each category from a
// different locale; name becomes the test's name suffix.
struct LocaleCase {
    const char *name;
    const char *monetary;
    const char *numeric;
    RegionalSettings expected;
};

void PrintTo(const LocaleCase &c, std::ostream *os) {
    *os << c.name;
}

class LocaleReading : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleReading, GivesTheLocalesFiveSettings) {
    const LocaleCase &c = GetParam();
    // Which locales exist depends on the host, so a missing one skips the case rather than failing
    // it.
    if (!installed(c.monetary) || !installed(c.numeric)) GTEST_SKIP() << "locale not installed";
    EXPECT_EQ(readRegionalSettings(c.monetary, c.numeric), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RealLocales, LocaleReading,
    testing::Values(
        LocaleCase{"C", "C", "C", {"", 0, 0, ",", "."}},
        LocaleCase{"POSIX", "POSIX", "POSIX", {"", 0, 0, ",", "."}},
        LocaleCase{"en_US", "en_US.UTF-8", "en_US.UTF-8", {"$", 0, 1, ",", "."}},
        LocaleCase{"de_DE", "de_DE.UTF-8", "de_DE.UTF-8", {"€", 3, 8, ".", ","}},
        LocaleCase{"fr_FR", "fr_FR.UTF-8", "fr_FR.UTF-8", {"€", 3, 8, "\u202f", ","}},
        LocaleCase{"de_CH", "de_CH.UTF-8", "de_CH.UTF-8", {"CHF", 2, 12, "\u2019", "."}},
        LocaleCase{"ja_JP", "ja_JP.UTF-8", "ja_JP.UTF-8", {"\uffe5", 0, 2, ",", "."}},
        LocaleCase{"nl_NL", "nl_NL.UTF-8", "nl_NL.UTF-8", {"€", 2, 12, ".", ","}},
        LocaleCase{"en_IN", "en_IN", "en_IN", {"₹", 0, 1, ",", "."}},
        LocaleCase{"da_DK", "da_DK.UTF-8", "da_DK.UTF-8", {"kr.", 2, 12, ".", ","}},
        LocaleCase{"he_IL", "he_IL.UTF-8", "he_IL.UTF-8", {"₪", 2, 11, ",", "."}},
        LocaleCase{"it_IT", "it_IT.UTF-8", "it_IT.UTF-8", {"€", 2, 9, ".", ","}},
        // An empty thousands separator is not one character: the default,
        // unless that is the decimal separator; then the amounts go ungrouped.
        LocaleCase{"pt_PT", "pt_PT.UTF-8", "pt_PT.UTF-8", {"€", 3, 8, "", ","}},
        LocaleCase{"ar_SA", "ar_SA.UTF-8", "ar_SA.UTF-8", {"ر.س", 3, 8, ",", "."}},
        // Legacy character sets arrive converted to UTF-8.
        LocaleCase{"de_DE_Latin1", "de_DE", "de_DE", {"EUR", 3, 8, ".", ","}},
        LocaleCase{"fr_FR_Latin1", "fr_FR", "fr_FR", {"EUR", 3, 8, "\u00a0", ","}},
        LocaleCase{"ja_JP_EucJp", "ja_JP.eucjp", "ja_JP.eucjp", {"\uffe5", 0, 2, ",", "."}},
        // Each category from its own locale.
        LocaleCase{"MonetaryGermanNumericAmerican", "de_DE.UTF-8", "en_US.UTF-8", {"€", 3, 8, ",", "."}},
        LocaleCase{
            "MonetaryAmericanNumericFrench", "en_US.UTF-8", "fr_FR.UTF-8", {"$", 0, 1, "\u202f", ","}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocaleReading, UnknownLocaleGivesTheDefaults) {
    EXPECT_EQ(readRegionalSettings("xx_NOWHERE.UTF-8", "xx_NOWHERE.UTF-8"), RegionalSettings{});
    // Pins what the defaults are: an empty symbol, placement 0, form 0, a comma for thousands and
    // a point for decimals.
    EXPECT_EQ(RegionalSettings{}, (RegionalSettings{"", 0, 0, ",", "."}));
}

// Reads once with explicit names and once with the defaults, then checks that neither read left
// anything changed.
TEST(LocaleReading, LeavesTheProcessLocaleAlone) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    (void)readRegionalSettings("de_DE.UTF-8", "fr_FR.UTF-8");
    (void)readRegionalSettings();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    // uselocale(nullptr) reports the calling thread's locale; LC_GLOBAL_LOCALE means no per-thread
    // locale was left installed by the reads.
    EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
}

// The money text under a locale's settings puts symbol, sign, spaces and
// parentheses where the C library's own monetary formatting does, except in
// the documented cases where no negative form matches.
struct StrfmonCase {
    const char *locale;
    // When set, this shape is expected for the negative amount in place of strfmon's, as for de_CH
    // with "CHF -N".
    std::optional<std::string> negativeShapeInstead; // where strfmon's layout has no form
};

void PrintTo(const StrfmonCase &c, std::ostream *os) {
    *os << c.locale;
}

class StrfmonLayout : public testing::TestWithParam<StrfmonCase> {};

TEST_P(StrfmonLayout, MatchesTheLibrarysOwn) {
    const StrfmonCase &c = GetParam();
    // The same locale object feeds strfmonText, so both texts come from one set of locale data.
    const locale_t l = newlocale(LC_ALL_MASK, c.locale, nullptr);
    if (!l) GTEST_SKIP() << "locale not installed";
    const RegionalSettings settings = readRegionalSettings(c.locale, c.locale);
    // Only the results of shapeOf are compared, so the test checks where the symbol, sign and
    // spacing go rather than the exact characters.
    EXPECT_EQ(shapeOf(moneyText(1.23, settings)), shapeOf(strfmonText(l, 1.23)));
    // With no override, expectShape requires the negative shapes to match; with one, it uses the
    // given shape instead.
    expectShape(shapeOf(moneyText(-1.23, settings)), shapeOf(strfmonText(l, -1.23)), c.negativeShapeInstead);
    freelocale(l);
}

INSTANTIATE_TEST_SUITE_P(RealLocales, StrfmonLayout,
                         testing::Values(StrfmonCase{"en_US.UTF-8", {}}, StrfmonCase{"de_DE.UTF-8", {}},
                                         StrfmonCase{"fr_FR.UTF-8", {}},
                                         StrfmonCase{"de_CH.UTF-8", std::string("CHF -N")},
                                         StrfmonCase{"ja_JP.UTF-8", {}}, StrfmonCase{"nl_NL.UTF-8", {}},
                                         StrfmonCase{"en_IN", {}}, StrfmonCase{"da_DK.UTF-8", {}},
                                         StrfmonCase{"he_IL.UTF-8", {}}, StrfmonCase{"it_IT.UTF-8", {}},
                                         StrfmonCase{"ko_KR.UTF-8", {}}, StrfmonCase{"pt_BR.UTF-8", {}},
                                         StrfmonCase{"nb_NO.UTF-8", {}}, StrfmonCase{"en_GB.UTF-8", {}}),
                         [](const auto &info) {
                             // The test name is the locale up to its first dot: "en_US.UTF-8"
                             // gives "en_US", and "en_IN" has no dot, so find returns npos and
                             // substr keeps the whole name.
                             std::string name = info.param.locale;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace rtl
