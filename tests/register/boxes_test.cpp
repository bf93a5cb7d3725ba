// The register's two boxes as the framework shows them, on the recording
// platform: the notice and the error box with the application's title as
// their caption, reporting to the register window, and a register that takes
// no press of any kind while one is open.
#include "recording_register.h"

#include "forms/button.h"
#include "forms/modal_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Opened {
    const char *what;
    const char *presses;
    const char *kind;
    const char *text;
};

// clang-format off
const Opened opened[] = {
    {"no funds", "change", "message", "Please enter some funds!"},
    {"no funds on an order", "a change", "message", "Please enter some funds!"},
    {"insufficient funds", "a one change", "message", "Please enter sufficient funds!"},
    {"no number", "a point point change", "error", "'..' is not a valid floating point value."},
};
// clang-format on

TEST(Boxes, EachPressOpensOneBoxWithTheTitleAsCaption) {
    for (const Opened &o : opened) {
        SCOPED_TRACE(o.what);
        RecordingRegister r;
        r.click(o.presses);
        const auto &boxes = r.platform().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, o.kind);
        EXPECT_EQ(boxes[0].text, o.text);
        EXPECT_EQ(boxes[0].caption, "cashreg");
        // It reports to the register window, which is shown.
        EXPECT_TRUE(boxes[0].owned);
        EXPECT_TRUE(boxes[0].modal);
    }
}

// While a box is open, every press is refused, whichever way it comes: a
// click, Enter on the focused button, a typed accelerator; nothing changes,
// no second box opens, and Exit does not end the program. Once it has
// closed, the same press acts.
TEST(Boxes, NoPressGetsThroughWhileABoxIsOpen) {
    for (const char *presses : {"a change", "a point point change"}) {
        SCOPED_TRACE(presses);
        RecordingRegister r;
        r.click("d");
        bool looked = false;
        r.platform().whileBoxOpen = [&](const RecordingPlatform::Box &) {
            looked = true;
            EXPECT_TRUE(modalBoxOpen());
            for (const char *name : {"a", "b", "five", "change", "wipe", "new", "done"})
                r.click(name);
            r.type("Enter Space 5 Tab");
        };
        r.click(presses);
        EXPECT_TRUE(looked);
        EXPECT_EQ(r.platform().boxes.size(), 1u);
        EXPECT_FALSE(r.ended());
        EXPECT_EQ(r.text("lburgernum"), "1");
        EXPECT_EQ(r.text("lfliesnum"), "0");
        EXPECT_EQ(r.text("ltunanum"), "1");
        EXPECT_EQ(r.text("lsubtotal"), "$3.85");
        EXPECT_EQ(r.text("ltendered"), std::string(presses).find("point") == std::string::npos ? "" : "..");
        EXPECT_EQ(r.text("lchange"), "");
        EXPECT_FALSE(modalBoxOpen());
        r.platform().whileBoxOpen = nullptr;
        r.click("a");
        EXPECT_EQ(r.text("lburgernum"), "2");
    }
}

// A box over a window that is not shown reports to the active window.
TEST(Boxes, ABoxWithNoWindowShownHasNoOwner) {
    RecordingRegister r;
    r.platform().formShowing = false;
    r.click("change");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_FALSE(r.platform().boxes[0].owned);
}

} // namespace
