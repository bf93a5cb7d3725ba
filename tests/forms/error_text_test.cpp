// The error box's text: a full stop after a message that ends in a
// character above ".", the message as it is otherwise.
#include "forms/error_text.h"

#include <gtest/gtest.h>

namespace {

struct ErrorTextCase {
    const char *name;
    const char *message;
    const char *shown;
};

// clang-format off
const ErrorTextCase errorTextCases[] = {
    {"Letter", "Invalid class typecast", "Invalid class typecast."},
    {"Digit", "code 5", "code 5."},
    {"Quote", "'x' bad'", "'x' bad'"},
    {"Exclamation", "Stop!", "Stop!"},
    {"FullStop", "Done.", "Done."},
    {"Parenthesis", "(none)", "(none)"},
    {"SlashIsAboveTheStop", "a/b/", "a/b/."},
    {"Empty", "", ""},
    // The last character's code, not its first byte, decides.
    {"CharacterOfSeveralBytes", "'5\xE2\x82\xAC'\xE2\x82\xAC", "'5\xE2\x82\xAC'\xE2\x82\xAC."},
};
// clang-format on

class ErrorBoxText : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxText, FullStopRule) {
    EXPECT_EQ(errorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText, testing::ValuesIn(errorTextCases),
                         [](const testing::TestParamInfo<ErrorTextCase> &info) { return info.param.name; });

} // namespace
