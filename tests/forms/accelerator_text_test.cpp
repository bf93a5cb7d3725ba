// What a caption shows, and the caption that shows a text as it is, on the
// captions' own UTF-8 bytes.
#include "forms/accelerator_text.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
    const char *name;
    const char *caption;
    const char *shown;
};

// clang-format off
const ShownCase shownCases[] = {
    {"NoMark", "Serve", "Serve"},
    {"Accelerator", "&7", "7"},
    {"MarkInside", "New &Order", "New Order"},
    {"Doubled", "Fish && Chips", "Fish & Chips"},
    {"ThreeInARow", "a&&&b", "a&b"},
    {"TrailingMark", "Tripe&", "Tripe"},
    {"OnlyAMark", "&", ""},
    {"Empty", "", ""},
    // A mark before a character of several bytes hides none of them.
    {"BeforeAFourByteCharacter", "&\xF0\x9F\x8D\x94 1", "\xF0\x9F\x8D\x94 1"},
    {"SymbolWithAMark", "R&&D \xE2\x82\xAC", "R&D \xE2\x82\xAC"},
};
// clang-format on

class ShownCaption : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownCaption, DropsTheMarks) {
    EXPECT_EQ(shownCaption(GetParam().caption), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Captions, ShownCaption, testing::ValuesIn(shownCases),
                         [](const testing::TestParamInfo<ShownCase> &info) { return info.param.name; });

// A text put in as a literal caption shows exactly as it was.
class LiteralCaption : public testing::TestWithParam<const char *> {};

TEST_P(LiteralCaption, ShowsItself) {
    EXPECT_EQ(shownCaption(literalCaption(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, LiteralCaption, testing::Values("$5.00", "$5&00", "&&", "R&", ""));

} // namespace
