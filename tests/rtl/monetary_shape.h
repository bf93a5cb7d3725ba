// Compares where symbol, sign, spaces and parentheses stand, whatever the
// number looks like: the C library's monetary formatting uses the monetary
// separators, the money text the numeric ones.
#pragma once

#include <gtest/gtest.h>

#include <locale.h>
#include <monetary.h>
#include <optional>
#include <string>

namespace rtl::testing_support {

// The C library's own money text for the amount, two decimals.
inline std::string strfmonText(locale_t l, double amount) {
    char text[128];
    if (strfmon_l(text, sizeof text, l, "%.2n", amount) < 0) return "strfmon failed";
    return text;
}

// Our shape is the library's, unless the case names the one we give instead.
inline void expectShape(const std::string &ours, const std::string &library,
                        const std::optional<std::string> &instead) {
    if (instead) {
        EXPECT_NE(ours, library);
        EXPECT_EQ(ours, *instead);
    } else {
        EXPECT_EQ(ours, library);
    }
}

// The text with everything from its first to its last digit replaced by "N".
inline std::string shapeOf(const std::string &text) {
    const auto first = text.find_first_of("0123456789");
    const auto last = text.find_last_of("0123456789");
    if (first == std::string::npos) return text;
    return text.substr(0, first) + "N" + text.substr(last + 1);
}

} // namespace rtl::testing_support
