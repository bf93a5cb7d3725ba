// The application object on a platform: its title from the program file,
// the first form created as the main form, closing it ending the loop, and
// exceptions that escape a handler reported in the error box.
#include "form_fixture.h"
#include "forms/dispatch.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ApplicationObject, TitleFromTheProgramFile) {
    auto platform = std::make_unique<RecordingPlatform>();
    platform->programPath = "/opt/Shop/CASHREG.Old.exe";
    TApplication application(std::move(platform));
    EXPECT_EQ(application.Title(), "Cashreg");
}

TEST(ApplicationObject, ClosingTheMainFormEndsTheLoop) {
    FormFixture fixture;
    fixture.load("");
    TestForm *second = nullptr;
    fixture.application.CreateForm(second);
    EXPECT_EQ(fixture.application.MainForm(), fixture.form);
    second->Close();
    EXPECT_EQ(fixture.platform->quits, 0);
    fixture.form->Close();
    EXPECT_EQ(fixture.platform->quits, 1);
}

struct Escaped {
    const char *what;
    void (*raise)();
    const char *text; // nullptr: no box
};

// clang-format off
const Escaped escaped[] = {
    {"the run-time layer's message gains its full stop",
     [] { throw rtl::EConvertError("'3.7.0' is not a valid floating point value"); },
     "'3.7.0' is not a valid floating point value."},
    {"a standard exception's text", [] { throw std::runtime_error("out of paper"); }, "out of paper."},
    {"a message ending in a full stop keeps it", [] { throw std::runtime_error("Stop."); }, "Stop."},
    {"an exception of no known kind", [] { throw 42; }, "An exception of an unknown kind was raised."},
    {"the silent kind shows nothing", [] { throw rtl::EAbort(""); }, nullptr},
};
// clang-format on

TEST(ApplicationObject, EscapedExceptionsAreReported) {
    for (const Escaped &e : escaped) {
        SCOPED_TRACE(e.what);
        FormFixture fixture;
        fixture.load("");
        dispatchEvent(e.raise);
        if (!e.text) {
            EXPECT_TRUE(fixture.platform->boxes.empty());
            continue;
        }
        ASSERT_EQ(fixture.platform->boxes.size(), 1u);
        const RecordingPlatform::Box &box = fixture.platform->boxes[0];
        EXPECT_EQ(box.kind, "error");
        EXPECT_EQ(box.caption, "cashreg");
        EXPECT_EQ(box.text, e.text);
        EXPECT_TRUE(box.owned);
    }
}

// A box reports to the main form while it is shown, and to the active
// window otherwise.
TEST(ApplicationObject, BoxesBelongToTheShownMainForm) {
    FormFixture fixture;
    fixture.load("");
    ShowMessage("Please enter some funds!");
    fixture.platform->formShowing = false;
    ShowMessage("again");
    ASSERT_EQ(fixture.platform->boxes.size(), 2u);
    EXPECT_EQ(fixture.platform->boxes[0].kind, "message");
    EXPECT_EQ(fixture.platform->boxes[0].text, "Please enter some funds!");
    EXPECT_TRUE(fixture.platform->boxes[0].owned);
    EXPECT_FALSE(fixture.platform->boxes[1].owned);
}

} // namespace
