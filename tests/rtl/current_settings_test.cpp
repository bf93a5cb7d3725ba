// The program-wide settings. The first test must run first in its process:
// it checks that the very first use reads the environment.
#include "rtl/regional_settings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace rtl {
namespace {

// LC_ALL is unset first because it overrides both categories, and AllSetByLcAllWins sets it.
void environmentOf(const char *monetary, const char *numeric) {
    unsetenv("LC_ALL");
    setenv("LC_MONETARY", monetary, 1);
    setenv("LC_NUMERIC", numeric, 1);
}

// de_DE money with en_US numbers. The mix shows the two categories are read separately.
const RegionalSettings germanMoneyAmericanNumbers{"€", 3, 8, ",", "."};

TEST(CurrentSettings, FirstUseReadsTheEnvironment) {
    environmentOf("de_DE.UTF-8", "en_US.UTF-8");
    // This passes only as the process's first use, before anything has cached settings from
    // another environment.
    EXPECT_EQ(currentRegionalSettings(), germanMoneyAmericanNumbers);
}

TEST(CurrentSettings, SetReplacesThemUntilTheNextReload) {
    const RegionalSettings built{"kr", 1, 5, " ", ","};
    setCurrentRegionalSettings(built);
    EXPECT_EQ(currentRegionalSettings(), built);
    environmentOf("de_DE.UTF-8", "en_US.UTF-8");
    // A set value lasts until a reload, which reads the environment again and replaces it.
    reloadRegionalSettings();
    EXPECT_EQ(currentRegionalSettings(), germanMoneyAmericanNumbers);
}

TEST(CurrentSettings, ReloadSeesAChangedEnvironment) {
    environmentOf("de_DE.UTF-8", "en_US.UTF-8");
    reloadRegionalSettings();
    environmentOf("en_US.UTF-8", "de_DE.UTF-8");
    // The environment changed after the reload, yet the old settings remain: they are read at
    // reload, not at each call.
    EXPECT_EQ(currentRegionalSettings(), germanMoneyAmericanNumbers);
    reloadRegionalSettings();
    EXPECT_EQ(currentRegionalSettings(), (RegionalSettings{"$", 0, 1, ".", ","}));
}

TEST(CurrentSettings, AllSetByLcAllWins) {
    environmentOf("de_DE.UTF-8", "de_DE.UTF-8");
    // LC_ALL set to C overrides both categories, giving a default-constructed RegionalSettings.
    setenv("LC_ALL", "C", 1);
    reloadRegionalSettings();
    EXPECT_EQ(currentRegionalSettings(), RegionalSettings{});
}

TEST(CurrentSettings, UnknownEnvironmentLocaleGivesTheDefaults) {
    // An unknown locale gives the defaults rather than a failure.
    environmentOf("xx_NOWHERE.UTF-8", "xx_NOWHERE.UTF-8");
    reloadRegionalSettings();
    EXPECT_EQ(currentRegionalSettings(), RegionalSettings{});
}

} // namespace
} // namespace rtl
