// Tendered texts at the edges of what the conversion takes: exponents around
// the point where it stops reading digits, the ends of the extended range,
// and texts far longer than any tender.
#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace rtl {
namespace {

// Every row reads under these settings, and every text below writes its fraction after a point.
const RegionalSettings point{"$", 0, 0, ",", "."};

// What the register must read: the C library's correctly rounded value, with
// anything below the extended range read as nothing.
Extended expectedReading(const std::string &text) {
    // The locale is made once, on first call, and kept for the whole run. Reading in the "C"
    // locale takes '.' as the separator whatever locale the process has set elsewhere.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    // Only valid rows reach this call, so the whole text is one number and the end pointer is not
    // needed.
    const Extended v = strtold_l(text.c_str(), nullptr, c);
    // A magnitude below LDBL_MIN, the smallest normal value, becomes a zero that keeps the text's
    // sign. For example, "-1E-4950" gives -0, which is why the test checks the sign bit and not
    // only equality.
    return std::fabs(v) < LDBL_MIN ? std::copysign(0.0L, v) : v;
}

// One row of the table. valid chooses between "must read as the library does" and "must throw the
// conversion error".
struct Extreme {
    const char *name;
    std::string text;
    bool valid;
};

// gtest prints this name in place of the text, some of which run to a hundred thousand characters.
void PrintTo(const Extreme &c, std::ostream *os) {
    *os << c.name;
}

class AmountExtremes : public testing::TestWithParam<Extreme> {};

TEST_P(AmountExtremes, ReadAsTheLibraryDoesOrFailWithTheText) {
    const Extreme &c = GetParam();
    if (c.valid) {
        const Extended value = textToAmount(c.text, point);
        const Extended wanted = expectedReading(c.text);
        // EXPECT_EQ counts -0 equal to +0, so the sign is compared on the next line; hexfloat
        // shows the exact bits on a mismatch.
        EXPECT_EQ(value, wanted) << std::hexfloat << value;
        EXPECT_EQ(std::signbit(value), std::signbit(wanted));
        return;
    }
    // A refused text must throw EConvertError with a message that quotes the whole text as given.
    try {
        textToAmount(c.text, point);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid floating point value");
    }
}

// The row name becomes the gtest parameter name, so each name is a plain identifier.
std::string caseName(const testing::TestParamInfo<Extreme> &info) {
    return info.param.name;
}

// The exponent's value decides, not its length. "1E0000000000500" reads like "1E500", while
// "1E0005000" is refused like "1E5000". "0E500" still reads as zero.
INSTANTIATE_TEST_SUITE_P(
    Exponents, AmountExtremes,
    testing::Values(Extreme{"E499", "1E499", true}, Extreme{"E500", "1E500", true},
                    Extreme{"E5000", "1E5000", false}, Extreme{"MinusE499", "1E-499", true},
                    Extreme{"MinusE500", "1E-500", true}, Extreme{"MinusE5000", "1E-5000", false},
                    Extreme{"E500WithLeadingZeros", "1E0000000000500", true},
                    Extreme{"E5000WithLeadingZeros", "1E0005000", false},
                    Extreme{"E499OnAFraction", "0.000001E499", true}, Extreme{"E500OnZero", "0E500", true}),
    caseName);

// A text past the largest value that lies below the halfway point rounds down to the largest
// value; one above it is refused. Texts below the smallest normal value read as a signed zero.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, AmountExtremes,
    testing::Values(Extreme{"Largest", "1.18973149535723176502E4932", true},
                    Extreme{"BelowHalfwayPastLargest", "1.18973149535723176505E4932", true},
                    Extreme{"AboveHalfwayPastLargest", "1.18973149535723176506E4932", false},
                    Extreme{"NegativeAboveHalfway", "-1.18973149535723176509E4932", false},
                    Extreme{"SmallestNormal", "3.36210314311209350626E-4932", true},
                    Extreme{"HairBelowSmallestNormal", "3.3621031431120935062E-4932", true},
                    Extreme{"WellBelowSmallestNormal", "3.36E-4940", true},
                    Extreme{"NegativeBelowTheRange", "-1E-4950", true}),
    caseName);

// "1" followed by 99999 zeros is 10^99999, far past the range, so it is refused. The fraction of
// 100000 characters only underflows to zero, and a lone "." reads as zero.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, AmountExtremes,
    testing::Values(Extreme{"OneCharacter", "7", true}, Extreme{"SeparatorOnly", ".", true},
                    Extreme{"HundredThousandDigitsPastTheRange", "1" + std::string(99999, '0'), false},
                    Extreme{"HundredThousandCharacterFraction", "0." + std::string(99997, '0') + "1", true},
                    Extreme{"HundredThousandCharactersInRange",
                            std::string(4000, '9') + "." + std::string(95999, '9') + "E-499", true},
                    Extreme{"ManySeparators", std::string(1000, '.'), false},
                    Extreme{"DigitsBetweenSeparators", "1.2.3.4.5.6.7.8.9", false}),
    caseName);

} // namespace
} // namespace rtl
