// A bad form description stops the load with a message that names the fault
// and its line, before the creation event runs. Each row is the good
// description of small_form.h with one fault put in.
#include "form_fixture.h"
#include "forms/button.h"
#include "forms/form_description.h"
#include "forms/label.h"
#include "small_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The good description with its first `from` replaced.
std::string replaced(const std::string &from, const std::string &to) {
    std::string text = goodDescription;
    const size_t at = text.find(from);
    // A row whose edit no longer matches the good description fails loudly here, instead of
    // quietly testing a description that has no fault.
    if (at == std::string::npos) throw std::logic_error("no '" + from + "' in the good description");
    return text.replace(at, from.size(), to);
}

// The good description with the text from `from` through the first
// `through` after it replaced.
std::string replacedBlock(const std::string &from, const std::string &through, const std::string &to) {
    std::string text = goodDescription;
    const size_t at = text.find(from);
    // If `from` is missing, `end` stays npos, so the one check below catches a missing `from` as
    // well as a missing `through`.
    const size_t end = at == std::string::npos ? at : text.find(through, at);
    if (end == std::string::npos)
        throw std::logic_error("no '" + from + "' ... '" + through + "' in the good description");
    // The length reaches from the start of `from` to the last character of `through`, so both are
    // replaced.
    return text.replace(at, end + through.size() - at, to);
}

// The good description with a second published button, stop, whose tab
// order is given.
std::string withSecondButton(int tabOrder) {
    std::string text = goodDescription;
    const std::string stop =
        "  object stop: TButton\n    Left = 8\n    Top = 60\n    Width = 75\n    Height = 25\n"
        "    Caption = 'Stop'\n    TabOrder = " +
        std::to_string(tabOrder) + "\n  end\n";
    // The last "end\n" closes the form, so the stop object goes in as the form's last child, after
    // go.
    return text.insert(text.rfind("end\n"), stop);
}

// `line` is the number both the message prefix and e.line() must give. `mentions` is a fragment
// the message must contain.
struct Refusal {
    const char *name;
    std::string text;
    int line;
    const char *mentions;
};

std::vector<Refusal> refusals() {
    // clang-format off
    return {
        {"Empty", "", 0, "empty"},
        {"UnknownClass", replaced("go: TButton", "go: TCheckBox"), 26, "TCheckBox"},
        {"UnknownProperty", replaced("    TabOrder = 0", "    Flavour = 0"), 32, "Flavour"},
        {"UnknownColour", replaced("Font.Color = clYellow", "Font.Color = clMauve"), 19, "clMauve"},
        {"UnknownHandler", replaced("OnClick = goClick", "OnClick = stopClick"), 33, "stopClick"},
        {"UnknownField", replaced("object go: TButton", "object halt: TButton"), 26, "halt"},
        // A bevel that carries only what a bevel reads, so that the field's
        // class check is what refuses it.
        {"FieldOfAnotherClass",
         replacedBlock("  object go: TButton", "  end\nend\n",
                       "  object go: TBevel\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                       "  end\nend\n"),
         26, "not of class TBevel"},
        {"UnboundField", replacedBlock("  object lcount: TLabel", "  end\n", ""), 1, "'lcount' has no control"},
        {"DuplicateTabOrder", withSecondButton(0), 35, "second control with TabOrder 0"},
        {"GapInTabOrder", withSecondButton(2), 1, "gap before 2"},
        {"WrongFormClass", replaced("Small: TSmallForm", "Small: TBigForm"), 1, "TBigForm"},
        {"MissingEnd", replaced("\nend\n", "\n"), 34, "end"},
        {"TextAfterTheEnd", goodDescription + "junk\n", 36, "junk"},
        {"NotAProperty", replaced("  Top = 20", "  Top 20"), 3, "Top 20"},
        {"BadInteger", replaced("Left = 10", "Left = 1O"), 2, "1O"},
        {"UnclosedString", replaced("'It''s small'", "'It''s small"), 6, "quote"},
        {"BadSet", replaced("[fsBold]", "[fsBold"), 22, "]"},
        {"UnsupportedStyle", replaced("[fsBold]", "[fsBold, fsWavy]"), 22, "fsWavy"},
        {"StringForAnInteger", replaced("Width = 300", "Width = '300'"), 4, "integer"},
        {"MissingTabOrder", replaced("    TabOrder = 0\n", ""), 26, "TabOrder"},
        {"DuplicateName", replaced("object go: TButton", "object lcount: TButton"), 26, "second"},
        {"NestedControl", replaced("  end\n  object go", "    object x: TBevel\n    end\n  end\n  object go"), 25,
         "cannot hold"},
    };
    // clang-format on
}

// Makes gtest print a failing row by its name rather than by its bytes.
void PrintTo(const Refusal &r, std::ostream *os) {
    *os << r.name;
}

class BadDescription : public testing::TestWithParam<Refusal> {};

TEST(FormDescription, TheGoodOneIsRead) {
    FormFixture fixture;
    TSmallForm form(&fixture.application);
    form.load(goodDescription);
    ASSERT_NE(form.go, nullptr);
    ASSERT_NE(form.lcount, nullptr);
    // The creation event ran exactly once, after the description was read.
    EXPECT_EQ(form.creates, 1);
    EXPECT_EQ(form.Caption(), "It's small");
    EXPECT_EQ(form.lcount->Caption(), "n\xC3\xBCmber");
    EXPECT_EQ(form.go->Name(), "go");
    EXPECT_EQ(form.go->Accelerator(), "G");
    form.go->Click();
    // The click runs the handler bound by OnClick = goClick, which sets the label's caption to
    // "1".
    EXPECT_EQ(form.lcount->Caption(), "1");
}

TEST_P(BadDescription, NamesItsFaultAndLine) {
    const Refusal &r = GetParam();
    FormFixture fixture;
    TSmallForm form(&fixture.application);
    // Rows with a second button need a published stop field, so that their only fault is the tab
    // order.
    form.publishesStop = r.text.find("object stop:") != std::string::npos;
    try {
        form.load(r.text);
        // ADD_FAILURE does not return, so the creates check below still runs.
        ADD_FAILURE() << "the description was accepted";
    } catch (const EFormDescriptionError &e) {
        const std::string message = e.Message();
        EXPECT_NE(message.find(r.mentions), std::string::npos) << message;
        // An rfind at position 0 that returns 0 tests that the message starts with "SMALL line
        // N:".
        EXPECT_EQ(message.rfind("SMALL line " + std::to_string(r.line) + ":", 0), 0u) << message;
        EXPECT_EQ(e.line(), r.line);
    }
    // A refused load must stop before the creation event, whatever the fault.
    EXPECT_EQ(form.creates, 0);
}

// Each row's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Faults, BadDescription, testing::ValuesIn(refusals()),
                         [](const testing::TestParamInfo<Refusal> &info) { return info.param.name; });

} // namespace
