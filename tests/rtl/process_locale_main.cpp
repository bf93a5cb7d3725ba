// Test main that can put a process locale in force before the tables run:
// the register's texts must not change when the process runs under a locale
// whose own number format differs (Qt sets it from the environment).
//
//   --process-locale=de_DE.UTF-8
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string_view>

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view option = "--process-locale=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, option.size()) != option) continue;
        const std::string name(arg.substr(option.size()));
        // A run that silently kept the C locale would prove nothing.
        if (!std::setlocale(LC_ALL, name.c_str()) ||
            std::strcmp(std::localeconv()->decimal_point, ".") == 0) {
            std::fprintf(stderr,
                         "cannot put process locale %s in force with a decimal point other than '.'\n",
                         name.c_str());
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
