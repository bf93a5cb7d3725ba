// Which locale the money categories resolve to, and which of the program's
// variables follow a change of the system locale.
#include "rtl/locale_variables.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace rtl {
namespace {

// expected pairs the monetary category's locale with the numeric one's, in that order:
// category_over_lang puts LC_MONETARY's en_GB first, and numeric_over_lang puts LC_NUMERIC's C
// second.
struct ResolveCase {
    const char *name;
    LocaleVariables variables;
    CategoryLocales expected;
};

class Resolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(Resolve, CategoryLocales) {
    EXPECT_EQ(categoryLocales(GetParam().variables), GetParam().expected);
}

// Each category takes LC_ALL first, then its own variable, then LANG, then "C". An empty value
// counts as unset, so in the last row both empty variables fall through to LANG.
INSTANTIATE_TEST_SUITE_P(
    LocaleVariables, Resolve,
    testing::Values(
        ResolveCase{"nothing_set", {}, {"C", "C"}},
        ResolveCase{"lang_only", {{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8", "de_DE.UTF-8"}},
        ResolveCase{"category_over_lang",
                    {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "en_GB.UTF-8"}},
                    {"en_GB.UTF-8", "de_DE.UTF-8"}},
        ResolveCase{
            "numeric_over_lang", {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}, {"de_DE.UTF-8", "C"}},
        ResolveCase{"all_over_everything",
                    {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "en_GB.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}},
                    {"fr_FR.UTF-8", "fr_FR.UTF-8"}},
        ResolveCase{"empty_values_count_as_unset",
                    {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", ""}, {"LC_ALL", ""}},
                    {"de_DE.UTF-8", "de_DE.UTF-8"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocaleVariables, ParsesTheSystemsAssignments) {
    // Each NAME=value entry becomes one pair, in list order, with the value taken whole, "@euro"
    // included.
    EXPECT_EQ(
        parseLocaleAssignments({"LANG=de_DE.UTF-8", "LC_MONETARY=en_IE.UTF-8@euro", "LC_TIME=C"}),
        (LocaleVariables{{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "en_IE.UTF-8@euro"}, {"LC_TIME", "C"}}));
    // An empty value drops the variable instead of keeping it empty, so only LANG is left.
    EXPECT_EQ(parseLocaleAssignments({"LC_NUMERIC=", "LANG=sv_SE.UTF-8"}),
              (LocaleVariables{{"LANG", "sv_SE.UTF-8"}}));
    // An empty list gives an empty set of variables, not the nullopt that a malformed list gives.
    EXPECT_EQ(parseLocaleAssignments({}), LocaleVariables{});
}

// A list with an entry that is no assignment is not a locale at all.
TEST(LocaleVariables, RefusesAListWithAnEntryThatIsNoAssignment) {
    // Each entry is bad in its own way: empty, no '=', no name, or a bare value. Any one of them
    // refuses the whole list, even though its LANG entry is good.
    for (const char *entry : {"", "LANG", "=de_DE", "de_DE.UTF-8"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(parseLocaleAssignments({"LANG=sv_SE.UTF-8", entry}), std::nullopt);
    }
}

// atStart holds the program's variables when it started, and systemAtStart the system's locale
// then, or nullopt when that is not known. systemNow is the system's locale after the change, and
// expected is what the program holds afterwards.
struct FollowCase {
    const char *name;
    LocaleVariables atStart;
    std::optional<LocaleVariables> systemAtStart;
    LocaleVariables systemNow;
    LocaleVariables expected;
};

class Follow : public testing::TestWithParam<FollowCase> {};

TEST_P(Follow, SystemLocale) {
    const FollowCase &c = GetParam();
    // The rows show the rule. A variable whose start value matched the system's start value came
    // from the system and follows it, whether the system changes, adds or drops it. One the user
    // set differently stays, as LC_ALL does here. With the system's start unknown, only variables
    // the program lacks are taken, and a category outside the money ones, such as LC_TIME, is
    // never taken.
    EXPECT_EQ(followSystemLocale(c.atStart, c.systemAtStart, c.systemNow), c.expected);
}

// Start and system locales for the rows that set only LANG.
const LocaleVariables us{{"LANG", "en_US.UTF-8"}};
const LocaleVariables german{{"LANG", "de_DE.UTF-8"}};

// In users_own_category_stays_while_lang_follows, LANG en_US matched the system's start and so
// becomes de_DE. LC_MONETARY en_GB was absent from the system at start, so it stays.
INSTANTIATE_TEST_SUITE_P(
    LocaleVariables, Follow,
    testing::Values(
        FollowCase{"lang_from_the_system_follows", us, us, german, german},
        FollowCase{
            "lang_of_the_users_own_stays", {{"LANG", "sv_SE.UTF-8"}}, us, german, {{"LANG", "sv_SE.UTF-8"}}},
        FollowCase{"category_the_system_adds_is_taken",
                   us,
                   us,
                   {{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}},
                   {{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}}},
        FollowCase{"category_the_system_drops_goes",
                   {{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
                   LocaleVariables{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
                   us,
                   us},
        FollowCase{"users_own_category_stays_while_lang_follows",
                   {{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "en_GB.UTF-8"}},
                   us,
                   german,
                   {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "en_GB.UTF-8"}}},
        FollowCase{"lc_all_is_kept",
                   {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}},
                   us,
                   german,
                   {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}},
        FollowCase{"unknown_start_only_unset_follow",
                   {{"LANG", "en_US.UTF-8"}},
                   std::nullopt,
                   {{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}},
                   {{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "de_DE.UTF-8"}}},
        FollowCase{"other_categories_are_not_taken",
                   us,
                   us,
                   {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}},
                   us}),
    [](const auto &info) { return std::string(info.param.name); });

// Each variable shows one rule: the empty LC_MONETARY is left out, LC_TIME is not a money variable
// and is left out, and LC_ALL is removed so it cannot override the rest.
TEST(LocaleVariables, ReadsTheMoneyVariablesOfTheEnvironment) {
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_MONETARY", "", 1);
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    setenv("LC_TIME", "sv_SE.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(processLocaleVariables(),
              (LocaleVariables{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}));
}

} // namespace
} // namespace rtl
