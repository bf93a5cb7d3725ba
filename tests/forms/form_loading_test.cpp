// A form read from its description: the form's own properties, each control
// at its place, the layout scaled to the display by the scaling rule, the
// final fonts given once it is scaled, the peer told it is loaded, and the
// creation event run last.
#include "form_fixture.h"
#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form_description.h"
#include "forms/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const char *const controls = R"(
  object frame: TBevel
    Left = 32
    Top = 120
    Width = 489
    Height = 41
  end
  object count: TLabel
    Left = 80
    Top = 128
    Caption = '0'
    Font.Height = -17
    ParentFont = False
  end
  object plus: TButton
    Left = 400
    Top = 128
    Width = 33
    Height = 25
    Caption = '+'
    TabOrder = 0
  end
)";

template <class Control> Control *find(const TForm &form, const std::string &name) {
    for (const auto &c : form.Controls())
        if (c->Name() == name) return dynamic_cast<Control *>(c.get());
    return nullptr;
}

constexpr std::initializer_list<const char *> fields = {"frame", "count", "plus"};

TEST(FormLoading, AtTheDesignedDisplayNothingMoves) {
    FormFixture fixture;
    fixture.platform->displayPixelsPerInch = 120;
    fixture.load(controls, FormFixture::defaultPublished(), fields);
    const TForm &form = *fixture.form;
    EXPECT_EQ(form.Name(), "TestForm");
    EXPECT_EQ(form.DesignBounds(), (TRect{10, 20, 300, 200}));
    EXPECT_EQ(find<TBevel>(form, "frame")->BoundsRect(), (TRect{32, 120, 489, 41}));
    EXPECT_EQ(find<TButton>(form, "plus")->BoundsRect(), (TRect{400, 128, 33, 25}));
    EXPECT_EQ(find<TLabel>(form, "count")->Left(), 80);
    // The button takes the form's font.
    EXPECT_EQ(find<TButton>(form, "plus")->Font().height, -13);
}

struct DisplayCase {
    const char *what;
    int pixelsPerInch;
    int formFontHeight; // after following the display
    TRect bevel;
    int labelFontHeight;
};

// The form's font height follows the display's pixels per inch; with the
// recording platform's measure, H = |height| + 3 against the stored 16.
// clang-format off
const DisplayCase displays[] = {
    // -13 * 96 / 120 = -10.4 -> -10; H = 13, D = 16.
    // The label's -17 at 96 is 13 points, 11 once scaled, -15 again.
    {"96 pixels per inch", 96, -10, {26, 98, 397, 33}, -15},
    // -13 * 144 / 120 = -15.6 -> -16; H = 19. The label: 9 points, 11, -22.
    {"144 pixels per inch", 144, -16, {38, 143, 581, 48}, -22},
};
// clang-format on

TEST(FormLoading, ScaledToTheDisplay) {
    for (const DisplayCase &d : displays) {
        SCOPED_TRACE(d.what);
        FormFixture fixture;
        fixture.platform->displayPixelsPerInch = d.pixelsPerInch;
        fixture.load(controls, FormFixture::defaultPublished(), fields);
        const TForm &form = *fixture.form;
        EXPECT_EQ(form.Font().height, d.formFontHeight);
        EXPECT_EQ(find<TBevel>(form, "frame")->BoundsRect(), d.bevel);
        EXPECT_EQ(find<TLabel>(form, "count")->Font().height, d.labelFontHeight);
        EXPECT_EQ(find<TButton>(form, "plus")->Font().height, d.formFontHeight);
        // The window's own place and size stay.
        EXPECT_EQ(form.DesignBounds(), (TRect{10, 20, 300, 200}));
    }
}

// A display that measures nothing (no fonts at all) keeps the layout as
// designed, rather than shrinking every control to nothing.
TEST(FormLoading, NothingMeasuredKeepsTheDesign) {
    for (const int pixelsPerInch : {96, 120, 144}) {
        SCOPED_TRACE(pixelsPerInch);
        FormFixture fixture;
        fixture.platform->displayPixelsPerInch = pixelsPerInch;
        fixture.platform->zeroHeight = 0;
        fixture.load(controls, FormFixture::defaultPublished(), fields);
        const TForm &form = *fixture.form;
        EXPECT_EQ(find<TBevel>(form, "frame")->BoundsRect(), (TRect{32, 120, 489, 41}));
        EXPECT_EQ(find<TButton>(form, "plus")->BoundsRect(), (TRect{400, 128, 33, 25}));
        EXPECT_EQ(find<TLabel>(form, "count")->Left(), 80);
        EXPECT_EQ(find<TLabel>(form, "count")->Font().height, -17);
    }
}

// The peer hears of the load once every control has its final font, and
// the creation event runs after that.
TEST(FormLoading, LoadedThenCreated) {
    FormFixture fixture;
    TPublished p = FormFixture::defaultPublished();
    p.methods.emplace_back("created", [&](TObject *) { fixture.platform->log.push_back("created"); });
    fixture.load("  OnCreate = created\n" + std::string(controls), p, fields);
    const auto &log = fixture.platform->log;
    const auto loaded = std::find(log.begin(), log.end(), "form loaded");
    ASSERT_NE(loaded, log.end());
    EXPECT_EQ(log.back(), "created");
    EXPECT_LT(std::find(log.begin(), log.end(), "button plus font"), loaded);
}

TEST(FormLoading, AMissingResourceIsRefused) {
    FormFixture fixture;
    fixture.application.CreateForm(fixture.form);
    EXPECT_THROW(fixture.form->loadDescription("TNONE", FormFixture::defaultPublished()),
                 EFormDescriptionError);
    fixture.platform->resources["TTEST"] = FormFixture::formHeader + "end\n";
    EXPECT_NO_THROW(fixture.form->loadDescription("TTEST", FormFixture::defaultPublished()));
}

} // namespace
