// Locales built for the test (LOCPATH) whose currency symbol or separators
// are unusual or malformed, one fault each: the settings read from them, the
// money text they give and the reading of the amount the keypad types with
// them always show and take the amount's own digits in their own order.
#include "rtl/amount_conversion.h"
#include "rtl/money_text.h"
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <ostream>
#include <string>

namespace rtl {
namespace {

struct OddLocale {
    const char *name;
    const char *symbol;
    const char *thousands;
    const char *decimal;
    const char *moneyOf12345_5; // the money text of 12345.5
};

void PrintTo(const OddLocale &c, std::ostream *os) {
    *os << c.name;
}

class OddLocaleData : public testing::TestWithParam<OddLocale> {
protected:
    RegionalSettings read() const {
        const std::string name = std::string(GetParam().name) + ".UTF-8";
        const locale_t l = newlocale(LC_MONETARY_MASK | LC_NUMERIC_MASK, name.c_str(), nullptr);
        if (!l)
            ADD_FAILURE() << "test locale " << name << " missing (LOCPATH)";
        else
            freelocale(l);
        return readRegionalSettings(name.c_str(), name.c_str());
    }
};

TEST_P(OddLocaleData, SettingsAreTheLocalesWhereTheyCannotBeMisread) {
    const OddLocale &c = GetParam();
    const RegionalSettings settings = read();
    EXPECT_EQ(settings.currencySymbol, c.symbol);
    EXPECT_EQ(settings.thousandsSeparator, c.thousands);
    EXPECT_EQ(settings.decimalSeparator, c.decimal);
    EXPECT_EQ(settings.currencyPlacement, 0u);
    EXPECT_EQ(settings.negativeCurrencyForm, 1u);
}

TEST_P(OddLocaleData, MoneyTextShowsTheAmountsDigits) {
    EXPECT_EQ(moneyText(12345.5, read()), GetParam().moneyOf12345_5);
}

TEST_P(OddLocaleData, TheKeypadsTenderReadsAsTyped) {
    // The point key types the decimal separator in force.
    const RegionalSettings settings = read();
    EXPECT_EQ(textToAmount("12345" + settings.decimalSeparator + "5", settings), 12345.5);
    EXPECT_EQ(textToAmount("7" + settings.decimalSeparator, settings), 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, OddLocaleData,
    testing::Values(OddLocale{"ampsymbol", "R&D", ",", ".", "R&D12,345.50"},
                    OddLocale{"ampdecimal", "$", ",", "&", "$12,345&50"},
                    OddLocale{"ampthousands", "$", "&", ".", "$12&345.50"},
                    OddLocale{"digitdecimal", "$", ",", ".", "$12,345.50"},
                    OddLocale{"digitthousands", "$", ",", ".", "$12,345.50"},
                    OddLocale{"plusdecimal", "$", ",", ".", "$12,345.50"},
                    OddLocale{"minusthousands", "$", ",", ".", "$12,345.50"},
                    OddLocale{"exponentdecimal", "$", ",", ".", "$12,345.50"},
                    OddLocale{"exponentthousands", "$", ",", ".", "$12,345.50"},
                    OddLocale{"equalseparators", "$", ",", ".", "$12,345.50"},
                    OddLocale{"controldecimal", "$", ",", ".", "$12,345.50"},
                    OddLocale{"controlthousands", "$", ",", ".", "$12,345.50"},
                    OddLocale{"formatdecimal", "$", ",", ".", "$12,345.50"},
                    OddLocale{"controlsymbol", "$", ",", ".", "$12,345.50"},
                    OddLocale{"overridesymbol", "$\u202e\u202c", ",", ".", "$\u202e\u202c12,345.50"},
                    OddLocale{"rlmsymbol", "\u200f$", ",", ".", "\u200f$12,345.50"},
                    OddLocale{"isolatesymbol", "$\u2067\u2069", ",", ".", "$\u2067\u206912,345.50"},
                    OddLocale{"almsymbol", "\u061c$\u061c", ",", ".", "\u061c$\u061c12,345.50"},
                    OddLocale{"nothousands", "$", "", ",", "$12345,50"},
                    OddLocale{"badbytes", "", ",", ".", "12,345.50"},
                    // A symbol written from right to left next to a separator
                    // that would let it pull the digits apart: a left-to-right
                    // mark keeps the number in order; with a comma it is not
                    // needed and not written.
                    OddLocale{"rtlapostrophe", "\u0631.\u0633", "\u2019", ".",
                              "\u0631.\u0633\u200e12\u2019345.50"},
                    OddLocale{"rtlcomma", "\u0631.\u0633", ",", ".", "\u0631.\u063312,345.50"},
                    // A right-to-left mark in the symbol orders as its
                    // letters would.
                    OddLocale{"rlmapostrophe", "\u200f$", "\u2019", ".", "\u200f$\u200e12\u2019345.50"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace rtl
