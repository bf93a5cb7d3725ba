// The five settings from Windows' locale information texts: the locale's
// values as they are, and every odd value the user's registry may hold
// refused as the C library's odd data is.
#include "rtl/locale_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace rtl {

// Found by gtest through argument-dependent lookup, since it sits in the settings' own namespace.
// A failing comparison then shows the five fields in the order the case table lists them, with the
// texts in quotes so an empty or blank separator stays visible.
void PrintTo(const RegionalSettings &s, std::ostream *os) {
    *os << "{'" << s.currencySymbol << "', " << s.currencyPlacement << ", " << s.negativeCurrencyForm << ", '"
        << s.thousandsSeparator << "', '" << s.decimalSeparator << "'}";
}

namespace {

using Text = std::optional<std::u16string>;
// An unreadable text, as opposed to an empty one: NothingReadable passes five of these and expects
// default settings, while EmptySymbol passes an empty string and keeps the empty symbol beside the
// other four fields.
const Text none;

// A high surrogate with no low one after it. As a symbol it leaves the symbol empty; as a decimal
// separator it gives ".".
const std::u16string unpairedHigh(1, char16_t{0xd800});
// A low surrogate with no high one before it, after a good "$". The rows expect the whole symbol
// dropped, not just the bad unit.
const std::u16string unpairedLow = u"$" + std::u16string(1, char16_t{0xdc00});

// One row: name becomes the test's name, and texts are symbol, placement, negative form, thousands
// and decimal, in that order.
struct InfoCase {
    const char *name;
    LocaleInfoTexts texts;
    RegionalSettings expected;
};

// Only the name, so a failing row is reported by name rather than by its UTF-16 texts.
void PrintTo(const InfoCase &c, std::ostream *os) {
    *os << c.name;
}

class LocaleInfoReading : public testing::TestWithParam<InfoCase> {};

// In the symbol rows, a code point beyond the basic plane is kept and a control character is
// removed. An override, embedding or isolate the symbol leaves open is closed by appending U+202C
// or U+2069, innermost first, while marks already closed stay as they are.
TEST_P(LocaleInfoReading, GivesTheSettingsOrTheDefaults) {
    const InfoCase &c = GetParam();
    // One comparison covers all five fields. Placement and form must be plain ASCII digits, or
    // they become 0: "-1", " 2", "1x", ":" and a fullwidth two all give 0, while "001" gives 1.
    // Values past the top clamp to 3 and 15, even past 64 bits. A digit decimal, a minus thousands
    // separator or equal separators send both back to "," and "."; a two-character or unpaired
    // decimal alone becomes ".". An empty thousands separator stays only under a comma decimal.
    EXPECT_EQ(settingsFromLocaleInfo(c.texts), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, LocaleInfoReading,
    testing::Values(
        InfoCase{"German", {u"€", u"3", u"8", u".", u","}, {"€", 3, 8, ".", ","}},
        InfoCase{"American", {u"$", u"0", u"0", u",", u"."}, {"$", 0, 0, ",", "."}},
        InfoCase{"HighestPlacementAndForm", {u"kr", u"3", u"15", u" ", u","}, {"kr", 3, 15, " ", ","}},
        InfoCase{"NothingReadable", {none, none, none, none, none}, {}},
        InfoCase{"SymbolBeyondTheBasicPlane", {u"\U0001F4B0", u"0", u"0", u",", u"."}, {"\U0001F4B0", 0, 0, ",", "."}},
        InfoCase{"SymbolWithUnpairedHighSurrogate", {unpairedHigh, u"2", u"9", u",", u"."}, {"", 2, 9, ",", "."}},
        InfoCase{"SymbolWithUnpairedLowSurrogate", {unpairedLow, u"2", u"9", u",", u"."}, {"", 2, 9, ",", "."}},
        // The symbol is used whole; an override it leaves open is closed.
        InfoCase{"SymbolWithDirectionOverride", {u"\u202e$\u200f", u"0", u"1", u",", u"."}, {"\u202e$\u200f\u202c", 0, 1, ",", "."}},
        InfoCase{"SymbolEndingInRightToLeftMark", {u"\u0631.\u0633.\u200f", u"2", u"12", u"\u066c", u"\u066b"}, {"\u0631.\u0633.\u200f", 2, 12, "\u066c", "\u066b"}},
        InfoCase{"SymbolWithClosedIsolate", {u"\u2067\u0631.\u0633\u2069", u"0", u"1", u",", u"."}, {"\u2067\u0631.\u0633\u2069", 0, 1, ",", "."}},
        InfoCase{"SymbolWithOpenIsolateAndEmbedding", {u"\u2067kr\u202b", u"0", u"1", u",", u"."}, {"\u2067kr\u202b\u202c\u2069", 0, 1, ",", "."}},
        InfoCase{"SymbolWithControl", {u"$\u0008", u"0", u"1", u",", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"EmptySymbol", {u"", u"1", u"5", u",", u"."}, {"", 1, 5, ",", "."}},
        InfoCase{"PlacementAboveThree", {u"$", u"4", u"1", u",", u"."}, {"$", 3, 1, ",", "."}},
        InfoCase{"PlacementSeven", {u"N$", u"7", u"1", u".", u","}, {"N$", 3, 1, ".", ","}},
        InfoCase{"FormAboveFifteen", {u"$", u"1", u"16", u",", u"."}, {"$", 1, 15, ",", "."}},
        InfoCase{"FormFarAboveFifteen", {u"$", u"1", u"99999999999999999999", u",", u"."}, {"$", 1, 15, ",", "."}},
        InfoCase{"PlacementWithSign", {u"$", u"-1", u"1", u",", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"PlacementWithBlank", {u"$", u" 2", u"1", u",", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"FormWithLetter", {u"$", u"2", u"1x", u",", u"."}, {"$", 2, 0, ",", "."}},
        InfoCase{"FormJustAboveTheDigits", {u"$", u"2", u":", u",", u"."}, {"$", 2, 0, ",", "."}},
        InfoCase{"FormWithLeadingZeros", {u"$", u"2", u"001", u",", u"."}, {"$", 2, 1, ",", "."}},
        InfoCase{"EmptyPlacementAndForm", {u"$", u"", u"", u",", u"."}, {"$", 0, 0, ",", "."}},
        InfoCase{"FullwidthDigitPlacement", {u"$", u"\uff12", u"1", u",", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"NoBreakSpaceThousands", {u"€", u"3", u"8", u"\u00a0", u","}, {"€", 3, 8, "\u00a0", ","}},
        InfoCase{"DigitDecimalSeparator", {u"$", u"0", u"1", u".", u"5"}, {"$", 0, 1, ",", "."}},
        InfoCase{"MinusThousandsSeparator", {u"$", u"0", u"1", u"-", u","}, {"$", 0, 1, ",", "."}},
        InfoCase{"ExponentLetterDecimal", {u"$", u"0", u"1", u",", u"e"}, {"$", 0, 1, ",", "."}},
        InfoCase{"InvisibleThousands", {u"$", u"0", u"1", u"\u200b", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"SameSeparators", {u"$", u"0", u"1", u",", u","}, {"$", 0, 1, ",", "."}},
        InfoCase{"NoThousandsUnderCommaDecimal", {u"€", u"3", u"8", u"", u","}, {"€", 3, 8, "", ","}},
        InfoCase{"NoThousandsUnderPointDecimal", {u"$", u"0", u"1", u"", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"TwoCharacterThousands", {u"$", u"0", u"1", u"''", u"."}, {"$", 0, 1, ",", "."}},
        InfoCase{"TwoCharacterDecimal", {u"$", u"0", u"1", u" ", u",,"}, {"$", 0, 1, " ", "."}},
        InfoCase{"UnpairedSurrogateDecimal", {u"$", u"0", u"1", u" ", unpairedHigh}, {"$", 0, 1, " ", "."}},
        InfoCase{"UnreadableSeparatorsOnly", {u"$", u"0", u"1", none, none}, {"$", 0, 1, ",", "."}}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace rtl
