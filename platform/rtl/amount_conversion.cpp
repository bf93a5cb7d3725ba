#include "rtl/amount_conversion.h"

#include "rtl/amount_grammar.h"
#include "rtl/exceptions.h"
#include "rtl/floating_point_guard.h"
#include "rtl/library_decimal_reading.h"
#include "rtl/nearest_extended.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace rtl {
namespace {

// Up to 19 digits always fit 64 bits.
constexpr std::int64_t exactDigits = 19;

// Digits the library is given at most. Every halfway point between two
// extended values from the smallest normal one up has at most about 11,515
// significant digits, so a text cut to this many, with one nonzero digit
// after it standing for whatever was cut, rounds the same way as the whole
// text; it also keeps the library's work bounded for a million typed digits.
constexpr std::int64_t libraryDigits = 11600;

// The value lies in [10^(order-1), 10^order); beyond these it is certainly
// above the largest extended value or below the smallest normal one.
constexpr std::int64_t orderTooLarge = 4934;
constexpr std::int64_t orderTooSmall = -4932;

[[noreturn]] void invalid(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

// The exact decimal value (head followed by tail, read as one integer) times
// 10^power; no leading zero in head, or in tail when head is empty, and no
// trailing zero at the end of the two.
struct Decimal {
    std::string_view head;
    std::string_view tail;
    std::int64_t power = 0;

    std::int64_t count() const { return static_cast<std::int64_t>(head.size() + tail.size()); }
};

std::string_view withoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::string_view withoutTrailingZeros(std::string_view digits) {
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

Decimal normalise(const ScannedAmount &amount) {
    Decimal d;
    d.head = withoutLeadingZeros(amount.integerDigits);
    d.tail = amount.fractionDigits;
    d.power = amount.exponent - static_cast<std::int64_t>(d.tail.size());
    if (d.head.empty()) d.tail = withoutLeadingZeros(d.tail);
    const std::size_t tailLength = d.tail.size();
    d.tail = withoutTrailingZeros(d.tail);
    d.power += static_cast<std::int64_t>(tailLength - d.tail.size());
    if (d.tail.empty()) {
        const std::size_t headLength = d.head.size();
        d.head = withoutTrailingZeros(d.head);
        d.power += static_cast<std::int64_t>(headLength - d.head.size());
    }
    return d;
}

std::uint64_t valueOf(const Decimal &d) {
    std::uint64_t value = 0;
    for (char c : d.head)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    for (char c : d.tail)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

Extended byLibrary(const Decimal &d) {
    char text[libraryDigits + 32];
    const auto limit = static_cast<std::size_t>(libraryDigits);
    const std::size_t fromHead = std::min(d.head.size(), limit);
    const std::size_t fromTail = std::min(d.tail.size(), limit - fromHead);
    // An empty part may have no storage at all; memcpy must not see its null
    // pointer even for no bytes.
    std::copy_n(d.head.data(), fromHead, text);
    std::copy_n(d.tail.data(), fromTail, text + fromHead);
    char *out = text + fromHead + fromTail;
    const auto taken = static_cast<std::int64_t>(fromHead + fromTail);
    std::int64_t power = d.power + (d.count() - taken);
    if (taken < d.count()) {
        *out++ = '1';
        --power;
    }
    *out++ = 'e';
    out = std::to_chars(out, text + sizeof text - 1, power).ptr;
    *out = '\0';
    return libraryDecimalReading(text);
}

constexpr unsigned infinityExponent = extendedExponentMask;

// The biased exponent of an extended value, from its bits: a floating-point
// test of a subnormal would raise the x87 denormal flag after the guard has
// gone, and the compiler may move such a test past the guard's end anyway.
unsigned exponentField(Extended value) {
    return bitsOf(value).signAndExponent & extendedExponentMask;
}

} // namespace

Extended textToAmount(std::string_view text, const RegionalSettings &settings) {
    const auto scanned = scanAmount(text, settings.decimalSeparator);
    if (!scanned) invalid(text);
    const Decimal decimal = normalise(*scanned);
    const Extended zero = scanned->negative ? -Extended() : Extended();
    if (decimal.count() == 0) return zero;

    const std::int64_t order = decimal.count() + decimal.power;
    if (order >= orderTooLarge) invalid(text);
    if (order <= orderTooSmall) return zero;

    if (decimal.count() <= exactDigits && decimal.power >= -largestExactDecimalPower &&
        decimal.power <= largestExactDecimalPower) {
        const Extended magnitude = nearestExtended(valueOf(decimal), static_cast<int>(decimal.power));
        return scanned->negative ? -magnitude : magnitude;
    }

    Extended magnitude;
    {
        const FloatingPointGuard environment;
        magnitude = byLibrary(decimal);
    }
    const unsigned exponent = exponentField(magnitude);
    if (exponent == infinityExponent) invalid(text);
    // Too small for the extended range: the register reads it as nothing.
    if (exponent == 0) return zero;
    return scanned->negative ? -magnitude : magnitude;
}

} // namespace rtl
