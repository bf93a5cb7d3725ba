// What the framework keeps so that no platform keeps a copy of it
// (forms/peers.h): how far the controls reach, what an assistive client
// calls a button, a label's colour while it takes the form's, the colours a
// description may name or number, the modal state while a box is open, the
// input refused meanwhile, and the regional settings read once as the
// application object is made.
#include "form_fixture.h"
#include "forms/button.h"
#include "forms/form_description.h"
#include "forms/label.h"
#include "forms/modal_state.h"
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const controls = R"(
  object frame: TBevel
    Left = 32
    Top = 120
    Width = 200
    Height = 41
  end
  object total: TLabel
    Left = 240
    Top = 10
    Caption = '$'
  end
  object own: TLabel
    Left = 8
    Top = 10
    Caption = 'own'
    Color = clYellow
    ParentColor = False
  end
  object plus: TButton
    Left = 8
    Top = 40
    Width = 25
    Height = 25
    Caption = '&+'
    TabOrder = 0
  end
)";

class PeerDuties : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.load(controls, FormFixture::defaultPublished(), {"frame", "total", "own", "plus"});
    }
    TLabel *label(const char *name) { return fixture.control<TLabel>(name); }
    TButton *plus() { return fixture.control<TButton>("plus"); }
    long extentReports() const {
        const auto &log = fixture.platform->log;
        return std::count(log.begin(), log.end(), "form extent");
    }

    FormFixture fixture;
};

// The label "total" reaches furthest right (240 + 7), the bevel furthest
// down (120 + 41).
TEST_F(PeerDuties, TheFormKeepsHowFarItsControlsReach) {
    const TSize loaded = fixture.form->Extent();
    EXPECT_EQ(loaded, (TSize{247, 161}));
    const long before = extentReports();
    // Longer, the label reaches further; the peer is told once.
    label("total")->setCaption("$1,000.00");
    EXPECT_EQ(fixture.form->Extent(), (TSize{240 + 9 * RecordingPlatform::characterWidth, 161}));
    EXPECT_EQ(extentReports(), before + 1);
    // A change inside the extent tells nothing.
    label("own")->setCaption("owner");
    EXPECT_EQ(extentReports(), before + 1);
    // Short again, the extent comes back in.
    label("total")->setCaption("");
    EXPECT_EQ(fixture.form->Extent(), (TSize{240 + RecordingPlatform::characterWidth, 161}));
    EXPECT_EQ(extentReports(), before + 2);
    plus()->setBounds(8, 300, 25, 25);
    EXPECT_EQ(fixture.form->Extent(), (TSize{247, 325}));
}

TEST_F(PeerDuties, AButtonIsCalledByItsSpokenNameElseItsShownCaption) {
    EXPECT_EQ(plus()->SpokenText(), "+");
    plus()->setSpokenName("Add Chunder Burger");
    EXPECT_EQ(plus()->SpokenText(), "Add Chunder Burger");
    plus()->setCaption("&Plus && more");
    EXPECT_EQ(plus()->SpokenText(), "Add Chunder Burger");
    plus()->setSpokenName("");
    EXPECT_EQ(plus()->SpokenText(), "Plus & more");
}

// A label without a colour of its own takes the form's and follows it; one
// with its own keeps it.
TEST_F(PeerDuties, ALabelTakesTheFormsColourUnlessItHasItsOwn) {
    EXPECT_TRUE(label("total")->ParentColor());
    EXPECT_EQ(label("total")->Color(), fixture.form->Color());
    EXPECT_EQ(label("own")->Color(), clYellow);
    fixture.platform->log.clear();
    fixture.form->setColor(clRed);
    EXPECT_EQ(label("total")->Color(), clRed);
    EXPECT_EQ(label("own")->Color(), clYellow);
    const auto &log = fixture.platform->log;
    EXPECT_NE(std::find(log.begin(), log.end(), "label total color"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "label own color"), log.end());
    // A label made by code, outside any description, takes it too.
    TLabel made(fixture.form->site());
    EXPECT_EQ(made.Color(), clRed);
}

struct StoredColour {
    const char *what;
    const char *value;
    TColor color;
};

// clang-format off
const StoredColour storedColours[] = {
    {"a plain colour by name", "clTeal", 0x00808000},
    {"another", "clFuchsia", 0x00FF00FF},
    {"a desktop colour by name", "clHighlight", 0x8000000D},
    {"the desktop's info background", "clInfoBk", 0x80000018},
    {"a number", "8388608", 0x00800000},
    {"a number in hexadecimal", "$0000FF00", 0x0000FF00},
    {"a desktop colour as a signed number", "-2147483633", 0x8000000F},
    {"a desktop colour in hexadecimal", "$80000005", 0x80000005},
};
// clang-format on

TEST(DescriptionColours, NamedAndNumbered) {
    for (const StoredColour &c : storedColours) {
        SCOPED_TRACE(c.what);
        FormFixture fixture;
        fixture.load(std::string("  object shown: TLabel\n    Caption = 'x'\n    Color = ") + c.value +
                         "\n    ParentColor = False\n  end\n",
                     FormFixture::defaultPublished(), {"shown"});
        EXPECT_EQ(fixture.control<TLabel>("shown")->Color(), c.color);
    }
}

TEST(DescriptionColours, ANumberOutOfRangeIsRefused) {
    for (const char *value : {"4294967296", "-2147483649", "$100000000", "$"}) {
        SCOPED_TRACE(value);
        FormFixture fixture;
        EXPECT_THROW(fixture.load(std::string("  object shown: TLabel\n    Color = ") + value + "\n  end\n",
                                  FormFixture::defaultPublished(), {"shown"}),
                     EFormDescriptionError);
    }
}

// The framework holds the modal state while the platform shows a box, and
// refuses every press meanwhile, whichever way it comes.
TEST_F(PeerDuties, TheModalStateIsTheFrameworksWhileABoxIsOpen) {
    int clicks = 0;
    plus()->OnClick = [&](TObject *) { ++clicks; };
    plus()->SetFocus();
    fixture.platform->whileBoxOpen = [&](const RecordingPlatform::Box &) {
        FormInput::buttonPressed(*plus());
        EXPECT_TRUE(FormInput::keyDown(*fixture.form, TKey::enter, {}));
        EXPECT_TRUE(FormInput::characterTyped(*fixture.form, "+", {}));
    };
    ShowMessage("Please enter some funds!");
    fixture.application.ShowException(std::make_exception_ptr(std::runtime_error("broken")));
    ASSERT_EQ(fixture.platform->boxes.size(), 2u);
    EXPECT_TRUE(fixture.platform->boxes[0].modal);
    EXPECT_TRUE(fixture.platform->boxes[1].modal);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(modalBoxOpen());
    // Closed, the same presses act.
    FormInput::buttonPressed(*plus());
    FormInput::keyDown(*fixture.form, TKey::enter, {});
    FormInput::characterTyped(*fixture.form, "+", {});
    EXPECT_EQ(clicks, 3);
}

// Read once as the application object is made, before any form: the
// settings set before it are gone.
TEST(RegionalSettings, ReadAsTheApplicationObjectIsMade) {
    rtl::setCurrentRegionalSettings(rtl::RegionalSettings{"XX", 3, 15, "'", ";"});
    TApplication application(std::make_unique<RecordingPlatform>());
    EXPECT_EQ(rtl::currentRegionalSettings(), rtl::readRegionalSettings());
}

} // namespace
