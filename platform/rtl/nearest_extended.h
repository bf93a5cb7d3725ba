// Decimal to extended by integer arithmetic alone, for the short amounts the
// keypad produces and for the prices, which it works out when the register
// is compiled.
#pragma once

#include "rtl/extended.h"
#include "rtl/wide_integer.h"

#include <cstdint>

namespace rtl {

constexpr int largestExactDecimalPower = 27;

// The extended value nearest (ties to even) to digits * 10^power, for
// |power| up to largestExactDecimalPower.
constexpr Extended nearestExtended(std::uint64_t digits, int power) {
    if (digits == 0) return Extended();
    // 10^power = 5^power * 2^power, with 5^27 < 2^63.
    if (power >= 0) return Extended::nearest(false, static_cast<Wide>(digits) * fiveTo(power), power);
    const std::uint64_t divisor = fiveTo(-power);
    // Put the digits at the top of 128 bits so the quotient keeps at least 65.
    const int lift = leadingZeros(digits) + 64;
    const Wide numerator = static_cast<Wide>(digits) << lift;
    const Wide quotient = numerator / divisor;
    const bool remainder = numerator % divisor != 0;
    return Extended::nearest(false, quotient, power - lift, remainder);
}

namespace literals {

// A decimal literal as the nearest extended value, worked out by the
// compiler: 1.35_extended. At most 19 significant digits and a scale within
// 10^±27; anything else does not compile.
template <char... characters> consteval Extended operator""_extended() {
    constexpr char text[] = {characters...};
    std::uint64_t digits = 0;
    int significant = 0, power = 0, exponent = 0;
    bool point = false, exponentNegative = false;
    std::size_t i = 0;
    for (; i < sizeof text && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') throw "a decimal literal of digits and one point";
        if (digits != 0 || c != '0') ++significant;
        if (significant > 19) throw "at most 19 significant digits";
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) --power;
    }
    if (i < sizeof text) {
        ++i;
        if (i < sizeof text && (text[i] == '-' || text[i] == '+')) exponentNegative = text[i++] == '-';
        if (i == sizeof text) throw "exponent digits";
        for (; i < sizeof text; ++i) {
            if (text[i] < '0' || text[i] > '9' || exponent > 100) throw "a small decimal exponent";
            exponent = exponent * 10 + (text[i] - '0');
        }
    }
    power += exponentNegative ? -exponent : exponent;
    if (power < -largestExactDecimalPower || power > largestExactDecimalPower) throw "a scale within 10^27";
    return nearestExtended(digits, power);
}

} // namespace literals
} // namespace rtl
