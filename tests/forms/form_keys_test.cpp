// The dialog keys of a form: Tab and the arrows move the focus in tab order,
// round the end; Enter presses the focused button; a typed character
// presses the button whose accelerator it is, unless Ctrl is held or it is
// Alt+Space; the dialog-character hook sees a character first.
#include "form_fixture.h"
#include "forms/button.h"
#include "forms/modal_state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Three buttons whose tab order differs from their description order, one
// that is neither visible nor enabled, and one that says it cancels, as the
// button Escape would press if any.
const char *const buttons = R"(
  object one: TButton
    Caption = '&1'
    TabOrder = 2
    OnClick = pressed
  end
  object two: TButton
    Caption = '&Two'
    TabOrder = 0
    OnClick = pressed
  end
  object three: TButton
    Caption = '&3'
    TabOrder = 1
    OnClick = pressed
  end
  object hidden: TButton
    Caption = '&4'
    TabOrder = 3
    OnClick = pressed
  end
  object second: TButton
    Caption = 'second &1'
    TabOrder = 4
    OnClick = pressed
  end
  object cancel: TButton
    Caption = 'Cancel'
    TabOrder = 5
    OnClick = pressed
  end
)";

class FormKeys : public ::testing::Test {
protected:
    void SetUp() override {
        TPublished p = FormFixture::defaultPublished();
        p.methods.emplace_back("pressed", [this](TObject *sender) {
            presses.push_back(static_cast<TButton *>(sender)->Name());
        });
        fixture.load(buttons, p, {"one", "two", "three", "hidden", "second", "cancel"});
        button("hidden")->Visible = button("hidden")->Enabled = false;
    }
    TButton *button(const std::string &name) const { return fixture.control<TButton>(name); }
    std::string focused() const {
        const TButton *active = fixture.form->ActiveControl();
        return active ? active->Name() : "none";
    }

    FormFixture fixture;
    std::vector<std::string> presses;
};

struct FocusMove {
    const char *what;
    const char *from;
    TKey key;
    TShiftState shift;
    const char *to;
    bool used;
};

// clang-format off
const FocusMove focusMoves[] = {
    {"Tab follows the tab order, not the description's", "two", TKey::tab, {}, "three", true},
    {"Tab goes round the end, past a hidden button", "cancel", TKey::tab, {}, "two", true},
    {"Shift+Tab goes back", "three", TKey::tab, {true, false, false}, "two", true},
    {"Shift+Tab goes round the start", "two", TKey::tab, {true, false, false}, "cancel", true},
    {"Tab with none focused takes the first", "none", TKey::tab, {}, "two", true},
    {"Shift+Tab with none focused takes the last", "none", TKey::tab, {true, false, false}, "cancel", true},
    {"Ctrl+Tab is not the form's", "two", TKey::tab, {false, true, false}, "two", false},
    {"Right is Tab", "three", TKey::right, {}, "one", true},
    {"Down is Tab", "one", TKey::down, {}, "second", true},
    {"Left is Shift+Tab", "one", TKey::left, {}, "three", true},
    {"Up is Shift+Tab", "two", TKey::up, {}, "cancel", true},
    {"Alt with an arrow moves nothing", "two", TKey::right, {false, false, true}, "two", true},
    {"An arrow with none focused moves nothing", "none", TKey::down, {}, "none", false},
    {"Escape is taken and presses nothing, Cancel neither", "three", TKey::escape, {}, "three", true},
    {"Escape on the Cancel button presses nothing", "cancel", TKey::escape, {}, "cancel", true},
};
// clang-format on

TEST_F(FormKeys, FocusMoves) {
    for (const FocusMove &m : focusMoves) {
        SCOPED_TRACE(m.what);
        fixture.platform->focus = button(m.from);
        EXPECT_EQ(FormInput::keyDown(*fixture.form, m.key, m.shift), m.used);
        EXPECT_EQ(focused(), m.to);
        EXPECT_TRUE(presses.empty());
    }
}

TEST_F(FormKeys, EnterPressesTheFocusedButtonOnlyWithoutModifiers) {
    fixture.platform->focus = button("three");
    EXPECT_TRUE(FormInput::keyDown(*fixture.form, TKey::enter, {}));
    EXPECT_EQ(presses, std::vector<std::string>{"three"});
    for (const TShiftState shift :
         {TShiftState{true, false, false}, TShiftState{false, true, false}, TShiftState{false, false, true}})
        EXPECT_TRUE(FormInput::keyDown(*fixture.form, TKey::enter, shift));
    EXPECT_EQ(presses.size(), 1u);
    fixture.platform->focus = nullptr;
    EXPECT_FALSE(FormInput::keyDown(*fixture.form, TKey::enter, {}));
    EXPECT_EQ(presses.size(), 1u);
}

struct TypedCharacter {
    const char *what;
    const char *character;
    TShiftState shift;
    const char *pressed; // "" for none
};

// clang-format off
const TypedCharacter typedCharacters[] = {
    {"a digit presses its button", "1", {}, "one"},
    {"the first in description order wins", "1", {}, "one"},
    {"with Alt as well", "3", {false, false, true}, "three"},
    {"a letter, case aside", "t", {}, "two"},
    {"an upper-case letter", "T", {true, false, false}, "two"},
    {"not with Ctrl", "1", {false, true, false}, ""},
    {"not with Ctrl and Alt", "3", {false, true, true}, ""},
    {"a hidden, disabled button claims nothing", "4", {}, ""},
    {"a character no caption marks", "9", {}, ""},
    {"a caption's unmarked character", "s", {}, ""},
    {"Alt+Space is the window menu's", " ", {false, false, true}, ""},
    {"nothing typed", "", {}, ""},
};
// clang-format on

TEST_F(FormKeys, DialogCharacters) {
    for (const TypedCharacter &t : typedCharacters) {
        SCOPED_TRACE(t.what);
        presses.clear();
        fixture.platform->focus = button("second");
        const bool claimed = FormInput::characterTyped(*fixture.form, t.character, t.shift);
        EXPECT_EQ(claimed, *t.pressed != '\0');
        EXPECT_EQ(presses, *t.pressed ? std::vector<std::string>{t.pressed} : std::vector<std::string>{});
        // A claimed accelerator leaves the focus where it was.
        EXPECT_EQ(focused(), "second");
    }
}

TEST_F(FormKeys, TheHookSeesTheCharacterFirst) {
    std::vector<std::string> seen;
    fixture.form->OnDialogChar = [&](TObject *sender, std::string &character) {
        EXPECT_EQ(sender, fixture.form);
        seen.push_back(character);
        if (character == ",")
            character = "3";
        else if (character == "1")
            character.clear();
        else if (character == "x")
            throw std::runtime_error("hook failed");
    };
    EXPECT_TRUE(FormInput::characterTyped(*fixture.form, ",", {}));
    EXPECT_FALSE(FormInput::characterTyped(*fixture.form, "1", {}));
    // A hook that throws is reported, and the character goes nowhere.
    EXPECT_FALSE(FormInput::characterTyped(*fixture.form, "x", {}));
    // Ctrl keeps the character from the hook too.
    EXPECT_FALSE(FormInput::characterTyped(*fixture.form, "2", {false, true, false}));
    EXPECT_EQ(seen, (std::vector<std::string>{",", "1", "x"}));
    EXPECT_EQ(presses, std::vector<std::string>{"three"});
    ASSERT_EQ(fixture.platform->boxes.size(), 1u);
    EXPECT_EQ(fixture.platform->boxes[0].kind, "error");
    EXPECT_EQ(fixture.platform->boxes[0].text, "hook failed.");
}

// While a box is open a key that reaches the form presses nothing.
TEST_F(FormKeys, NothingIsPressedWhileABoxIsOpen) {
    const ModalBoxOpen box;
    fixture.platform->focus = button("one");
    EXPECT_TRUE(FormInput::characterTyped(*fixture.form, "3", {}));
    EXPECT_TRUE(FormInput::keyDown(*fixture.form, TKey::enter, {}));
    EXPECT_TRUE(presses.empty());
}

} // namespace
