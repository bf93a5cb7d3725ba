/*
 * Converts an amount's text to an Extended value. scanAmount splits it into sign, digit strings
 * and exponent, normalise turns those into significant digits and a power of ten, and the value is
 * then chosen by range: zero and values far too small give a signed zero, values far too large
 * throw, short values with a small power take the 64-bit path, and the rest go to the digit-string
 * nearestExtended, whose result is checked afterwards for overflow and underflow.
 */
#include "rtl/amount_conversion.h"

#include "rtl/amount_grammar.h"
#include "rtl/decimal_reading.h"
#include "rtl/exceptions.h"
#include "rtl/nearest_extended.h"

#include <cstdint>
#include <string>

namespace rtl {
namespace {

// Up to 19 digits always fit 64 bits.
constexpr std::int64_t exactDigits = 19;

// The value lies in [10^(order-1), 10^order); beyond these it is certainly
// above the largest extended value or below the smallest normal one.
constexpr std::int64_t orderTooLarge = 4934;
constexpr std::int64_t orderTooSmall = -4932;

// Every rejection quotes the whole text as it was given.
[[noreturn]] void invalid(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::string_view withoutTrailingZeros(std::string_view digits) {
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

// Moves zeros that carry no value into the power. Example: integer "0012", fraction "300",
// exponent 2 gives head "12", tail "3" and power 2 - 3 + 2 = 1, that is 123 × 10^1 = 1230.
DecimalNumber normalise(const ScannedAmount &amount) {
    DecimalNumber d;
    d.head = withoutLeadingZeros(amount.integerDigits);
    d.tail = amount.fractionDigits;
    d.power = amount.exponent - static_cast<std::int64_t>(d.tail.size());
    if (d.head.empty()) d.tail = withoutLeadingZeros(d.tail);
    const std::size_t tailLength = d.tail.size();
    d.tail = withoutTrailingZeros(d.tail);
    d.power += static_cast<std::int64_t>(tailLength - d.tail.size());
    // The head's trailing zeros may go only when no fraction digit is left; "1200" becomes "12"
    // with power 2.
    if (d.tail.empty()) {
        const std::size_t headLength = d.head.size();
        d.head = withoutTrailingZeros(d.head);
        d.power += static_cast<std::int64_t>(headLength - d.head.size());
    }
    return d;
}

// Reads head then tail as one integer; the caller allows at most 19 digits, which stay within 64
// bits.
std::uint64_t valueOf(const DecimalNumber &d) {
    std::uint64_t value = 0;
    for (char c : d.head)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    for (char c : d.tail)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

} // namespace

Extended textToAmount(std::string_view text, const RegionalSettings &settings) {
    const auto scanned = scanAmount(text, settings.decimalSeparator);
    if (!scanned) invalid(text);
    const DecimalNumber decimal = normalise(*scanned);
    // The sign is kept on zero results, so "-0" and a negative underflow give negative zero.
    const Extended zero = scanned->negative ? -Extended() : Extended();
    if (decimal.count() == 0) return zero;

    // order counts the digits before the decimal point: 123 with power 1 has order 4, for 1230.
    const std::int64_t order = decimal.count() + decimal.power;
    if (order >= orderTooLarge) invalid(text);
    if (order <= orderTooSmall) return zero;

    // What the keypad types, exactly in 128 bits.
    if (decimal.count() <= exactDigits && decimal.power >= -largestExactDecimalPower &&
        decimal.power <= largestExactDecimalPower) {
        const Extended magnitude = nearestExtended(valueOf(decimal), static_cast<int>(decimal.power));
        return scanned->negative ? -magnitude : magnitude;
    }

    const Extended value = nearestExtended(decimal, scanned->negative);
    // An infinite result means the value rounded past the extended range, rejected like a text
    // that is no number.
    if (value.isInfinite()) invalid(text);
    // Too small for the extended range: the register reads it as nothing.
    if (value.magnitude() < std::numeric_limits<Extended>::min()) return zero;
    return value;
}

} // namespace rtl
