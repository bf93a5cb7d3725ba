// A handler's failure on the recording platform: whatever a handler throws
// is reported in the error box with the application's title as caption, the
// handler is abandoned where it failed, and the register takes presses again.
#include "recording_register.h"

#include "forms/button.h"
#include "forms/dispatch.h"
#include "forms/label.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace {

struct Failure {
    const char *what;
    void (*raise)(RecordingRegister &r);
    const char *shown;
};

// clang-format off
const Failure failures[] = {
    {"an item press from a label", [](RecordingRegister &r) { r.form().onemore(r.label("Label7")); },
     "Invalid class typecast."},
    {"a keypad press from a label", [](RecordingRegister &r) { r.form().numpad(r.label("Label4")); },
     "Invalid class typecast."},
    {"a conversion error", [](RecordingRegister &) { throw rtl::EConvertError("'x' is not a valid floating point value"); },
     "'x' is not a valid floating point value."},
    {"out of memory", [](RecordingRegister &) { throw std::bad_alloc(); }, "std::bad_alloc."},
    {"a standard exception", [](RecordingRegister &) { throw std::runtime_error("broken!"); }, "broken!"},
    {"a throw of no known kind", [](RecordingRegister &) { throw 42; }, "An exception of an unknown kind was raised."},
};
// clang-format on

TEST(Errors, AHandlersFailureIsReportedAndTheRegisterGoesOn) {
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.what);
        RecordingRegister r;
        r.click("a");
        dispatchEvent([&] { f.raise(r); });
        const auto &boxes = r.platform().boxes;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, "error");
        EXPECT_EQ(boxes[0].caption, "cashreg");
        EXPECT_EQ(boxes[0].text, f.shown);
        // Nothing of what the handler would have done happened.
        EXPECT_EQ(r.text("lburgernum"), "1");
        EXPECT_EQ(r.text("ltendered"), "");
        r.click("a");
        EXPECT_EQ(r.text("lburgernum"), "2");
    }
}

// Serve's conversion failure comes from a press like any other: what Serve
// had done before it failed stays, and the change shown stays.
TEST(Errors, ServesFailureLeavesEverythingAsItWas) {
    RecordingRegister r;
    r.click("a five change");
    EXPECT_EQ(r.text("lchange"), "$2.50");
    r.click("point point change");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_EQ(r.platform().boxes[0].text, "'5..' is not a valid floating point value.");
    EXPECT_EQ(r.text("lchange"), "$2.50");
    EXPECT_EQ(r.text("ltendered"), "5..");
    EXPECT_EQ(r.text("lsubtotal"), "$2.50");
}

// The title is the program file's name by the title rule.
TEST(Errors, TheBoxesCaptionIsTheApplicationsTitle) {
    RecordingRegister r;
    EXPECT_EQ(Application->Title(), "cashreg");
    r.click("change");
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    EXPECT_EQ(r.platform().boxes[0].caption, Application->Title());
}

} // namespace
