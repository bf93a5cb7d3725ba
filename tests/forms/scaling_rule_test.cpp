// The scaling rule on its own: v * m / d rounded with halves away from
// zero, rectangles rescaled by their edges, and label fonts through their
// size in points.
#include "forms/scaling_rule.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char *name;
    int v, m, d, result;
};

// clang-format off
const ScaleCase scaleCases[] = {
    {"FormFontAt96", -13, 96, 120, -10},
    {"FormFontAt144", -13, 144, 120, -16},
    {"HalfUp", 5, 1, 2, 3},
    {"NegativeHalf", -5, 1, 2, -3},
    {"BelowHalf", 7, 1, 3, 2},
    {"RowTopAtThirteenSixteenths", 120, 13, 16, 98},
    {"Exact", 32, 13, 16, 26},
};
// clang-format on

class Scale : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, RoundsHalvesAwayFromZero) {
    const ScaleCase &c = GetParam();
    EXPECT_EQ(scale(c.v, c.m, c.d), c.result);
}

INSTANTIATE_TEST_SUITE_P(Rule, Scale, testing::ValuesIn(scaleCases),
                         [](const testing::TestParamInfo<ScaleCase> &info) { return info.param.name; });

// A zero measuring 13 pixels against the design's 16, at 96 pixels per inch.
TEST(ScalingRule, EdgesAndFontsAtThirteenSixteenths) {
    EXPECT_EQ(scaleEdges({32, 120, 489, 41}, 13, 16), (TRect{26, 98, 397, 33}));
    EXPECT_EQ(scaleEdges({40, 128, 25, 25}, 13, 16), (TRect{33, 104, 20, 20}));
    EXPECT_EQ(scaleFontHeight(-17, 13, 16, 96), -15);
    EXPECT_EQ(scaleFontHeight(-17, 16, 16, 120), -17);
}

} // namespace
