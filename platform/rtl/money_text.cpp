#include "rtl/money_text.h"
#include "rtl/wide_integer.h"

#include "rtl/decimal_digits.h"
#include "rtl/unicode_text.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace rtl {
namespace {

constexpr int maxSignificant = 7;
constexpr int decimals = 2;
constexpr std::string_view leftToRightMark = "\u200e";

// Below this the amount is certainly under 0.001 and shows as zero.
constexpr Extended surelyNothing = 0x1p-14;

// The digits that survive the cut: at most seven, no trailing zeros, none at
// all for the zero amount.
struct Kept {
    char digits[maxSignificant + 1];
    int count = 0;
    int exponent = 0; // the amount is 0.digits times 10^exponent
};

Kept cut(Extended magnitude) {
    Kept kept;
    if (!(magnitude >= surelyNothing)) return kept;
    const EighteenDigits all = eighteenDigits(magnitude);
    const int keep = std::min(all.exponent + decimals, maxSignificant);
    if (keep < 0) return kept;
    const std::uint64_t dropScale = tenTo(18 - keep);
    std::uint64_t value = all.digits / dropScale;
    // Rounding looks only at the first dropped digit, so it is half away
    // from zero on the 18-digit form, not on the exact value.
    if (all.digits % dropScale / (dropScale / 10) >= 5) ++value;
    int count = keep;
    kept.exponent = all.exponent;
    if (value == tenTo(keep)) {
        value = 1;
        count = 1;
        ++kept.exponent;
    }
    for (int i = count - 1; i >= 0; --i) {
        kept.digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    while (count > 0 && kept.digits[count - 1] == '0')
        --count;
    kept.count = count;
    if (count == 0) kept.exponent = 0;
    return kept;
}

char digitAt(const Kept &kept, int index) {
    return index >= 0 && index < kept.count ? kept.digits[index] : '0';
}

std::string numberPart(const Kept &kept, const RegionalSettings &settings) {
    std::string text;
    const int integerDigits = std::max(kept.exponent, 0);
    if (integerDigits == 0) text += '0';
    for (int i = 0; i < integerDigits; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0) text += settings.thousandsSeparator;
        text += digitAt(kept, i);
    }
    text += settings.decimalSeparator;
    for (int i = 0; i < decimals; ++i)
        text += digitAt(kept, kept.exponent + i);
    return text;
}

std::string scientific(const Kept &kept, bool negative, const RegionalSettings &settings) {
    std::string text = negative ? "-" : "";
    text += kept.digits[0];
    if (kept.count > 1) {
        text += settings.decimalSeparator;
        text.append(kept.digits + 1, static_cast<std::size_t>(kept.count - 1));
    }
    char power[16];
    const auto end = std::to_chars(power, power + sizeof power, kept.exponent - 1).ptr;
    text += 'E';
    text.append(power, end);
    return text;
}

// C stands for the currency symbol, N for the number part.
constexpr std::string_view positivePatterns[] = {"CN", "NC", "C N", "N C"};
constexpr std::string_view negativePatterns[] = {
    "(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
    "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)",
};

std::string place(std::string_view pattern, const std::string &number, const std::string &symbol) {
    std::string text;
    text.reserve(number.size() + symbol.size() + pattern.size());
    for (char c : pattern) {
        if (c == 'N')
            text += number;
        else if (c == 'C')
            text += symbol;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string countText(unsigned count) {
    char text[16];
    return std::string(text, std::to_chars(text, text + sizeof text, count).ptr);
}

std::string moneyText(Extended amount, const RegionalSettings &settings) {
    // The register never produces these; they still get a text rather than a crash.
    if (amount.isNaN()) return "NAN";
    if (amount.isInfinite()) return amount < 0 ? "-INF" : "INF";

    const bool negative = amount.isNegative();
    const Kept kept = cut(amount.magnitude());
    if (kept.exponent > maxSignificant && kept.count > 0) return scientific(kept, negative, settings);

    std::string number = numberPart(kept, settings);
    // Next to a symbol written from right to left, a separator such as an
    // apostrophe would let the digits on either side of it be drawn in
    // swapped order ("1'234.50" as "234.50'1"); a left-to-right mark in front
    // of the number keeps it in order. No installed locale has such a pair,
    // so their texts stay exactly as they are.
    if (hasRightToLeftCharacter(settings.currencySymbol) &&
        !(keepsNumberTogether(settings.thousandsSeparator) && keepsNumberTogether(settings.decimalSeparator)))
        number.insert(0, leftToRightMark);
    // A negative amount that rounds to nothing shows like zero, never as "-0".
    if (!negative || kept.count == 0)
        return place(positivePatterns[std::min(settings.currencyPlacement, 3u)], number,
                     settings.currencySymbol);
    return place(negativePatterns[std::min(settings.negativeCurrencyForm, 15u)], number,
                 settings.currencySymbol);
}

} // namespace rtl
