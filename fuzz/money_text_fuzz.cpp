// The money text of any extended value under any regional settings: one of
// the shapes the settings allow, and, outside the scientific form, a number
// that reads back as the value rounded the way the money text rounds.
#include "c_library_reading.h"
#include "property_check.h"
#include "settings_from_bytes.h"

#include "long_double_bits.h"
#include "rtl/amount_conversion.h"
#include "rtl/money_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view positivePatterns[] = {"CN", "NC", "C N", "N C"};
constexpr std::string_view negativePatterns[] = {
    "(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
    "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)",
};

// The value as the money text rounds it: 18 significant digits, then cut to
// two decimals but at most seven digits, half away from zero.
struct Rounded {
    std::string digits; // no trailing zeros; empty for the zero amount
    int exponent = 0;   // the value is 0.digits times 10^exponent
};

Rounded roundedLikeMoneyText(rtl::Extended magnitude) {
    Rounded r;
    if (magnitude == 0) return r;
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", reference::toLongDouble(magnitude));
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    int exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    const int keep = std::min(exponent + 2, 7);
    if (keep < 0) return r;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else {
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    if (kept.empty()) return r;
    r.digits = kept;
    r.exponent = exponent;
    return r;
}

std::string decimalText(const Rounded &r) {
    return r.digits.empty() ? "0" : "0." + r.digits + "e" + std::to_string(r.exponent);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Splits "C N"-style patterns into what stands before and after the number.
bool strip(std::string_view text, std::string_view pattern, const std::string &symbol,
           std::string_view &number) {
    std::string before, after;
    bool seenNumber = false;
    for (char c : pattern) {
        std::string &side = seenNumber ? after : before;
        if (c == 'N')
            seenNumber = true;
        else if (c == 'C')
            side += symbol;
        else
            side += c;
    }
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
        return false;
    number = text.substr(before.size(), text.size() - before.size() - after.size());
    return true;
}

// The number part: integer digits grouped by threes, the decimal separator,
// two decimals. Gives the digits with the grouping taken out.
bool readNumberPart(std::string_view number, const rtl::RegionalSettings &s, std::string &plain) {
    if (number.size() < 2 + s.decimalSeparator.size() + 1) return false;
    const std::string_view decimals = number.substr(number.size() - 2);
    number.remove_suffix(2);
    if (!allDigits(decimals) || !number.ends_with(s.decimalSeparator)) return false;
    number.remove_suffix(s.decimalSeparator.size());
    std::string whole;
    while (number.size() > 3) {
        const std::string_view group = number.substr(number.size() - 3);
        number.remove_suffix(3);
        if (!allDigits(group) || !number.ends_with(s.thousandsSeparator)) return false;
        number.remove_suffix(s.thousandsSeparator.size());
        whole.insert(0, group);
    }
    if (number.empty() || !allDigits(number)) return false;
    whole.insert(0, number);
    if (whole.size() > 1 && whole[0] == '0') return false;
    plain = whole + s.decimalSeparator + std::string(decimals);
    return true;
}

void checkScientific(const std::string &text, bool negative, const Rounded &r,
                     const rtl::RegionalSettings &s) {
    std::string wanted = negative ? "-" : "";
    wanted += r.digits[0];
    if (r.digits.size() > 1) wanted += s.decimalSeparator + r.digits.substr(1);
    wanted += "E" + std::to_string(r.exponent - 1);
    fuzzing::require(text == wanted, "the scientific form has the rounded digits and exponent",
                     text + " / " + wanted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t bytes[15] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    const rtl::RegionalSettings settings = fuzzing::settingsFrom(bytes);
    // Only values the arithmetic can produce: the explicit integer bit of the
    // extended format is set exactly when the exponent field is not zero.
    // The value takes bytes 5 to 14: significand (integer bit on top of byte
    // 12), then exponent and sign.
    const bool exponentField = bytes[13] != 0 || (bytes[14] & 0x7f) != 0;
    if (exponentField != ((bytes[12] & 0x80) != 0)) bytes[12] ^= 0x80;
    const rtl::Extended amount = fuzzing::extendedFrom(bytes + 5);

    const std::string text = rtl::moneyText(amount, settings);
    if (amount.isNaN()) {
        fuzzing::require(text == "NAN", "not a number", text);
        return 0;
    }
    if (amount.isInfinite()) {
        fuzzing::require(text == (amount < 0 ? "-INF" : "INF"), "infinity", text);
        return 0;
    }

    const bool negative = amount.isNegative();
    const Rounded rounded = roundedLikeMoneyText(amount.magnitude());
    if (rounded.exponent > 7) {
        checkScientific(text, negative, rounded, settings);
        return 0;
    }

    const bool shownNegative = negative && !rounded.digits.empty();
    const std::string_view pattern = shownNegative
                                         ? negativePatterns[std::min(settings.negativeCurrencyForm, 15u)]
                                         : positivePatterns[std::min(settings.currencyPlacement, 3u)];
    std::string_view number;
    fuzzing::require(strip(text, pattern, settings.currencySymbol, number),
                     "symbol, sign and spaces stand where the settings put them", text);
    std::string plain;
    fuzzing::require(readNumberPart(number, settings, plain), "the number part is grouped with two decimals",
                     text);

    const rtl::Extended readBack = rtl::textToAmount(plain, settings);
    const rtl::Extended wanted = reference::cLibraryReading(decimalText(rounded));
    fuzzing::require(reference::sameExtended(readBack, wanted), "the text reads back as the rounded value",
                     text + " / " + decimalText(rounded));
    return 0;
}
