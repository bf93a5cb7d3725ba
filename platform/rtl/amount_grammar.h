// The shape of a typed amount, before any arithmetic.
#pragma once

#include <optional>
#include <string_view>

namespace rtl {

// The parts of a well-formed amount, as views into the text read.
struct ScannedAmount {
    bool negative = false;
    std::string_view integerDigits;  // before the decimal separator, may be empty
    std::string_view fractionDigits; // after it, may be empty
    int exponent = 0;                // from "E"/"e"; at most 4999 in magnitude
};

// Reads blanks, sign, digits with at most one decimal separator, an optional
// exponent and blanks; nothing for a text that is anything else.
std::optional<ScannedAmount> scanAmount(std::string_view text, std::string_view decimalSeparator);

} // namespace rtl
