// Counting items up and down through the buttons: each row's count and cost,
// the order total, and New Order; on the recording platform.
#include "menu_table.h"
#include "recording_register.h"

#include "forms/button.h"
#include "forms/label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The menu's price as the money text shows it with US-English settings.
std::string dollars(int cents) {
    std::string whole = std::to_string(cents / 100);
    for (int at = int(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(size_t(at), ",");
    const int fraction = cents % 100;
    return "$" + whole + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string repeated(const std::string &text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

// Every count "0" and every money label the money text of zero.
void expectEmptyOrder(const RecordingRegister &r) {
    for (const MenuRow &row : menuRows) {
        EXPECT_EQ(r.text(row.countLabel), "0") << row.name;
        EXPECT_EQ(r.text(row.costLabel), "$0.00") << row.name;
    }
    EXPECT_EQ(r.text("lsubtotal"), "$0.00");
}

TEST(Tally, TheFirstViewShowsAnEmptyOrder) {
    RecordingRegister r;
    expectEmptyOrder(r);
    EXPECT_EQ(r.text("ltendered"), "");
    EXPECT_EQ(r.text("lchange"), "");
    // An empty text takes the room of one space.
    EXPECT_EQ(r.label("lchange")->Width(), RecordingPlatform::characterWidth);
    EXPECT_EQ(r.label("ltendered")->Width(), RecordingPlatform::characterWidth);
}

// Each row of the menu, in screen order: its plus button adds its price to
// its cost and the total, its minus button takes it off again.
TEST(Tally, EachRowCountsItsOwnItemAtItsPrice) {
    for (const MenuRow &row : menuRows) {
        SCOPED_TRACE(row.name);
        RecordingRegister r;
        r.click(std::string(row.plus) + " " + row.plus);
        EXPECT_EQ(r.text(row.countLabel), "2");
        EXPECT_EQ(r.text(row.costLabel), dollars(2 * row.priceInCents));
        EXPECT_EQ(r.text("lsubtotal"), dollars(2 * row.priceInCents));
        for (const MenuRow &other : menuRows) {
            if (&other == &row) continue;
            EXPECT_EQ(r.text(other.countLabel), "0") << other.name;
        }
        r.click(row.minus);
        EXPECT_EQ(r.text(row.countLabel), "1");
        EXPECT_EQ(r.text(row.costLabel), dollars(row.priceInCents));
        EXPECT_EQ(r.text("lsubtotal"), dollars(row.priceInCents));
    }
}

TEST(Tally, OneOfEachIsTheSumOfThePrices) {
    RecordingRegister r;
    int cents = 0;
    for (const MenuRow &row : menuRows) {
        r.click(row.plus);
        cents += row.priceInCents;
    }
    EXPECT_EQ(r.text("lsubtotal"), dollars(cents));
}

struct Presses {
    const char *what;
    std::string presses;
    const char *countLabel;
    const char *count;
    const char *costLabel;
    const char *cost;
    const char *total;
};

// clang-format off
const Presses pressRows[] = {
    {"three flies", "b b b", "lfliesnum", "3", "lfliescost", "$3.60", "$3.60"},
    {"minus at zero changes nothing", "f", "lburgernum", "0", "lburgercost", "$0.00", "$0.00"},
    {"minus takes one off", "a a f", "lburgernum", "1", "lburgercost", "$2.50", "$2.50"},
    {"removing burgers leaves flies alone", "b a f f", "lfliesnum", "1", "lfliescost", "$1.20", "$1.20"},
    {"one of each", "a b c d e", "ltunanum", "1", "ltunacost", "$1.35", "$8.65"},
    {"minus on one row only", "d e j", "ltunanum", "1", "ltunacost", "$1.35", "$1.35"},
    {"flies residue shows zero", "b g", "lfliesnum", "0", "lfliescost", "$0.00", "$0.00"},
    {"tuna residue shows zero", "d i", "ltunanum", "0", "ltunacost", "$0.00", "$0.00"},
    {"tripe residue shows zero", "c c c h h h", "ltripenum", "0", "ltripecost", "$0.00", "$0.00"},
    {"a full order groups its thousands", repeated("a b c d e ", 255), "ltunanum", "255", "ltunacost", "$344.25",
     "$2,205.75"},
};
// clang-format on

TEST(Tally, PressesUpdateTheirRow) {
    for (const Presses &p : pressRows) {
        SCOPED_TRACE(p.what);
        RecordingRegister r;
        r.click(p.presses);
        EXPECT_EQ(r.text(p.countLabel), p.count);
        EXPECT_EQ(r.text(p.costLabel), p.cost);
        EXPECT_EQ(r.text("lsubtotal"), p.total);
    }
}

// Chunder Burgers and Cockroach Clusters come back to exactly zero, the
// others to a residue the money text shows as zero.
TEST(Tally, AddingAndRemovingReturnsEveryRowToZero) {
    for (const int n : {1, 2, 7, 100, 255}) {
        for (const MenuRow &row : menuRows) {
            SCOPED_TRACE(std::string(row.name) + " x" + std::to_string(n));
            RecordingRegister r;
            for (int k = 0; k < n; ++k)
                r.form().onemore(r.button(row.plus));
            for (int k = 0; k < n; ++k)
                r.form().onemore(r.button(row.minus));
            expectEmptyOrder(r);
        }
    }
}

TEST(Tally, ACountStopsAt255) {
    RecordingRegister r;
    for (int k = 0; k < 255; ++k)
        r.form().onemore(r.button("b"));
    EXPECT_EQ(r.text("lfliesnum"), "255");
    EXPECT_EQ(r.text("lfliescost"), "$306.00");
    r.click("b b");
    EXPECT_EQ(r.text("lfliesnum"), "255");
    EXPECT_EQ(r.text("lfliescost"), "$306.00");
    EXPECT_EQ(r.text("lsubtotal"), "$306.00");
    r.click("g");
    EXPECT_EQ(r.text("lfliesnum"), "254");
    EXPECT_EQ(r.text("lfliescost"), "$304.80");
}

TEST(Tally, NewOrderClearsEverything) {
    RecordingRegister r;
    r.click("a b c d e e one two point five");
    EXPECT_EQ(r.text("ltendered"), "12.5");
    r.click("change");
    EXPECT_EQ(r.text("lchange"), "$2.35");
    r.click("new");
    expectEmptyOrder(r);
    EXPECT_EQ(r.text("ltendered"), "");
    EXPECT_EQ(r.text("lchange"), "");
    // The tally itself starts over, not only the labels.
    r.click("b");
    EXPECT_EQ(r.text("lfliesnum"), "1");
    EXPECT_EQ(r.text("lsubtotal"), "$1.20");
}

TEST(Tally, TheDisplayFollowsTheRegionalSettings) {
    RecordingRegister r;
    useGermanSettings();
    for (int k = 0; k < 255; ++k)
        r.form().onemore(r.button("c"));
    r.click("a");
    EXPECT_EQ(r.text("ltripecost"), "535,50 \u20ac");
    EXPECT_EQ(r.text("lsubtotal"), "538,00 \u20ac");
}

} // namespace
