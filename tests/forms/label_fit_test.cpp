// A label takes its text's size in its own font, keeps its left and top
// edges, and, read from a description, is measured only once it is loaded.
#include "form_fixture.h"
#include "forms/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int w = RecordingPlatform::characterWidth;

const char *const oneLabel = R"(
  object total: TLabel
    Left = 40
    Top = 50
    Width = 999
    Height = 999
    Caption = '$0.00'
    Font.Height = -17
    ParentFont = False
  end
)";

class LabelFit : public ::testing::Test {
protected:
    void SetUp() override {
        // At the description's own resolution and text height nothing is
        // rescaled.
        fixture.platform->displayPixelsPerInch = 120;
        fixture.load(oneLabel, FormFixture::defaultPublished(), {"total"});
        label = dynamic_cast<TLabel *>(fixture.form->Controls().front().get());
        ASSERT_NE(label, nullptr);
    }
    long measurements() const {
        return std::count(fixture.platform->log.begin(), fixture.platform->log.end(), "label total measured");
    }

    FormFixture fixture;
    TLabel *label = nullptr;
};

TEST_F(LabelFit, TakesItsTextsSizeNotTheStoredOne) {
    EXPECT_EQ(label->BoundsRect(), (TRect{40, 50, 5 * w, 17 + RecordingPlatform::leading}));
    EXPECT_EQ(label->ShownCaption(), "$0.00");
}

// Read with all its properties and scaled, the label was measured once, and
// its first caption told no assistive client.
TEST_F(LabelFit, MeasuredOnceWhenRead) {
    EXPECT_EQ(measurements(), 1);
    const auto &log = fixture.platform->log;
    const auto told = [](const std::string &line) { return line.ends_with(" told"); };
    EXPECT_EQ(std::find_if(log.begin(), log.end(), told), log.end());
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string &line) { return line.ends_with("caption $0.00"); }),
              log.end());
}

struct CaptionCase {
    const char *what;
    const char *caption;
    const char *shown;
    int characters;
};

// clang-format off
const CaptionCase captions[] = {
    {"an empty text takes the room of one space", "", "", 1},
    {"an accelerator mark is not shown", "&7", "7", 1},
    {"a doubled mark shows one", "A&&B", "A&B", 3},
    {"a character of two bytes is one wide", "12,50\xE2\x82\xAC", "12,50\xE2\x82\xAC", 6},
};
// clang-format on

TEST_F(LabelFit, CaptionsShownAndMeasured) {
    for (const CaptionCase &c : captions) {
        SCOPED_TRACE(c.what);
        label->setCaption(c.caption);
        EXPECT_EQ(label->Caption(), c.caption);
        EXPECT_EQ(label->ShownCaption(), c.shown);
        EXPECT_EQ(label->Width(), c.characters * w);
        EXPECT_EQ(label->Left(), 40);
        EXPECT_EQ(label->Top(), 50);
        EXPECT_EQ(fixture.platform->log.back(), std::string("label total caption ") + c.caption + " told");
    }
}

TEST_F(LabelFit, TheSameTextAgainChangesNothing) {
    const size_t before = fixture.platform->log.size();
    label->setCaption("$0.00");
    EXPECT_EQ(fixture.platform->log.size(), before);
}

// setLeft moves the label without changing where its bounds placed it.
TEST_F(LabelFit, MovedSidewaysKeepsItsBoundsLeft) {
    label->setLeft(12);
    EXPECT_EQ(label->Left(), 12);
    EXPECT_EQ(label->BoundsLeft(), 40);
    EXPECT_EQ(label->Width(), 5 * w);
    label->setBounds(60, 70, 1, 1);
    EXPECT_EQ(label->BoundsRect(), (TRect{60, 70, 5 * w, 17 + RecordingPlatform::leading}));
    EXPECT_EQ(label->BoundsLeft(), 60);
}

TEST_F(LabelFit, ANewFontIsMeasured) {
    TFont font = label->Font();
    font.height = -30;
    label->setFont(font);
    EXPECT_EQ(label->Height(), 30 + RecordingPlatform::leading);
}

} // namespace
