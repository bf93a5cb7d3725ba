// Compares where symbol, sign, spaces and parentheses stand, whatever the
// number looks like: the C library's monetary formatting uses the monetary
// separators, the money text the numeric ones.
#pragma once

#include <string>

namespace rtl::testing_support {

// The text with everything from its first to its last digit replaced by "N".
inline std::string shapeOf(const std::string &text) {
    const auto first = text.find_first_of("0123456789");
    const auto last = text.find_last_of("0123456789");
    if (first == std::string::npos) return text;
    return text.substr(0, first) + "N" + text.substr(last + 1);
}

} // namespace rtl::testing_support
