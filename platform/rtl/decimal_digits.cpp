#include "rtl/decimal_digits.h"
#include "rtl/long_double_bits.h"
#include "rtl/wide_integer.h"

#include <charconv>

namespace rtl {
namespace {

constexpr std::uint64_t lowest18 = tenTo(17);
constexpr std::uint64_t beyond18 = tenTo(18);

// Values whose binary exponent lies in this range are converted with 128-bit
// integers; wider ones are rare (the register only meets them as absurd
// tenders) and go through the library.
constexpr int firstWideBinade = -14;
constexpr int lastWideBinade = 58;
// Below 10^18 a value has at most 18 digits before the point, so the scale
// 10^(18 - exponent) never needs a negative power of five.
static_assert((std::uint64_t{1} << (lastWideBinade + 1)) <= beyond18);

struct Binary {
    std::uint64_t significand; // with the explicit integer bit of the extended format
    int binade;                // value lies in [2^binade, 2^(binade+1)) for a normal value
};

Binary split(Extended value) {
    const ExtendedBits bits = bitsOf(value);
    return {bits.significand, int(bits.signAndExponent & extendedExponentMask) - extendedExponentBias};
}

// floor(value * 10^(18 - exponent)) and whether the discarded fraction is
// below, at or above one half.
struct Scaled {
    std::uint64_t whole;
    int fractionVersusHalf;
};

Scaled scaleExactly(const Binary &b, int exponent) {
    const int power = 18 - exponent; // 0..22 for the binades handled here, so 5^power < 2^52
    const Wide product = static_cast<Wide>(b.significand) * fiveTo(power);
    const int shift = 63 - b.binade - power; // positive across the whole range
    const Wide whole = product >> shift;
    const Wide fraction = product - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    return {static_cast<std::uint64_t>(whole), fraction < half ? -1 : (fraction == half ? 0 : 1)};
}

EighteenDigits fromWideBinade(const Binary &b) {
    // floor(binade * log10(2)) + 1 is the exponent or one less than it.
    int exponent = ((b.binade * 78913) >> 18) + 1;
    Scaled s = scaleExactly(b, exponent);
    while (s.whole >= beyond18) {
        ++exponent;
        s = scaleExactly(b, exponent);
    }
    std::uint64_t digits = s.whole;
    if (s.fractionVersusHalf > 0 || (s.fractionVersusHalf == 0 && (digits & 1) != 0)) ++digits;
    if (digits == beyond18) return {lowest18, exponent + 1};
    return {digits, exponent};
}

EighteenDigits fromLibrary(Extended magnitude) {
    // "d.ddddddddddddddddde+XXXX": the library rounds to nearest on the exact value.
    char text[48];
    const auto result =
        std::to_chars(text, text + sizeof text, toLongDouble(magnitude), std::chars_format::scientific, 17);
    std::uint64_t digits = 0;
    const char *p = text;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    int power = 0;
    if (p != result.ptr) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, result.ptr, power);
    }
    return {digits, power + 1};
}

} // namespace

EighteenDigits eighteenDigits(Extended magnitude) {
    const Binary b = split(magnitude);
    if (b.binade >= firstWideBinade && b.binade <= lastWideBinade) return fromWideBinade(b);
    return fromLibrary(magnitude);
}

} // namespace rtl
