// Working the register from the keyboard on the recording platform: the
// framework's focus order, the keys that press the focused button, and typed
// characters that press keypad buttons, from the keyboard table the Qt test
// shares (tests/support/keyboard_cases.h).
#include "keyboard_cases.h"
#include "recording_register.h"

#include "forms/button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The order every row starts from.
void startOrder(RecordingRegister &r) {
    keyboard_cases::makeStartOrder(r);
    ASSERT_EQ(r.text("ltendered"), keyboard_cases::startTendered);
    ASSERT_EQ(r.text("lchange"), keyboard_cases::startChange);
    ASSERT_EQ(r.text("lburgernum"), keyboard_cases::startBurgers);
    ASSERT_EQ(r.focused(), "a");
}

TEST(Keys, TheKeyboardTable) {
    for (const keyboard_cases::KeyCase &k : keyboard_cases::keys) {
        SCOPED_TRACE(k.what);
        RecordingRegister r;
        startOrder(r);
        if (*k.start) {
            r.click(k.start);
            EXPECT_EQ(r.focused(), k.start);
        }
        r.type(k.keys);
        EXPECT_EQ(r.focused(), k.focus);
        EXPECT_EQ(r.text("ltendered"), k.tendered);
        EXPECT_EQ(r.text("lburgernum"), k.burgers);
        // No key served, cleared or ended anything.
        EXPECT_EQ(r.text("lchange"), keyboard_cases::startChange);
        EXPECT_TRUE(r.platform().boxes.empty());
        EXPECT_FALSE(r.ended());
    }
}

TEST(Keys, TheDecimalSeparatorPressesThePointKey) {
    for (const keyboard_cases::SeparatorCase &s : keyboard_cases::separators) {
        SCOPED_TRACE(s.what);
        RecordingRegister r;
        startOrder(r);
        const std::string settings = s.settings;
        if (settings == "de") useGermanSettings();
        if (settings == "arabic") useArabicSeparators();
        r.type(s.keys);
        EXPECT_EQ(r.text("ltendered"), s.tendered);
        EXPECT_EQ(r.focused(), "a");
        EXPECT_EQ(r.text("lchange"), keyboard_cases::startChange);
    }
}

// A press by a key fails as a mouse click does: the error box, and the key
// has no further effect.
TEST(Keys, AKeyedClickFailsLikeAMouseClick) {
    RecordingRegister r;
    r.type(". .");
    for (int k = 0; k < 24; ++k)
        r.type("Tab");
    EXPECT_EQ(r.focused(), "change");
    r.type("Enter");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_EQ(r.platform().boxes[0].kind, "error");
    EXPECT_EQ(r.platform().boxes[0].text, "'..' is not a valid floating point value.");
    EXPECT_EQ(r.text("ltendered"), "..");
    EXPECT_EQ(r.focused(), "change");
}

// Right after start-up, Enter adds one Chunder Burger: the focus is on the
// first plus button.
TEST(Keys, EnterAtStartAddsABurger) {
    RecordingRegister r;
    r.type("Enter");
    EXPECT_EQ(r.text("lburgernum"), "1");
    EXPECT_EQ(r.text("lsubtotal"), "$2.50");
}

} // namespace
