// Every combination of the C library's monetary layout fields, in locales
// built for the test (LOCPATH), against the library's own strfmon.
#include "monetary_shape.h"
#include "rtl/money_text.h"
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <monetary.h>
#include <optional>
#include <string>

namespace rtl {
namespace {

using testing_support::expectShape;
using testing_support::shapeOf;
using testing_support::strfmonText;

// One locale of the suite, named after its layout digits. The two optional strings are the layouts
// that expectShape accepts in place of strfmon's for the positive and the negative amount; when
// one is empty, strfmon's own shape must match. For example, layout022 takes "NC" and "NC-".
struct LayoutCase {
    // The name has no codeset: the test appends ".UTF-8" so that newlocale and
    // readRegionalSettings both find the locale built under LOCPATH.
    const char *locale;
    // Set where strfmon's layout is none of ours: the one taken instead.
    std::optional<std::string> positiveInstead;
    std::optional<std::string> negativeInstead;
};

// Puts the locale name, not the struct's raw bytes, into gtest's output for this case.
void PrintTo(const LayoutCase &c, std::ostream *os) {
    *os << c.locale;
}

class CurrencyLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(CurrencyLayout, PutsSymbolSignAndSpacesWhereStrfmonDoes) {
    const LayoutCase &c = GetParam();
    const std::string name = std::string(c.locale) + ".UTF-8";
    // Only the monetary category is loaded, the one strfmon uses. A null result means the locale
    // is not under LOCPATH, and the next line stops the test there.
    const locale_t l = newlocale(LC_MONETARY_MASK, name.c_str(), nullptr);
    ASSERT_NE(l, nullptr) << "test locale " << name << " missing (LOCPATH)";
    // The locale under test is read as the monetary one, with "C" for numbers, so only the
    // currency layout varies between cases.
    const RegionalSettings settings = readRegionalSettings(name.c_str(), "C");
    // The same amount goes through moneyText and through strfmon with the same locale, and their
    // shapes are compared; a set positiveInstead replaces strfmon's shape as the expected one.
    expectShape(shapeOf(moneyText(1.23, settings)), shapeOf(strfmonText(l, 1.23)), c.positiveInstead);
    expectShape(shapeOf(moneyText(-1.23, settings)), shapeOf(strfmonText(l, -1.23)), c.negativeInstead);
    // Reached only when newlocale succeeded, since the assertion above returns on null.
    freelocale(l);
}

// layout<symbol before><sep_by_space><sign position>
INSTANTIATE_TEST_SUITE_P(
    AllCombinations, CurrencyLayout,
    testing::Values(
        LayoutCase{"layout000", {}, {}}, LayoutCase{"layout001", {}, {}}, LayoutCase{"layout002", {}, {}},
        LayoutCase{"layout003", {}, {}}, LayoutCase{"layout004", {}, {}}, LayoutCase{"layout010", {}, {}},
        LayoutCase{"layout011", {}, {}}, LayoutCase{"layout012", {}, {}}, LayoutCase{"layout013", {}, "N- C"},
        LayoutCase{"layout014", {}, {}}, LayoutCase{"layout020", {}, {}}, LayoutCase{"layout021", {}, {}},
        LayoutCase{"layout022", "NC", "NC-"}, LayoutCase{"layout023", {}, {}},
        LayoutCase{"layout024", "NC", "NC-"}, LayoutCase{"layout100", {}, {}},
        LayoutCase{"layout101", {}, {}}, LayoutCase{"layout102", {}, {}}, LayoutCase{"layout103", {}, {}},
        LayoutCase{"layout104", {}, {}}, LayoutCase{"layout110", {}, {}}, LayoutCase{"layout111", {}, {}},
        LayoutCase{"layout112", {}, {}}, LayoutCase{"layout113", {}, {}}, LayoutCase{"layout114", {}, "C -N"},
        LayoutCase{"layout120", {}, {}}, LayoutCase{"layout121", "CN", "-CN"},
        LayoutCase{"layout122", {}, {}}, LayoutCase{"layout123", "CN", "-CN"},
        LayoutCase{"layout124", {}, {}}),
    [](const auto &info) { return std::string(info.param.locale); });

TEST(SeparatorReading, TwoCharactersTakeTheDefaultOneCharacterIsKept) {
    // Here the numeric locale is the one under test. By the test's name, the separator of two
    // characters falls back to the default "," while the single middle dot is kept.
    const RegionalSettings settings = readRegionalSettings("C", "twochars.UTF-8");
    EXPECT_EQ(settings.thousandsSeparator, ",");
    EXPECT_EQ(settings.decimalSeparator, "\u00b7");
}

TEST(SeparatorReading, MultiByteCharactersAreOneCharacter) {
    const RegionalSettings settings = readRegionalSettings("C", "multibyte.UTF-8");
    // U+2009 is three bytes in UTF-8 and U+066B two, yet both are kept, so the one-character rule
    // counts characters, not bytes.
    EXPECT_EQ(settings.thousandsSeparator, "\u2009");
    EXPECT_EQ(settings.decimalSeparator, "\u066b");
}

} // namespace
} // namespace rtl
