// How a box's text fits the screen: lines broken after words or inside a
// word too wide, and an error message the screen cannot hold shortened in
// its quoted part. Text here is 10 pixels a character, however many bytes
// the character takes.
#include "forms/box_text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int characters(std::string_view text) {
    return int(std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int measure(std::string_view text) {
    return 10 * characters(text);
}

struct WrapCase {
    const char *name;
    const char *text;
    int width;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase &c, std::ostream *os) {
    *os << c.name;
}

class WrappedLines : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappedLines, BreakAfterWordsOrInsideTooWideOnes) {
    const WrapCase &c = GetParam();
    EXPECT_EQ(wrappedLines(c.text, c.width, measure), c.lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedLines,
    testing::Values(
        WrapCase{"Empty", "", 100, {""}},
        WrapCase{"OneLine", "'3.7.0' is not valid.", 1000, {"'3.7.0' is not valid."}},
        WrapCase{"ExactlyTheWidth", "aa bb", 50, {"aa bb"}},
        // The space that ends a line stays on it, so that the lines make the
        // text again.
        WrapCase{"AfterWords", "aa bb cc", 50, {"aa bb ", "cc"}},
        WrapCase{"SpacesEndingALineDoNotCount", "aaaa   bb", 40, {"aaaa   ", "bb"}},
        WrapCase{"InsideAWordTooWide", "1234567", 30, {"123", "456", "7"}},
        WrapCase{"TooWideAfterAShortWord", "ab 1234567 cd", 30, {"ab ", "123", "456", "7 ", "cd"}},
        WrapCase{"LineBreaksKept", "ab\ncd", 100, {"ab", "cd"}},
        WrapCase{"NoRoomAtAll", "abc", 0, {"a", "b", "c"}},
        WrapCase{"WholeCharacters", "\u20ac\u20ac\u20ac\u20ac\u20ac", 20, {"\u20ac\u20ac", "\u20ac\u20ac", "\u20ac"}}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

const std::string ending = "' is not a valid floating point value.";
const std::string ellipsis = "\u2026";

TEST(ShortenedToFit, AMessageThatFitsStaysWhole) {
    const std::string message = "'" + std::string(300, '9') + ending;
    EXPECT_EQ(shortenedToFit(message, [](const std::string &) { return true; }), message);
}

// What fits here is at most 500 characters in all.
bool fitsIn500(const std::string &text) {
    return characters(text) <= 500;
}

TEST(ShortenedToFit, TheQuotedPartGivesWayInItsMiddle) {
    const std::string digits = std::string(3000, '1') + std::string(3000, '2');
    const std::string shown = shortenedToFit("'" + digits + ending, fitsIn500);
    EXPECT_EQ(characters(shown), 500);
    const std::size_t cut = shown.find(ellipsis);
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(shown.substr(0, cut), "'" + std::string(cut - 1, '1'));
    const std::string after = shown.substr(cut + ellipsis.size());
    EXPECT_EQ(after, std::string(after.size() - ending.size(), '2') + ending);
    // Half from each end of the quoted part.
    EXPECT_LE(int(after.size() - ending.size()) - int(cut - 1), 1);
}

TEST(ShortenedToFit, WithoutQuotesAllOfItMayGiveWay) {
    const std::string shown = shortenedToFit(std::string(2000, 'x') + "!", fitsIn500);
    EXPECT_EQ(characters(shown), 500);
    EXPECT_EQ(shown.front(), 'x');
    EXPECT_EQ(shown.back(), '!');
}

TEST(ShortenedToFit, CutsOnlyBetweenCharacters) {
    std::string euros;
    for (int i = 0; i < 2000; ++i)
        euros += "\u20ac";
    bool wellFormed = true;
    const std::string shown = shortenedToFit("'" + euros + ending, [&](const std::string &text) {
        // Every character is three bytes but the ASCII ones around them.
        for (std::size_t at = 0; at < text.size();)
            if (text.compare(at, 3, "\u20ac") == 0 || text.compare(at, 3, ellipsis) == 0)
                at += 3;
            else if (static_cast<unsigned char>(text[at]) < 0x80)
                ++at;
            else
                return wellFormed = false;
        return fitsIn500(text);
    });
    EXPECT_TRUE(wellFormed);
    EXPECT_EQ(characters(shown), 500);
}

TEST(ShortenedToFit, AVeryLongMessageIsNeverMeasuredWhole) {
    const std::string message = "'" + std::string(100000, '9') + ending;
    std::size_t longest = 0;
    shortenedToFit(message, [&](const std::string &text) {
        longest = std::max(longest, text.size());
        return fitsIn500(text);
    });
    EXPECT_LT(longest, 1100u);
}

} // namespace
