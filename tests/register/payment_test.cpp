// Taking payment: the keypad builds the tendered text, Clear blanks it, and
// Serve shows the change or tells the clerk why it cannot; on the recording
// platform, whose boxes are noted.
#include "recording_register.h"

#include "forms/button.h"
#include "forms/label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds long keypad sequences for the table: repeated("nine ", 400) gives 400 names, each
// followed by a space that the register's word splitting skips.
std::string repeated(const std::string &text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

// Message-box texts for an empty or too small tender; both start with a letter rather than a
// quote, which is how the Serve test picks the message box for them.
const std::string noFunds = "Please enter some funds!";
const std::string shortFunds = "Please enter sufficient funds!";

// The error box's text for a tender that is no number.
std::string notANumber(const std::string &typed) {
    // Starts with a quote, which the Serve test reads as an error box; the typed text appears
    // whole, e.g. notANumber("1.2.3") for the keys "one point two point three".
    return "'" + typed + "' is not a valid floating point value.";
}

// One table row: what names the trace, order lists the item buttons pressed before the keypad
// keys, and an empty message means Serve must succeed with no box at all.
struct Serve {
    const char *what;
    std::string order;
    std::string keys;
    std::string change;  // expected change text, when Serve succeeds
    std::string message; // expected notice or error, when it does not
};

// clang-format off
const Serve serveRows[] = {
    {"empty tender, empty order", "", "", "", noFunds},
    {"empty tender", "a", "", "", noFunds},
    {"two burgers, exact", "a a", "five", "$0.00", ""},
    {"two burgers, twenty", "a a", "two zero", "$15.00", ""},
    {"two burgers, a cent short", "a a", "four point nine nine", "", shortFunds},
    {"roach, exact", "e e e", "four point five", "$0.00", ""},
    {"tuna, exact", "d", "one point three five", "$0.00", ""},
    {"tuna, trailing zero", "d", "one point three five zero", "$0.00", ""},
    {"tuna, a cent more", "d", "one point three six", "$0.01", ""},
    {"tuna, a cent less", "d", "one point three four", "", shortFunds},
    {"tuna, a fraction of a cent less", "d", "one point three four nine", "", shortFunds},
    {"two tuna, exact", "d d", "two point seven", "$0.00", ""},
    {"three flies, exact", "b b b", "three point six", "$0.00", ""},
    {"three flies, a cent less", "b b b", "three point five nine", "", shortFunds},
    {"four tripe, exact", "c c c c", "eight point four", "$0.00", ""},
    {"burger and flies, exact", "a b", "three point seven", "$0.00", ""},
    {"one of each, exact", "a b c d e", "eight point six five", "$0.00", ""},
    {"one of each, ten", "a b c d e", "one zero", "$1.35", ""},
    {"tuna added and removed, zero", "d i", "zero", "$0.00", ""},
    {"flies added and removed, zero", "b g", "zero", "$0.00", ""},
    {"point alone is zero", "", "point", "$0.00", ""},
    {"point alone on an order", "a", "point", "", shortFunds},
    {"five point", "", "five point", "$5.00", ""},
    {"point five", "", "point five", "$0.50", ""},
    {"leading zeros", "a", "zero zero three", "$0.50", ""},
    {"ten million", "", "one zero zero zero zero zero zero zero", "1E7", ""},
    {"just under ten million", "", "nine nine nine nine nine nine nine point four nine", "$9,999,999.00", ""},
    {"four hundred nines", "a", repeated("nine ", 400), "1E400", ""},
    {"one digit", "a", "seven", "$4.50", ""},
    {"trailing point on an order", "a", "nine point", "$6.50", ""},
    {"digits between points", "a", "one point two point three", "", notANumber("1.2.3")},
    {"a thousand points", "a", repeated("point ", 1000), "", notANumber(std::string(1000, '.'))},
};
// clang-format on

TEST(Payment, Serve) {
    // Each row gets a fresh register, so no box or change text carries over between rows.
    for (const Serve &s : serveRows) {
        SCOPED_TRACE(s.what);
        RecordingRegister r;
        // Order and keys go as one click string; when either is empty, the extra space is skipped,
        // so no empty button name is looked up.
        r.click(s.order + " " + s.keys);
        // Read before Serve so the checks below can compare against them afterwards.
        const std::string typed = r.text("ltendered");
        const std::string count = r.text("lburgernum");
        r.click("change");
        // Serve changes neither the tender nor the order.
        EXPECT_EQ(r.text("ltendered"), typed);
        EXPECT_EQ(r.text("lburgernum"), count);
        const auto &boxes = r.platform().boxes;
        if (s.message.empty()) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(r.text("lchange"), s.change);
            continue;
        }
        // ASSERT rather than EXPECT, so boxes[0] is never read when no box appeared.
        ASSERT_EQ(boxes.size(), 1u);
        // A conversion failure is the error box's, a notice the message box's.
        EXPECT_EQ(boxes[0].kind, s.message.front() == '\'' ? "error" : "message");
        EXPECT_EQ(boxes[0].text, s.message);
        EXPECT_EQ(boxes[0].caption, "cashreg");
        EXPECT_TRUE(boxes[0].owned);
        // On a fresh register, a failed Serve leaves the change label as it started: empty.
        EXPECT_EQ(r.text("lchange"), "");
    }
}

TEST(Payment, TheKeypadAppendsExactlyAsTyped) {
    RecordingRegister r;
    // Two points in a row and leading zeros are kept; nothing is checked or normalised until
    // Serve.
    r.click("zero zero seven point point one two three four five six eight nine");
    EXPECT_EQ(r.text("ltendered"), "007..12345689");
    // Label4 holds the currency sign, "$" under the US settings each register starts with.
    EXPECT_EQ(r.text("Label4"), "$");
}

TEST(Payment, TwoPointsFailWithTheConversionMessage) {
    for (const auto &[keys, typed] :
         {std::pair{"three point seven point zero", "3.7.0"}, {"point point", ".."}}) {
        SCOPED_TRACE(typed);
        RecordingRegister r;
        // A successful Serve first, 20 - 2.50 = 17.50, so that the wipe below has a change to
        // blank.
        r.click("a two zero change");
        EXPECT_EQ(r.text("lchange"), "$17.50");
        // The wipe empties both tender and change, so the empty change checked after the failure
        // comes from it; a failed Serve alone keeps the old change, as the next test shows.
        r.click(std::string("wipe ") + keys + " change");
        const auto &boxes = r.platform().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, "error");
        EXPECT_EQ(boxes[0].caption, "cashreg");
        EXPECT_EQ(boxes[0].text, notANumber(typed));
        EXPECT_EQ(r.text("ltendered"), typed);
        EXPECT_EQ(r.text("lchange"), "");
        // The order survives both the wipe and the failure: still one burger.
        EXPECT_EQ(r.text("lburgernum"), "1");
    }
}

TEST(Payment, AFailedServeKeepsThePreviousChange) {
    RecordingRegister r;
    r.click("five change");
    EXPECT_EQ(r.text("lchange"), "$5.00");
    // The point keys append to the served tender, giving "5.."; the change is not touched until
    // the next Serve.
    r.click("point point change");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_EQ(r.platform().boxes[0].text, notANumber("5.."));
    EXPECT_EQ(r.text("ltendered"), "5..");
    EXPECT_EQ(r.text("lchange"), "$5.00");
}

TEST(Payment, ClearAfterServeEmptiesBothAndKeepsTheOrder) {
    RecordingRegister r;
    r.click("a b two zero change");
    // Burger and flies make a subtotal of 3.70, and 20 - 3.70 = 16.30.
    EXPECT_EQ(r.text("lchange"), "$16.30");
    r.click("wipe");
    EXPECT_EQ(r.text("ltendered"), "");
    EXPECT_EQ(r.text("lchange"), "");
    EXPECT_EQ(r.text("lsubtotal"), "$3.70");
    EXPECT_EQ(r.text("lburgernum"), "1");
}

TEST(Payment, TypingAfterServeKeepsTheOldChange) {
    RecordingRegister r;
    r.click("a five change");
    EXPECT_EQ(r.text("lchange"), "$2.50");
    // The keypad appends to the tender left from the last Serve, so 5 then 5 gives 55; the change
    // waits for the next Serve, 55 - 2.50 = 52.50.
    r.click("five");
    EXPECT_EQ(r.text("ltendered"), "55");
    EXPECT_EQ(r.text("lchange"), "$2.50");
    r.click("change");
    EXPECT_EQ(r.text("lchange"), "$52.50");
}

TEST(Payment, ServeRepeatsAgainstTheCurrentTotal) {
    RecordingRegister r;
    r.click("a five change");
    EXPECT_EQ(r.text("lchange"), "$2.50");
    // A second burger makes the total 5.00, exactly the tender, so the change drops to 0.00; a
    // third makes it 7.50, and the tender falls short.
    r.click("a change");
    EXPECT_EQ(r.text("lchange"), "$0.00");
    r.click("a change");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_EQ(r.platform().boxes[0].text, shortFunds);
    // The failed Serve leaves the change from the last successful one.
    EXPECT_EQ(r.text("lchange"), "$0.00");
}

// The keypad has no limit; a tender typed for ever still reports, widens the
// controls' reach (a scroll bar's extent), clears, and leaves the order.
TEST(Payment, AHundredThousandCharacterTender) {
    // Two tenders of 100000 characters: all nines, which the test expects the conversion to
    // reject, and zeros ending in 7, which gives 7 - 2.50 = 4.50 in change.
    for (const auto &[typed, change] : {std::pair{std::string(100000, '9'), std::string()},
                                        {std::string(99999, '0') + "7", std::string("$4.50")}}) {
        SCOPED_TRACE(change.empty() ? "too large for the range" : "leading zeros");
        RecordingRegister r;
        r.click("a");
        // The form's width before the long tender, which the wipe must restore.
        const int reach = r.form().Extent().width;
        // What the keypad would have appended, all but the last key.
        r.label("ltendered")->setCaption(typed.substr(0, typed.size() - 1));
        // Only the last key goes through the keypad, so the keypad's own append, and the widening
        // it brings, run on the full long text.
        r.click(typed.back() == '9' ? "nine" : "seven");
        EXPECT_EQ(r.text("ltendered"), typed);
        // The reach is the tender label's left plus one recording-platform character width for
        // each character typed.
        EXPECT_EQ(r.form().Extent().width,
                  r.label("ltendered")->Left() + int(typed.size()) * RecordingPlatform::characterWidth);
        r.click("change");
        if (change.empty()) {
            ASSERT_EQ(r.platform().boxes.size(), 1u);
            EXPECT_EQ(r.platform().boxes[0].kind, "error");
            // Whole: shortening it to fit is the platform's box's work.
            EXPECT_EQ(r.platform().boxes[0].text, notANumber(typed));
            EXPECT_EQ(r.text("lchange"), "");
        } else {
            EXPECT_TRUE(r.platform().boxes.empty());
            EXPECT_EQ(r.text("lchange"), change);
        }
        EXPECT_EQ(r.text("ltendered"), typed);
        EXPECT_EQ(r.text("lburgernum"), "1");
        r.click("wipe");
        // Wiping shrinks the reach back; the burger's 2.50 subtotal stays.
        EXPECT_EQ(r.form().Extent().width, reach);
        EXPECT_EQ(r.text("lsubtotal"), "$2.50");
    }
}

TEST(Payment, ThePointKeyTypesTheRegionalSeparator) {
    RecordingRegister r;
    // Switched after the register is built; the keypad and the change text follow it from then on.
    useGermanSettings();
    r.click("d one point three five");
    // The point button's caption keeps its dot; only the character it types follows the settings.
    EXPECT_EQ(r.button("point")->Caption(), "&.");
    EXPECT_EQ(r.text("ltendered"), "1,35");
    r.click("change");
    EXPECT_EQ(r.text("lchange"), "0,00 \u20ac");
    r.click("wipe two change");
    // The wipe starts a new tender of 2, giving 2 - 1.35 = 0.65 in the German format.
    EXPECT_EQ(r.text("lchange"), "0,65 \u20ac");
}

} // namespace
