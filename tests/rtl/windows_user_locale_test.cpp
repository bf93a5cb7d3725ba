// The five settings from Windows' own locale data: the user's locale, which
// the test run sets to German (Wine takes it from LANG), named locales (as
// Wine 8 has them), and
// the re-read after the user changes the settings. The first test must run
// first in its process: it checks that the very first use reads them.
#include "rtl/regional_settings.h"
#include "rtl/user_locale_change.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <windows.h>

namespace rtl {

void PrintTo(const RegionalSettings &s, std::ostream *os) {
    *os << "{'" << s.currencySymbol << "', " << s.currencyPlacement << ", " << s.negativeCurrencyForm << ", '"
        << s.thousandsSeparator << "', '" << s.decimalSeparator << "'}";
}

namespace {

// As the C library's de_DE.UTF-8 gives them on Linux.
const RegionalSettings german{"€", 3, 8, ".", ","};

TEST(UserLocale, FirstUseReadsTheUsersSettings) {
    EXPECT_EQ(currentRegionalSettings(), german);
    EXPECT_EQ(readRegionalSettings(), german);
}

struct NamedCase {
    const char *name;
    const char *monetary;
    const char *numeric;
    RegionalSettings expected;
};

void PrintTo(const NamedCase &c, std::ostream *os) {
    *os << c.name;
}

class NamedLocale : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedLocale, GivesTheLocalesOwnSettings) {
    const NamedCase &c = GetParam();
    EXPECT_EQ(readRegionalSettings(c.monetary, c.numeric), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Locales, NamedLocale,
    testing::Values(
        NamedCase{"German", "de-DE", "de-DE", german},
        // Wine 8's data; glibc has other forms and U+202F as the separator.
        NamedCase{"French", "fr-FR", "fr-FR", {"€", 3, 15, "\u00a0", ","}},
        NamedCase{"Swiss", "de-CH", "de-CH", {"CHF", 3, 8, "\u2019", "."}},
        NamedCase{"Portuguese", "pt-PT", "pt-PT", {"€", 3, 15, "\u00a0", ","}},
        NamedCase{"MonetaryGermanNumericAmerican", "de-DE", "en-US", {"€", 3, 8, ",", "."}},
        NamedCase{"Unknown", "xx-NOWHERE", "xx-NOWHERE", {}},
        NamedCase{"NotUtf8", "\xff", "\xff", {}}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

std::wstring userValue(LCTYPE type) {
    wchar_t text[128] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128);
    return text;
}

// Changes the user's own settings as Control Panel's Region does, and puts
// them back afterwards.
class UserSettingsChange : public testing::Test {
protected:
    static constexpr LCTYPE types[] = {LOCALE_SCURRENCY, LOCALE_ICURRENCY, LOCALE_INEGCURR, LOCALE_STHOUSAND,
                                       LOCALE_SDECIMAL};

    void SetUp() override {
        for (std::size_t i = 0; i < std::size(types); ++i)
            saved_[i] = userValue(types[i]);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(types); ++i)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, types[i], saved_[i].c_str());
        followUserLocaleChange();
    }

    static void set(const wchar_t *symbol, const wchar_t *placement, const wchar_t *form,
                    const wchar_t *thousands, const wchar_t *decimal) {
        const wchar_t *values[] = {symbol, placement, form, thousands, decimal};
        for (std::size_t i = 0; i < std::size(types); ++i)
            ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, types[i], values[i])) << "setting " << i;
    }

private:
    std::wstring saved_[std::size(types)];
};

TEST_F(UserSettingsChange, IsSeenOnlyWhenFollowed) {
    followUserLocaleChange();
    ASSERT_EQ(currentRegionalSettings(), german);
    set(L"kr", L"2", L"12", L" ", L",");
    EXPECT_EQ(currentRegionalSettings(), german);
    followUserLocaleChange();
    EXPECT_EQ(currentRegionalSettings(), (RegionalSettings{"kr", 2, 12, " ", ","}));
}

// Placements above 3 count as 3 and forms above 15 as 15; the symbol is
// used whole, an override it leaves open closed at its end.
TEST_F(UserSettingsChange, OddValuesAreReadByTheRules) {
    set(L"\u202ekr", L"7", L"16", L"5", L",");
    followUserLocaleChange();
    EXPECT_EQ(currentRegionalSettings(), (RegionalSettings{"\u202ekr\u202c", 3, 15, ",", "."}));
    set(L"kr", L"1", L"x", L",", L",");
    followUserLocaleChange();
    EXPECT_EQ(currentRegionalSettings(), (RegionalSettings{"kr", 1, 0, ",", "."}));
}

TEST_F(UserSettingsChange, PutsTheThreadLocaleBack) {
    const LCID french = MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT);
    ASSERT_NE(GetUserDefaultLCID(), french);
    ASSERT_TRUE(SetThreadLocale(french));
    followUserLocaleChange();
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

} // namespace
} // namespace rtl
