/*
 * Checks moneyText against whole expected strings across rounding, symbol placement, the negative
 * forms and separators. Every case runs through one parameterized test, and some amounts come from
 * tally helpers that add and remove a price with storedSum and storedDifference. A few plain tests
 * pin the sign and size of the residues those rows rely on, and countText is checked on its own.
 */
#include "extended_reference.h"
#include "rtl/money_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rtl {
namespace {

using reference::asExtended;

// usEnglish puts the symbol straight before the number and brackets negatives (placement 0, form
// 0). bareNumbers has no symbol, so its rows show only digits, separators and brackets.
const RegionalSettings usEnglish{"$", 0, 0, ",", "."};
const RegionalSettings bareNumbers{"", 0, 0, ",", "."};

// What the tally stores: sums and differences at extended precision, rounded once.
double oneAdded(Extended price) {
    // One price on an empty tally: storedSum rounds the extended sum to a double once. For 1.35
    // that double lies above 1.35, as StoredValuesLieAboveTheirDecimals shows.
    return storedSum(0.0, price);
}
double addedAndRemoved(Extended price) {
    // Takes the price off the stored double and rounds again, leaving the residue: about -4.4e-17
    // for 1.2 and 8.9e-17 for 1.35, per the TallyResidue tests.
    return storedDifference(oneAdded(price), price);
}
double timesAdded(Extended price, int n) {
    // Every step rounds to double, so the rounding errors add up over n; an n of 0 or less returns
    // 0.0.
    double cost = 0.0;
    for (int i = 0; i < n; ++i)
        cost = storedSum(cost, price);
    return cost;
}

// amount is Extended, so a double literal in a row means the double's own value. 2.675 is the
// double just below 2.675, which is why DoubleBelowHalfCent expects 2.67.
struct MoneyCase {
    const char *name;
    Extended amount;
    RegionalSettings settings;
    std::string expected;
};

// Names the row only, keeping failure output short.
void PrintTo(const MoneyCase &c, std::ostream *os) {
    *os << c.name;
}

class MoneyText : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, RendersAsTheLabelShowsIt) {
    const MoneyCase &c = GetParam();
    // The whole text is compared, so symbol, sign, separators and decimals are checked at once.
    EXPECT_EQ(moneyText(c.amount, c.settings), c.expected);
}

// Row names become test names, so within each instantiation they must be unique and made only of
// letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<MoneyCase> &info) {
    return info.param.name;
}

// Plain text keeps at most seven significant digits, padded to two decimals: 123456.789 becomes
// "123,456.80" and 9999999.49 becomes "9,999,999.00". Once rounding reaches ten million, the text
// turns scientific with no symbol or grouping, so 9999999.5 gives "1E7" and 12345678 gives
// "1.234568E7".
INSTANTIATE_TEST_SUITE_P(
    Examples, MoneyText,
    testing::Values(
        MoneyCase{"Zero", asExtended(0.0L), usEnglish, "$0.00"},
        MoneyCase{"NegativeZero", -asExtended(0.0L), usEnglish, "$0.00"},
        MoneyCase{"Thousands", asExtended(1234.5L), usEnglish, "$1,234.50"},
        MoneyCase{"NegativeThousands", -asExtended(1234.5L), usEnglish, "($1,234.50)"},
        MoneyCase{"HalfCentRoundsUp", 0.125, bareNumbers, "0.13"},
        MoneyCase{"NegativeHalfCentAwayFromZero", -0.005, bareNumbers, "(0.01)"},
        MoneyCase{"DoubleBelowHalfCent", 2.675, bareNumbers, "2.67"},
        MoneyCase{"OneDecimalFromHundredThousand", 123456.789, bareNumbers, "123,456.80"},
        MoneyCase{"NoDecimalsFromMillion", 9999999.49, usEnglish, "$9,999,999.00"},
        MoneyCase{"TenMillionIsScientific", 9999999.5, usEnglish, "1E7"},
        MoneyCase{"ExactlyTenMillion", 10000000.0, usEnglish, "1E7"},
        MoneyCase{"ScientificSevenDigits", 12345678.0, usEnglish, "1.234568E7"},
        MoneyCase{"NegativeScientific", -12345678.0, usEnglish, "-1.234568E7"},
        MoneyCase{"HundredThousandCut", 100000.05, usEnglish, "$100,000.10"},
        MoneyCase{"FourHundredNines", asExtended(1e400L), usEnglish, "1E400"},
        MoneyCase{"OneTunaThickshake", oneAdded(asExtended(1.35L)), usEnglish, "$1.35"},
        MoneyCase{"ThreeFrenchFlies", timesAdded(asExtended(1.2L), 3), usEnglish, "$3.60"},
        MoneyCase{"FrenchFliesResidue", addedAndRemoved(asExtended(1.2L)), usEnglish, "$0.00"},
        MoneyCase{"TunaResidue", addedAndRemoved(asExtended(1.35L)), usEnglish, "$0.00"},
        MoneyCase{"TripeResidue", addedAndRemoved(asExtended(2.1L)), usEnglish, "$0.00"},
        MoneyCase{"ChangeFromFive", Extended(5.0) - oneAdded(asExtended(1.2L)), usEnglish, "$3.80"},
        MoneyCase{"ChangeFromTwenty", Extended(20.0) - timesAdded(asExtended(2.5L), 2), usEnglish, "$15.00"},
        MoneyCase{"CentAboveTuna", asExtended(1.36L) - oneAdded(asExtended(1.35L)), usEnglish, "$0.01"},
        MoneyCase{"ChangeOfTenMillion", Extended(10000000.0) - 0.0, usEnglish, "1E7"}),
    caseName);

// A value that rounds to zero cents shows as "$0.00" with no brackets, whatever its sign. For the
// halfway rows, 0.12499999999999999999 to eighteen digits is 0.125000000000000000, which rounds
// half up to 0.13. 0.12499999999999999 to eighteen digits is 0.124999999999999990, which stays
// 0.12. Infinities keep their sign and NaN loses it.
INSTANTIATE_TEST_SUITE_P(
    Rounding, MoneyText,
    testing::Values(
        MoneyCase{"BelowOneThousandthIsZero", 0.00099, usEnglish, "$0.00"},
        MoneyCase{"NegativeBelowOneThousandthIsZero", -0.00099, usEnglish, "$0.00"},
        MoneyCase{"NegativeThatRoundsToNothing", -0.004, usEnglish, "$0.00"},
        MoneyCase{"SmallestPositiveIsZero", std::numeric_limits<Extended>::denorm_min(), usEnglish, "$0.00"},
        MoneyCase{"NegativeSmallestIsZero", -std::numeric_limits<double>::min(), usEnglish, "$0.00"},
        MoneyCase{"HalfCentFromBelowThousandth", asExtended(0.005L), usEnglish, "$0.01"},
        // 18 digits first, then the cut: the extended value just under 0.125 shows 0.13 ...
        MoneyCase{"EighteenDigitFormDecides", asExtended(0.12499999999999999999L), usEnglish, "$0.13"},
        // ... but a value that is clearly under it does not.
        MoneyCase{"SeventeenNinesStayBelow", asExtended(0.12499999999999999L), usEnglish, "$0.12"},
        MoneyCase{"JustUnderHalfCentOnEighteenDigits", asExtended(0.0049999999999999999999L), usEnglish,
                  "$0.01"},
        MoneyCase{"CarryThroughNines", asExtended(9.995L), usEnglish, "$10.00"},
        MoneyCase{"CarryIntoNewDigit", asExtended(999999.995L), usEnglish, "$1,000,000.00"},
        MoneyCase{"CarryToScientific", asExtended(9999999.5L), usEnglish, "1E7"},
        MoneyCase{"SevenDigitsAtMillion", 1234567.891, usEnglish, "$1,234,568.00"},
        MoneyCase{"LeadingFractionZero", 0.05, usEnglish, "$0.05"},
        MoneyCase{"ScientificDropsTrailingZeros", 12300000.0, usEnglish, "1.23E7"},
        MoneyCase{"ScientificRoundsSeventhDigit", 123456750.0, usEnglish, "1.234568E8"},
        MoneyCase{"LargestExtended", std::numeric_limits<Extended>::max(), usEnglish, "1.189731E4932"},
        MoneyCase{"LargestDouble", std::numeric_limits<double>::max(), usEnglish, "1.797693E308"},
        MoneyCase{"NegativeBillions", -2.5e12, usEnglish, "-2.5E12"},
        MoneyCase{"Infinity", std::numeric_limits<Extended>::infinity(), usEnglish, "INF"},
        MoneyCase{"NegativeInfinity", -std::numeric_limits<Extended>::infinity(), usEnglish, "-INF"},
        MoneyCase{"NotANumber", std::numeric_limits<Extended>::quiet_NaN(), usEnglish, "NAN"},
        MoneyCase{"NegativeNotANumber", -std::numeric_limits<Extended>::quiet_NaN(), usEnglish, "NAN"}),
    caseName);

// Euro settings with "." grouping and "," decimal, so 1234.5 reads "1.234,50" and only placement
// and form vary.
RegionalSettings euro(unsigned placement, unsigned form) {
    return {"€", placement, form, ".", ","};
}

// Placements 0 to 3 put the symbol before, after, before with a space, and after with a space;
// anything above 3 counts as 3. Zero and a residue that rounds to zero take the placement but no
// negative form, so -0.0 under form 5 shows "€ 0,00" and -4.4e-17 shows "0,00€". An empty symbol
// still leaves its space.
INSTANTIATE_TEST_SUITE_P(
    Placements, MoneyText,
    testing::Values(MoneyCase{"Placement0", 1234.5, euro(0, 0), "€1.234,50"},
                    MoneyCase{"Placement1", 1234.5, euro(1, 0), "1.234,50€"},
                    MoneyCase{"Placement2", 1234.5, euro(2, 0), "€ 1.234,50"},
                    MoneyCase{"Placement3", 1234.5, euro(3, 0), "1.234,50 €"},
                    MoneyCase{"PlacementAbove3CountsAs3", 1234.5, euro(4, 0), "1.234,50 €"},
                    MoneyCase{"PlacementFarAbove3", 1234.5, euro(4000000000u, 0), "1.234,50 €"},
                    MoneyCase{"ZeroTakesPlacement", 0.0, euro(3, 0), "0,00 €"},
                    MoneyCase{"NegativeZeroTakesPlacement", -0.0, euro(2, 5), "€ 0,00"},
                    MoneyCase{"ResidueTakesPlacement", -4.4e-17, euro(1, 0), "0,00€"},
                    MoneyCase{"EmptySymbolKeepsSpace", 1.5, RegionalSettings{"", 2, 0, ",", "."}, " 1.50"},
                    MoneyCase{"LongSymbol", 7.0, RegionalSettings{"CHF", 2, 0, "'", "."}, "CHF 7.00"}),
    caseName);

// Every row uses placement 0, yet forms 4 and up put the symbol after the number, so for a
// negative amount the form alone decides where symbol, sign, space and brackets go. Forms above 15
// count as 15. Scientific text ignores both settings and uses a plain leading minus.
INSTANTIATE_TEST_SUITE_P(
    NegativeForms, MoneyText,
    testing::Values(MoneyCase{"Form0", -1234.5, euro(0, 0), "(€1.234,50)"},
                    MoneyCase{"Form1", -1234.5, euro(0, 1), "-€1.234,50"},
                    MoneyCase{"Form2", -1234.5, euro(0, 2), "€-1.234,50"},
                    MoneyCase{"Form3", -1234.5, euro(0, 3), "€1.234,50-"},
                    MoneyCase{"Form4", -1234.5, euro(0, 4), "(1.234,50€)"},
                    MoneyCase{"Form5", -1234.5, euro(0, 5), "-1.234,50€"},
                    MoneyCase{"Form6", -1234.5, euro(0, 6), "1.234,50-€"},
                    MoneyCase{"Form7", -1234.5, euro(0, 7), "1.234,50€-"},
                    MoneyCase{"Form8", -1234.5, euro(0, 8), "-1.234,50 €"},
                    MoneyCase{"Form9", -1234.5, euro(0, 9), "-€ 1.234,50"},
                    MoneyCase{"Form10", -1234.5, euro(0, 10), "1.234,50 €-"},
                    MoneyCase{"Form11", -1234.5, euro(0, 11), "€ 1.234,50-"},
                    MoneyCase{"Form12", -1234.5, euro(0, 12), "€ -1.234,50"},
                    MoneyCase{"Form13", -1234.5, euro(0, 13), "1.234,50- €"},
                    MoneyCase{"Form14", -1234.5, euro(0, 14), "(€ 1.234,50)"},
                    MoneyCase{"Form15", -1234.5, euro(0, 15), "(1.234,50 €)"},
                    MoneyCase{"FormAbove15CountsAs15", -1234.5, euro(0, 16), "(1.234,50 €)"},
                    MoneyCase{"FormFarAbove15", -1234.5, euro(0, 1000), "(1.234,50 €)"},
                    MoneyCase{"ScientificIgnoresForm", -12345678.0, euro(3, 15), "-1,234568E7"},
                    MoneyCase{"ScientificIgnoresPlacement", 12345678.0, euro(3, 15), "1,234568E7"}),
    caseName);

// Separators are placed as whole UTF-8 strings, multi-byte ones included. Grouping begins at 1000,
// and scientific text takes the decimal separator but no grouping.
INSTANTIATE_TEST_SUITE_P(
    Separators, MoneyText,
    testing::Values(MoneyCase{"NarrowNoBreakSpace", 1234567.0, RegionalSettings{"€", 3, 8, "\u202f", ","},
                              "1\u202f234\u202f567,00 €"},
                    MoneyCase{"ApostropheGroups", -9876543.0, RegionalSettings{"CHF", 2, 12, "\u2019", "."},
                              "CHF -9\u2019876\u2019543.00"},
                    MoneyCase{"MultiByteDecimal", 0.5, RegionalSettings{"", 0, 0, ",", "\u066b"},
                              "0\u066b50"},
                    MoneyCase{"NoGroupBelowThousand", 999.0, usEnglish, "$999.00"},
                    MoneyCase{"GroupAtThousand", 1000.0, usEnglish, "$1,000.00"},
                    MoneyCase{"GroupAtHundredThousand", 100000.0, usEnglish, "$100,000.00"},
                    MoneyCase{"ScientificUsesDecimalSeparator", 12345678.0,
                              RegionalSettings{"", 0, 0, "\u202f", "\u066b"}, "1\u066b234568E7"}),
    caseName);

// The tally's own examples: residues really are there and really are tiny.
TEST(TallyResidue, FrenchFliesLeaveATinyNegativeResidue) {
    // This is the residue that ResidueTakesPlacement writes in by hand: negative, and near
    // -4.4e-17.
    const double residue = addedAndRemoved(asExtended(1.2L));
    EXPECT_LT(residue, 0.0);
    EXPECT_NEAR(residue, -4.4e-17, 0.1e-17);
}

TEST(TallyResidue, TunaThickshakeLeavesATinyPositiveResidue) {
    // A positive residue, so TunaResidue checks that a small positive value also prints as $0.00.
    const double residue = addedAndRemoved(asExtended(1.35L));
    EXPECT_GT(residue, 0.0);
    EXPECT_NEAR(residue, 8.9e-17, 0.1e-17);
}

TEST(TallyResidue, StoredValuesLieAboveTheirDecimals) {
    // Both stored doubles exceed their decimals. That is why CentAboveTuna, 1.36 minus a value a
    // little above 1.35, is just under one cent yet still shows $0.01.
    EXPECT_GT(oneAdded(asExtended(1.35L)), asExtended(1.35L));
    EXPECT_GT(timesAdded(asExtended(1.2L), 3), asExtended(3.6L));
}

// A count and the exact text expected for it.
struct CountCase {
    unsigned count;
    std::string expected;
};

class CountText : public testing::TestWithParam<CountCase> {};

TEST_P(CountText, IsAPlainDecimal) {
    // countText takes no settings, and 1000 gives "1000" with no grouping separator.
    EXPECT_EQ(countText(GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountText,
                         testing::Values(CountCase{0, "0"}, CountCase{7, "7"}, CountCase{10, "10"},
                                         CountCase{255, "255"}, CountCase{1000, "1000"}));

} // namespace
} // namespace rtl
