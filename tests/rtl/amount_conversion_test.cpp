// Reading the tendered text: the grammar, precision to the last bit, the
// ends of the extended range, texts far longer than any tender, and the
// caller's floating-point environment left as it was.
#include "extended_reference.h"
#if CASHREG_X87_ORACLE
#include "c_library_reading.h"
#include "exact_decimal.h"
#include "floating_point_traps.h"
#endif
#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rtl {
namespace {

using namespace std::string_literals;

// The settings are copied from one initializer with only the decimal separator replaced, so the
// cases differ in nothing but the separator.
RegionalSettings withDecimal(std::string separator) {
    RegionalSettings s{"$", 0, 0, ",", "."};
    s.decimalSeparator = std::move(separator);
    return s;
}
const RegionalSettings point = withDecimal(".");
const RegionalSettings comma = withDecimal(",");
// The separator here is a multi-byte UTF-8 sequence, so the reader must match a separator of more
// than one byte. Cutting it in half or doubling it is refused below.
const RegionalSettings arabic = withDecimal("\u066b");

std::string repeated(std::size_t n, char c) {
    return std::string(n, c);
}

using reference::asExtended;

// expected is the exact extended value the text must read as, under the settings given for that
// case.
struct ValidCase {
    const char *name;
    std::string text;
    RegionalSettings settings;
    Extended expected;
};

// gtest prints the case name in place of texts of up to a million characters.
void PrintTo(const ValidCase &c, std::ostream *os) {
    *os << c.name;
}

class AmountReads : public testing::TestWithParam<ValidCase> {};

TEST_P(AmountReads, ToTheNearestExtendedValue) {
    const ValidCase &c = GetParam();
    const Extended value = textToAmount(c.text, c.settings);
    // A failure message prints both values so a last-bit difference can be seen.
    EXPECT_EQ(value, c.expected) << value << " wanted " << c.expected;
    // Equality counts -0 equal to +0, so the sign is checked separately; MinusZero and
    // MinusSeparator rely on this check.
    EXPECT_EQ(value.isNegative(), c.expected.isNegative());
}

// The grammar as accepted: spaces around the number, one optional sign, a separator with digits on
// either side, on both sides or on neither, and an exponent letter of either case. An exponent
// with no digits after it is ignored, so "7E" and "7e-" read as 7. Leading zeros in the exponent
// do not count toward it.
INSTANTIATE_TEST_SUITE_P(
    Grammar, AmountReads,
    testing::Values(ValidCase{"Digits", "5", point, asExtended(5.0L)},
                    ValidCase{"Twenty", "20", point, asExtended(20.0L)},
                    ValidCase{"TrailingZero", "3.70", point, asExtended(3.7L)},
                    ValidCase{"NoTrailingZero", "3.7", point, asExtended(3.7L)},
                    ValidCase{"SeparatorAlone", ".", point, asExtended(0.0L)},
                    ValidCase{"DigitsThenSeparator", "5.", point, asExtended(5.0L)},
                    ValidCase{"SeparatorThenDigits", ".5", point, asExtended(0.5L)},
                    ValidCase{"LeadingZeros", "0001.2000", point, asExtended(1.2L)},
                    ValidCase{"Blanks", "   12   ", point, asExtended(12.0L)},
                    ValidCase{"Plus", "+12", point, asExtended(12.0L)},
                    ValidCase{"Minus", "-12.5", point, -asExtended(12.5L)},
                    ValidCase{"MinusZero", "-0", point, -Extended()},
                    ValidCase{"MinusSeparator", " -.", point, -Extended()},
                    ValidCase{"Exponent", "1E3", point, asExtended(1000.0L)},
                    ValidCase{"LowerExponent", "1e3", point, asExtended(1000.0L)},
                    ValidCase{"PlusExponent", "1.5E+2", point, asExtended(150.0L)},
                    ValidCase{"MinusExponent", "1E-3", point, asExtended(1e-3L)},
                    ValidCase{"ExponentWithoutDigits", "7E", point, asExtended(7.0L)},
                    ValidCase{"ExponentSignWithoutDigits", "7e-", point, asExtended(7.0L)},
                    ValidCase{"SeparatorAndExponent", ".E5", point, asExtended(0.0L)},
                    ValidCase{"ExponentLeadingZeros", "1E00000000000000000000000001", point,
                              asExtended(10.0L)},
                    ValidCase{"ExponentBelowStop", "1E499", point, asExtended(1e499L)},
                    ValidCase{"FourExponentDigits", "1E-4999", point, asExtended(0.0L)},
                    ValidCase{"ZeroWithLargestExponent", "0E4999", point, asExtended(0.0L)},
                    ValidCase{"PriceFlies", "1.2", point, asExtended(1.2L)},
                    ValidCase{"PriceTripe", "2.1", point, asExtended(2.1L)},
                    ValidCase{"PriceTuna", "1.35", point, asExtended(1.35L)},
                    ValidCase{"CommaSeparator", "3,7", comma, asExtended(3.7L)},
                    ValidCase{"MultiByteSeparator", "3\u066b70", arabic, asExtended(3.7L)},
                    ValidCase{"MultiByteSeparatorAlone", "\u066b", arabic, asExtended(0.0L)}),
    [](const auto &info) { return std::string(info.param.name); });

// 20 digits still read exactly while the value is below 2^64, which is 18446744073709551616. For
// example, 12345678901234567891 fits in the 64-bit significand. 400 nines, which is 10^400 - 1,
// round to the same extended value as 10^400.
INSTANTIATE_TEST_SUITE_P(
    Precision, AmountReads,
    testing::Values(
        ValidCase{"NineteenDigits", "1234567890123456789", point, asExtended(1234567890123456789.0L)},
        ValidCase{"TwentyDigits", "12345678901234567891", point, asExtended(12345678901234567891.0L)},
        ValidCase{"TwentyDigitFraction", "0.12345678901234567891", point,
                  asExtended(0.12345678901234567891L)},
        ValidCase{"FourHundredNines", repeated(400, '9'), point, asExtended(1e400L)},
        ValidCase{"TenMillion", "10000000", point, asExtended(1e7L)},
        ValidCase{"LargestExtended", "1.18973149535723176502E4932", point,
                  std::numeric_limits<Extended>::max()},
        ValidCase{"SmallestNormal", "3.36210314311209350626E-4932", point,
                  std::numeric_limits<Extended>::min()},
        // Between two extended values exactly: ties to even ...
        ValidCase{"HalfwayGoesToEven", "18446744073709551617", point, asExtended(18446744073709551616.0L)},
        // ... and anything beyond the halfway point, however far out, goes up.
        ValidCase{"BeyondHalfwayFarOut", "18446744073709551617." + repeated(20000, '0') + "1", point,
                  asExtended(18446744073709551618.0L)},
        ValidCase{"HalfwayWithManyZeros", "18446744073709551617." + repeated(20000, '0'), point,
                  asExtended(18446744073709551616.0L)},
        ValidCase{"BelowHalfwayFarOut", "18446744073709551616." + repeated(20000, '9'), point,
                  asExtended(18446744073709551616.0L)},
        ValidCase{"MillionDigitsOfZero", repeated(1000000, '0'), point, asExtended(0.0L)},
        ValidCase{"MillionBlanksAroundOne", repeated(500000, ' ') + "1" + repeated(500000, ' '), point,
                  asExtended(1.0L)},
        ValidCase{"TinyAfterMillionZeros", "0." + repeated(1000000, '0') + "1", point, asExtended(0.0L)},
        ValidCase{"MillionZerosThenExponent", "0." + repeated(1000000, '0') + "1E4999", point,
                  asExtended(0.0L)}),
    [](const auto &info) { return std::string(info.param.name); });

// Values below the smallest normal value read as zero with their sign, never as a subnormal.
// "3.4E-4932" lies just above the smallest normal value and reads normally.
INSTANTIATE_TEST_SUITE_P(
    Underflow, AmountReads,
    testing::Values(ValidCase{"BelowSmallestNormal", "3.3E-4932", point, asExtended(0.0L)},
                    ValidCase{"NegativeBelowSmallestNormal", "-3.3E-4932", point, -Extended()},
                    ValidCase{"SubnormalRange", "1E-4940", point, asExtended(0.0L)},
                    ValidCase{"FarBelow", "1E-4999", point, asExtended(0.0L)},
                    ValidCase{"JustAboveSmallestNormal", "3.4E-4932", point, asExtended(3.4E-4932L)}),
    [](const auto &info) { return std::string(info.param.name); });

// A text that must be refused under the given settings.
struct InvalidCase {
    const char *name;
    std::string text;
    RegionalSettings settings;
};

void PrintTo(const InvalidCase &c, std::ostream *os) {
    *os << c.name;
}

class AmountRefused : public testing::TestWithParam<InvalidCase> {};

// The message carries the text exactly as passed, so the expected string is built from c.text.
TEST_P(AmountRefused, WithTheConversionMessage) {
    const InvalidCase &c = GetParam();
    try {
        const Extended value = textToAmount(c.text, c.settings);
        ADD_FAILURE() << "read as " << value;
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// An exponent of 5000 or more is refused even on zero ("0E5000"), whereas "0E4999" reads as 0.
// Only the space counts as a blank: a tab or a no-break space is refused. The "s" literals keep
// the NUL characters in the string; without them the text would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Grammar, AmountRefused,
    testing::Values(
        InvalidCase{"Empty", "", point}, InvalidCase{"Blanks", "   ", point},
        InvalidCase{"MinusAlone", "-", point}, InvalidCase{"PlusAlone", "+", point},
        InvalidCase{"TwoSigns", "+-1", point}, InvalidCase{"DoubleMinus", "--1", point},
        InvalidCase{"TrailingSign", "1-", point}, InvalidCase{"InnerBlank", "1 2", point},
        InvalidCase{"BlankAfterSign", "- 1", point}, InvalidCase{"TwoPoints", "..", point},
        InvalidCase{"SecondSeparator", "3.7.0", point}, InvalidCase{"ThousandsSeparator", "1,234.5", point},
        InvalidCase{"PointUnderComma", "3.7", comma}, InvalidCase{"ExponentAlone", "E5", point},
        InvalidCase{"TwoExponents", "1E5E5", point}, InvalidCase{"ExponentDigitPastStop", "1E5000", point},
        InvalidCase{"NegativeExponentPastStop", "1E-5000", point},
        InvalidCase{"ZeroExponentPastStop", "0E5000", point},
        InvalidCase{"SeparatorInExponent", "1E2.5", point}, InvalidCase{"Hexadecimal", "0x10", point},
        InvalidCase{"Infinity", "inf", point}, InvalidCase{"NotANumber", "nan", point},
        InvalidCase{"Tab", "\t1", point}, InvalidCase{"NoBreakSpace", "\u00a01", point},
        InvalidCase{"Letter", "12a", point}, InvalidCase{"CurrencySymbol", "$5", point},
        InvalidCase{"FullwidthDigit", "\uff11", point}, InvalidCase{"ArabicDigit", "\u0663", point},
        InvalidCase{"HalfOfMultiByteSeparator", "3\xd9", arabic},
        InvalidCase{"TwoMultiByteSeparators", "3\u066b\u066b7", arabic},
        InvalidCase{"PointUnderMultiByte", "3.7", arabic},
        InvalidCase{"EmbeddedNul",
                    "12\0"
                    "34"s,
                    point},
        InvalidCase{"TrailingNul", "12\0"s, point}, InvalidCase{"InvalidUtf8", "\xff\xfe", point},
        InvalidCase{"MillionSeparators", repeated(1000000, '.'), point},
        InvalidCase{"MillionDigitsThenLetter", repeated(1000000, '5') + "x", point}),
    [](const auto &info) { return std::string(info.param.name); });

// A text past the largest value is refused, never read as infinity. "1E4999" passes the exponent
// check yet overflows, and so do a million-digit integer and 100 nines times 10^4900.
INSTANTIATE_TEST_SUITE_P(Overflow, AmountRefused,
                         testing::Values(InvalidCase{"AboveLargest", "1.19E4932", point},
                                         InvalidCase{"LargestExponent", "1E4999", point},
                                         InvalidCase{"NegativeAboveLargest", "-1E4933", point},
                                         InvalidCase{"MillionDigits", "1" + repeated(999999, '0'), point},
                                         InvalidCase{"DigitsAndExponent", repeated(100, '9') + "E4900",
                                                     point}),
                         [](const auto &info) { return std::string(info.param.name); });

// what() must carry the same message as Message(), with the text as typed.
TEST(AmountMessage, NamesTheTextAsTyped) {
    try {
        textToAmount("3.7.0", point);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'3.7.0' is not a valid floating point value");
    }
}

// "\000" is one NUL, followed by '2', giving a four-character text. Both sides are std::string
// built with the s suffix, so the comparison runs past the NUL.
TEST(AmountMessage, KeepsAnEmbeddedNul) {
    try {
        textToAmount("1\0002"s, point);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'1\0002' is not a valid floating point value"s);
    }
}

#if CASHREG_X87_ORACLE
// The C library's reading is the reference from here on, where its long
// double is the x87's extended format.
using reference::cLibraryReading;

// Texts at the edges of what the conversion takes, each held to the C
// library's reading of the very same text, or to the conversion error.
struct EdgeCase {
    // The row fields match those of ValidCase without an expected value: the library supplies the
    // expected value.
    const char *name;
    std::string text;
    bool valid;
};

void PrintTo(const EdgeCase &c, std::ostream *os) {
    *os << c.name;
}

class AmountAtTheEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(AmountAtTheEdges, ReadAsTheLibraryDoesOrFailWithTheText) {
    const EdgeCase &c = GetParam();
    if (c.valid) {
        // An empty optional means the reference itself reads no value. A row marked valid then
        // stops here, since it has nothing to be held to.
        const std::optional<Extended> wanted = reference::expectedAmount(c.text);
        ASSERT_TRUE(wanted.has_value()) << "the library reads no value";
        const Extended value = textToAmount(c.text, point);
        // The comparison goes through reference::sameExtended, and the value is read under the
        // point settings like every row of this table.
        EXPECT_TRUE(reference::sameExtended(value, *wanted)) << value << " wanted " << *wanted;
        return;
    }
    try {
        const Extended value = textToAmount(c.text, point);
        ADD_FAILURE() << "read as " << value;
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// Around the exponent where the conversion stops reading digits.
INSTANTIATE_TEST_SUITE_P(
    Exponents, AmountAtTheEdges,
    testing::Values(EdgeCase{"E499", "1E499", true}, EdgeCase{"E500", "1E500", true},
                    EdgeCase{"E5000", "1E5000", false}, EdgeCase{"MinusE499", "1E-499", true},
                    EdgeCase{"MinusE500", "1E-500", true}, EdgeCase{"MinusE5000", "1E-5000", false},
                    EdgeCase{"E500WithLeadingZeros", "1E0000000000500", true},
                    EdgeCase{"E5000WithLeadingZeros", "1E0005000", false},
                    EdgeCase{"E499OnAFraction", "0.000001E499", true}, EdgeCase{"E500OnZero", "0E500", true}),
    [](const auto &info) { return std::string(info.param.name); });

// These are the same edge rows as the robustness table, here held to reference::expectedAmount
// rather than strtold_l directly.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, AmountAtTheEdges,
    testing::Values(EdgeCase{"Largest", "1.18973149535723176502E4932", true},
                    EdgeCase{"BelowHalfwayPastLargest", "1.18973149535723176505E4932", true},
                    EdgeCase{"AboveHalfwayPastLargest", "1.18973149535723176506E4932", false},
                    EdgeCase{"NegativeAboveHalfway", "-1.18973149535723176509E4932", false},
                    EdgeCase{"SmallestNormal", "3.36210314311209350626E-4932", true},
                    EdgeCase{"HairBelowSmallestNormal", "3.3621031431120935062E-4932", true},
                    EdgeCase{"WellBelowSmallestNormal", "3.36E-4940", true},
                    EdgeCase{"NegativeBelowTheRange", "-1E-4950", true}),
    [](const auto &info) { return std::string(info.param.name); });

// A lone "." reads as zero, while a thousand points or several separators between digits are
// refused.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, AmountAtTheEdges,
    testing::Values(EdgeCase{"OneCharacter", "7", true}, EdgeCase{"SeparatorOnly", ".", true},
                    EdgeCase{"HundredThousandDigitsPastTheRange", "1" + std::string(99999, '0'), false},
                    EdgeCase{"HundredThousandCharacterFraction", "0." + std::string(99997, '0') + "1", true},
                    EdgeCase{"HundredThousandCharactersInRange",
                             std::string(4000, '9') + "." + std::string(95999, '9') + "E-499", true},
                    EdgeCase{"ManySeparators", std::string(1000, '.'), false},
                    EdgeCase{"DigitsBetweenSeparators", "1.2.3.4.5.6.7.8.9", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Long digit strings against the library reading the very same text.
TEST(AmountLongTexts, AgreeWithTheLibrary) {
    // The fixed seed makes every run produce the same 300 texts, so a failure can be reproduced.
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> digit(0, 9);
    // Every text has at least 20 digits, so inserting the point at position 0 to 9 always falls
    // inside the digits.
    std::uniform_int_distribution<int> length(20, 15000);
    std::uniform_int_distribution<int> exponent(-4999, 4999);
    for (int i = 0; i < 300; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '0');
        for (char &c : text)
            c = static_cast<char>('0' + digit(random));
        text.insert(static_cast<std::size_t>(digit(random)), ".");
        // For two texts in three the exponent is divided by 400, which keeps it within -12..12 so
        // that most texts read. Every third text keeps the full -4999..4999, which can overflow or
        // underflow.
        text += "E" + std::to_string(exponent(random) / (i % 3 == 0 ? 1 : 400));
        const std::optional<Extended> want = reference::expectedAmount(text);
        // When the reference reads no value, the conversion must refuse the text.
        if (!want) {
            EXPECT_THROW(textToAmount(text, point), EConvertError);
        } else {
            // Only the first 40 characters are printed, together with the length.
            EXPECT_EQ(textToAmount(text, point), *want) << text.substr(0, 40) << "... length " << text.size();
        }
    }
}

// Texts at and next to the halfway point between two neighbouring extended
// values, across the whole range and the ends of it, held to the library
// reading the very same text: the exact halfway point, the same cut short
// after a few dozen digits (below it), and with a digit added far out or
// taken away (a hair above or below). These are the texts a 128-bit
// approximation cannot settle.
TEST(AmountNearHalfwayPoints, AgreeWithTheLibrary) {
#ifdef _WIN32
    // These are the halfway points tried; each one yields up to eleven texts.
    constexpr int points = 150; // MinGW-w64's strtold is slow on thousands of digits
#else
    constexpr int points = 1000;
#endif
    // The fixed seed keeps the same texts on every run.
    std::mt19937_64 random(4951);
    int texts = 0;
    for (int i = 0; i < points; ++i) {
        int binade;
        // The four regions take turns by i % 4, so each gets a quarter of the points.
        switch (i % 4) {
        case 0:
            // random() % 32829 runs from 0 to 32828, so binade runs from -16445 to 16383: the
            // whole range, from the lowest subnormal to the top.
            binade = static_cast<int>(random() % 32829) - 16445;
            break; // anywhere, subnormals included
        case 1:
            // Binades from -30 to 69 cover the magnitudes of prices and tenders.
            binade = static_cast<int>(random() % 100) - 30;
            break; // money and tenders
        case 2:
            // Binades of -16382 ± 7 straddle the boundary between normal and subnormal values.
            binade = -16382 - static_cast<int>(random() % 8) + static_cast<int>(random() % 8);
            break;
        default:
            // Binades from 16376 to 16383 are the top of the range, next to overflow.
            binade = 16383 - static_cast<int>(random() % 8);
            break;
        }
        // The halfway point above significand * 2^quantum.
        std::uint64_t significand = random() | std::uint64_t{1} << 63;
        // With the top bit set, significand * 2^quantum lies in [2^binade, 2^(binade+1)).
        int quantum = binade - 63;
        // Below binade -16382 the quantum cannot drop further, so the significand is shifted right
        // instead. For example, binade -16390 shifts right by 8 and keeps the quantum at -16445.
        if (binade < -16382) {
            significand >>= -16382 - binade;
            quantum = -16382 - 63;
        }
        // (2 * significand + 1) * 2^(quantum - 1) equals significand * 2^quantum + 2^(quantum -
        // 1), the exact halfway point to the next value. exactDecimal gives its digits and an
        // exponent, and these are written as 0.digits E exponent.
        const auto [digits, exponent] = reference::exactDecimal(2 * Wide{significand} + 1, quantum - 1);
        auto text = [&, e = exponent](const std::string &d) { return "0." + d + "E" + std::to_string(e); };
        // These are the exact halfway point, and the same point with a 1 appended 25 places out,
        // which puts it a hair above.
        std::vector<std::string> cases = {text(digits), text(digits + "0000000000000000000000001")};
        // One less in the last digit, then nines: a hair below.
        std::string lower = digits;
        // Subtracting one from the last digit with a borrow turns trailing zeros into nines. For
        // example, "…3400" becomes "…3399". The appended nines then keep the text just below
        // halfway.
        std::size_t last = lower.size() - 1;
        while (lower[last] == '0')
            lower[last--] = '9';
        --lower[last];
        cases.push_back(text(lower + "99999999999999999999999"));
        // Cutting the digits short leaves a value below halfway. Only cuts shorter than the whole
        // digit string are added.
        for (std::size_t cut : {19u, 20u, 25u, 37u, 38u, 39u, 40u, 60u})
            if (cut < digits.size()) cases.push_back(text(digits.substr(0, cut)));
        for (const std::string &t : cases) {
            const std::optional<Extended> want = reference::expectedAmount(t);
            if (!want) {
                EXPECT_THROW(textToAmount(t, point), EConvertError) << t.substr(0, 60);
            } else {
                const Extended got = textToAmount(t, point);
                EXPECT_TRUE(reference::sameExtended(got, *want))
                    << t.substr(0, 60) << "... " << t.size() << " characters: " << got << " wanted " << *want;
            }
            ++texts;
        }
    }
    // The printed totals show in the log how many texts the run checked.
    std::printf("%d texts next to %d halfway points\n", texts, points);
}

// What the keypad produces, and a little more: up to 19 digits, with
// exponents that keep the number within 10^±27 of its digits.
TEST(AmountShortTexts, AgreeWithTheLibrary) {
    // The fixed seed gives the same 200000 texts on every run.
    std::mt19937_64 random(1234);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 19);
    std::uniform_int_distribution<int> exponent(-27, 27);
    for (int i = 0; i < 200000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '0');
        for (char &c : text)
            c = static_cast<char>('0' + digit(random));
        // Taking the position modulo size + 1 keeps the insert within the text, including
        // one-digit texts.
        text.insert(static_cast<std::size_t>(digit(random)) % (text.size() + 1), ".");
        if (i % 2 == 0) text += "E" + std::to_string(exponent(random));
        // ASSERT stops at the first mismatch rather than reporting thousands of them.
        ASSERT_EQ(textToAmount(text, point), cLibraryReading(text)) << text;
    }
}

TEST(AmountLongTexts, MillionDigitsAgreeWithTheLibrary) {
#ifdef _WIN32
    // MinGW-w64's strtold, the reference here, takes minutes over a million
    // digits; the cut to the library's share is the same code as on Linux.
    GTEST_SKIP() << "the reference reading takes minutes";
#endif
    // A million sevens with a point at index 3 read about 777.78: well in range, but with digits
    // far past any significance.
    std::string text(1000000, '7');
    text[3] = '.';
    EXPECT_EQ(textToAmount(text, point), cLibraryReading(text));
}

// The caller's floating-point environment: traps, rounding, precision and
// raised flags as they were before.
class CallerEnvironment : public testing::Test {
protected:
    // Each test starts with no flag raised: a flag left by an earlier test
    // would trap as soon as a test enables traps.
    void SetUp() override {
        // The environment and the SSE control word are saved before anything changes, so TearDown
        // can restore both.
        std::fegetenv(&saved_);
        savedSse_ = testing_support::sseControlWord();
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    // MinGW-w64's fesetenv leaves MXCSR as it is, so a rounding mode set
    // through fesetround would stay in force on the SSE unit.
    void TearDown() override {
        // Both are restored, so traps, rounding or precision set by one test never reach the next.
        std::fesetenv(&saved_);
        testing_support::setSseControlWord(savedSse_);
    }

private:
    std::fenv_t saved_;
    std::uint32_t savedSse_ = 0;
};

TEST_F(CallerEnvironment, RoundingModeAndFlagsAreLeftAlone) {
    // The reference is read before the rounding mode changes, so it is the round-to-nearest value.
    const Extended third = cLibraryReading("0." + repeated(30, '3'));
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_DIVBYZERO);
    // Under FE_UPWARD the conversion must still give the nearest value: 0.1 must equal the
    // round-to-nearest constant.
    EXPECT_EQ(textToAmount("0.1", point), asExtended(0.1L));
    EXPECT_EQ(textToAmount(repeated(30, '3') + "E-30", point), third);
    EXPECT_THROW(textToAmount("2E4932", point), EConvertError);
    EXPECT_EQ(textToAmount("1E-4940", point), asExtended(0.0L));
    // After a read, a refused overflow and an underflow to zero, the mode is still upward. The one
    // flag raised beforehand is neither cleared nor joined by others.
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
}

TEST_F(CallerEnvironment, NoFlagsRaisedStaysNoFlags) {
    // Forty digits make a text longer than the short cases, still read to the last bit.
    const std::string longText = "0." + repeated(40, '3');
    const Extended third = cLibraryReading(longText);
    std::feclearexcept(FE_ALL_EXCEPT);
    const Extended read = textToAmount(longText, point);
    const Extended tenth = textToAmount("0.1", point);
    EXPECT_THROW(textToAmount("2E4932", point), EConvertError);
    // Flags are sampled before any EXPECT runs, so only the three conversions can have raised
    // them.
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(read, third);
    EXPECT_EQ(tenth, asExtended(0.1L));
    EXPECT_EQ(raised, 0);
}

TEST_F(CallerEnvironment, EnabledTrapsAreNotHit) {
    // With these traps enabled, any flag the conversion raised would trap. Overflow refusals, an
    // underflow to zero and a plain read must all pass without one.
    testing_support::enableTraps(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_THROW(textToAmount("1E4999", point), EConvertError);
    EXPECT_THROW(textToAmount("2E4932", point), EConvertError);
    // Thirty nines times 10^4903 is about 10^4933, past the largest value.
    EXPECT_THROW(textToAmount(repeated(30, '9') + "E4903", point), EConvertError);
    EXPECT_EQ(textToAmount("1E-4940", point), asExtended(0.0L));
    EXPECT_EQ(textToAmount("2.5", point), asExtended(2.5L));
    // The conversion must also leave the set of enabled traps as it found it.
    EXPECT_EQ(testing_support::enabledTraps(), unsigned{FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW});
}

TEST_F(CallerEnvironment, DoublePrecisionControlDoesNotShortenTheResult) {
    using namespace testing_support;
    const std::uint16_t control = x87ControlWord();
    // Only the precision-control bits change, to double precision. Every other bit of the control
    // word stays as it was.
    const auto doublePrecision =
        static_cast<std::uint16_t>((control & ~x87PrecisionBits) | x87DoublePrecision);
    setX87ControlWord(doublePrecision);
    // 1234567890123456789 exceeds 2^53, so a result rounded to double precision would differ from
    // the full 64-bit reading.
    const Extended nineteen = textToAmount("1234567890123456789", point);
    const Extended tenth = textToAmount("0.1", point);
    // The control word is read before it is restored, to show the conversion left the caller's
    // setting in place.
    const std::uint16_t after = x87ControlWord();
    setX87ControlWord(control);
    EXPECT_EQ(nineteen, asExtended(1234567890123456789.0L));
    EXPECT_EQ(tenth, asExtended(0.1L));
    EXPECT_EQ(after, doublePrecision);
}

#endif // CASHREG_X87_ORACLE

} // namespace
} // namespace rtl
