// The five settings from a browser's number format parts, as Chromium's and
// Node's Intl.NumberFormat give them for real locales, and odd parts a
// browser might give refused as other platforms' odd data is.
#include "rtl/browser_number_format.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace rtl {
namespace {

// Readable in a failure: symbol, placement, negative form, separators.
std::string described(const RegionalSettings &s) {
    return "'" + s.currencySymbol + "' " + std::to_string(s.currencyPlacement) + " " +
           std::to_string(s.negativeCurrencyForm) + " '" + s.thousandsSeparator + "' '" + s.decimalSeparator +
           "'";
}

const std::string nbsp = "\u00a0", narrowNbsp = "\u202f", rlm = "\u200f";

// 1 and -1 in a currency, and 1234567.5, as formatToParts splits them.
NumberParts amount(const std::string &symbol, const std::string &space, bool symbolFirst,
                   const std::string &sign = {}, const std::string &decimal = ".") {
    NumberParts parts;
    const NumberParts number = {{"integer", "1"}, {"decimal", decimal}, {"fraction", "00"}};
    if (!sign.empty()) parts.push_back({"minusSign", sign});
    if (symbolFirst) {
        parts.push_back({"currency", symbol});
        if (!space.empty()) parts.push_back({"literal", space});
    }
    parts.insert(parts.end(), number.begin(), number.end());
    if (!symbolFirst) {
        if (!space.empty()) parts.push_back({"literal", space});
        parts.push_back({"currency", symbol});
    }
    return parts;
}

NumberParts grouped(const std::string &group, const std::string &decimal) {
    NumberParts parts = {{"integer", "1"}};
    if (!group.empty()) parts.push_back({"group", group});
    parts.push_back({"integer", "234"});
    if (!group.empty()) parts.push_back({"group", group});
    parts.push_back({"integer", "567"});
    parts.push_back({"decimal", decimal});
    parts.push_back({"fraction", "5"});
    return parts;
}

struct BrowserCase {
    const char *name;
    BrowserNumberFormats formats;
    RegionalSettings expected;
};

void PrintTo(const BrowserCase &c, std::ostream *os) {
    *os << c.name;
}

class SettingsFromBrowser : public testing::TestWithParam<BrowserCase> {};

TEST_P(SettingsFromBrowser, AreTheLocalesOrTheDefaults) {
    const BrowserCase &c = GetParam();
    EXPECT_EQ(described(settingsFromBrowser(c.formats)), described(c.expected));
}

BrowserNumberFormats formats(NumberParts positive, NumberParts negative, NumberParts number,
                             bool regionHasCurrency = true) {
    return {std::move(positive), std::move(negative), regionHasCurrency, std::move(number)};
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsFromBrowser,
    testing::Values(
        BrowserCase{"en-US",
                    formats(amount("$", "", true), amount("$", "", true, "-"), grouped(",", ".")),
                    {"$", 0, 1, ",", "."}},
        BrowserCase{
            "de-DE",
            formats(amount("€", nbsp, false, "", ","), amount("€", nbsp, false, "-", ","), grouped(".", ",")),
            {"€", 3, 8, ".", ","}},
        // A narrow no-break space groups the digits.
        BrowserCase{"fr-FR",
                    formats(amount("€", nbsp, false, "", ","), amount("€", nbsp, false, "-", ","),
                            grouped(narrowNbsp, ",")),
                    {"€", 3, 8, narrowNbsp, ","}},
        BrowserCase{"nl-NL",
                    formats(amount("€", nbsp, true, "", ","),
                            {{"currency", "€"}, {"literal", nbsp}, {"minusSign", "-"}, {"integer", "1"}},
                            grouped(".", ",")),
                    {"€", 2, 12, ".", ","}},
        BrowserCase{"de-CH",
                    formats(amount("CHF", nbsp, true),
                            {{"currency", "CHF"}, {"minusSign", "-"}, {"integer", "1"}}, grouped("’", ".")),
                    {"CHF", 2, 2, "’", "."}},
        // Direction marks around the sign and the symbol are no part of the
        // layout, nor of the symbol.
        BrowserCase{"he-IL",
                    formats({{"literal", rlm},
                             {"integer", "1"},
                             {"decimal", "."},
                             {"fraction", "00"},
                             {"literal", nbsp},
                             {"currency", "₪"}},
                            {{"literal", rlm},
                             {"minusSign", "-"},
                             {"integer", "1"},
                             {"literal", nbsp + rlm},
                             {"currency", "₪" + rlm}},
                            grouped(",", ".")),
                    {"₪", 3, 8, ",", "."}},
        // The accounting style's parentheses.
        BrowserCase{"parentheses",
                    formats(amount("$", "", true),
                            {{"literal", "("}, {"currency", "$"}, {"integer", "1"}, {"literal", ")"}},
                            grouped(",", ".")),
                    {"$", 0, 0, ",", "."}},
        // pt-PT groups no four-digit amount, and a browser may group none.
        BrowserCase{
            "no grouping",
            formats(amount("€", nbsp, false, "", ","), amount("€", nbsp, false, "-", ","), grouped("", ",")),
            {"€", 3, 8, "", ","}},
        // A region without a currency (en-150, Europe) shows no symbol; the
        // layout of the "no currency" code's amounts still holds.
        BrowserCase{
            "no currency",
            formats(amount("¤", nbsp, false), amount("¤", nbsp, false, "-"), grouped(",", "."), false),
            {"", 3, 8, ",", "."}},
        BrowserCase{"nothing known", {}, {"", 0, 0, ",", "."}},
        // Layouts that are none of the sixteen keep the default.
        BrowserCase{"odd layout",
                    formats({{"currency", "$"}, {"literal", "~"}, {"integer", "1"}},
                            {{"minusSign", "-"}, {"integer", "1"}, {"minusSign", "-"}, {"currency", "$"}},
                            grouped(",", ".")),
                    {"$", 0, 0, ",", "."}},
        // The same rules as every platform's: a separator that is a digit, or
        // both the same, gives the default pair; a symbol loses its controls.
        BrowserCase{"digit separator",
                    formats(amount("$", "", true), amount("$", "", true, "-"), grouped("1", ".")),
                    {"$", 0, 1, ",", "."}},
        BrowserCase{"same separators",
                    formats(amount("$", "", true), amount("$", "", true, "-"), grouped(",", ",")),
                    {"$", 0, 1, ",", "."}},
        BrowserCase{"symbol with a control",
                    formats(amount("$\x07", "", true), amount("$", "", true, "-"), grouped(",", ".")),
                    {"$", 0, 1, ",", "."}},
        BrowserCase{"symbol not UTF-8",
                    formats(amount("\xff", "", true), amount("$", "", true, "-"), grouped(",", ".")),
                    {"", 0, 1, ",", "."}}),
    [](const testing::TestParamInfo<BrowserCase> &info) {
        std::string name;
        for (const char *p = info.param.name; *p; ++p)
            name += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
        return name;
    });

// Every placement and negative form, each from its own layout, so that none
// is read as a neighbour.
TEST(CurrencyLayouts, EachIsReadAsItsOwnNumber) {
    const char *positive[] = {"CN", "NC", "C N", "N C"};
    const char *negative[] = {"(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
                              "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)"};
    const auto parts = [](const char *layout) {
        NumberParts p;
        for (const char *c = layout; *c; ++c) {
            switch (*c) {
            case 'C':
                p.push_back({"currency", "$"});
                break;
            case 'N':
                p.push_back({"integer", "1"});
                p.push_back({"decimal", "."});
                p.push_back({"fraction", "00"});
                break;
            case '-':
                p.push_back({"minusSign", "-"});
                break;
            case ' ':
                p.push_back({"literal", nbsp});
                break;
            default:
                p.push_back({"literal", std::string(1, *c)});
            }
        }
        return p;
    };
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(currencyPlacementOf(parts(positive[i])), std::optional<unsigned>(i)) << positive[i];
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(negativeCurrencyFormOf(parts(negative[i])), std::optional<unsigned>(i)) << negative[i];
    EXPECT_EQ(currencyPlacementOf(parts("-CN")), std::nullopt);
    EXPECT_EQ(negativeCurrencyFormOf(parts("CN")), std::nullopt);
}

} // namespace
} // namespace rtl
