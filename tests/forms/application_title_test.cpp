// The title rule: the file name without its folder, cut at the first full
// stop, the first character kept as it is and the rest in lower case. An
// ASCII lower case stands in for the platform's, and brackets show what it
// was given.
#include "forms/application_title.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

std::string bracketedLower(std::string_view text) {
    std::string lowered(text);
    for (char &c : lowered)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return "[" + lowered + "]";
}

struct TitleCase {
    const char *name;
    const char *path;
    const char *title;
};

// clang-format off
const TitleCase titleCases[] = {
    {"Plain", "/usr/bin/cashreg", "c[ashreg]"},
    {"UpperCaseWithExtension", "C:/SHOP/CASHREG.EXE", "C[ashreg]"},
    {"FirstCharacterKept", "/opt/cashReg", "c[ashreg]"},
    {"CutAtTheFirstFullStop", "/x/Till.v2.bin", "T[ill]"},
    {"NothingBeforeTheStop", "/x/.hidden", ""},
    {"NoFolder", "CASHREG", "C[ashreg]"},
    {"OneCharacter", "/x/A.out", "A[]"},
    // A first character of several bytes is kept whole.
    {"FirstCharacterOfSeveralBytes", "/x/\xC3\x84SSE", "\xC3\x84[sse]"},
};
// clang-format on

class Title : public testing::TestWithParam<TitleCase> {};

TEST_P(Title, FromTheProgramFile) {
    EXPECT_EQ(titleFromProgramPath(GetParam().path, bracketedLower), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, Title, testing::ValuesIn(titleCases),
                         [](const testing::TestParamInfo<TitleCase> &info) { return info.param.name; });

} // namespace
