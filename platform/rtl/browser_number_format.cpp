#include "rtl/browser_number_format.h"

#include "rtl/settings_rules.h"
#include "rtl/unicode_text.h"

#include <array>
#include <string_view>

namespace rtl {
namespace {

// The layouts in the order of their numbers: C the symbol, N the number,
// "-" the sign.
constexpr std::array<std::string_view, 4> placements = {"CN", "NC", "C N", "N C"};
constexpr std::array<std::string_view, 16> negativeForms = {
    "(CN)", "-CN",  "C-N",  "CN-",  "(NC)", "-NC",  "N-C",   "NC-",
    "-N C", "-C N", "N C-", "C N-", "C -N", "N- C", "(C N)", "(N C)",
};

bool isSpace(char32_t code) {
    return code == 0x20 || code == 0xA0 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F ||
           code == 0x205F || code == 0x3000;
}

// The code points of well-formed UTF-8 text, one at a time.
char32_t nextCharacter(std::string_view text, std::size_t &at) {
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(at);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(at + i) & 0x3F);
    at += length;
    return code;
}

// The parts as a layout: "C" for the symbol, "N" for the number however
// many parts it has, "-" for the sign, one " " for any run of spaces, the
// parentheses as they are; "?" for anything else, which no layout has.
std::optional<std::string> layoutOf(const NumberParts &parts) {
    std::string layout;
    const auto add = [&layout](char c) {
        if (c == 'N' && !layout.empty() && layout.back() == 'N') return;
        if (c == ' ' && (layout.empty() || layout.back() == ' ')) return;
        layout += c;
    };
    for (const NumberPart &part : parts) {
        if (!isValidUtf8(part.value)) return std::nullopt;
        if (part.type == "currency") {
            add('C');
        } else if (part.type == "integer" || part.type == "group" || part.type == "decimal" ||
                   part.type == "fraction") {
            add('N');
        } else if (part.type == "minusSign") {
            add('-');
        } else if (part.type == "literal") {
            for (std::size_t at = 0; at < part.value.size();) {
                const char32_t code = nextCharacter(part.value, at);
                if (isSpace(code))
                    add(' ');
                else if (code == '(' || code == ')')
                    add(char(code));
                else if (!isControlOrFormat(code))
                    add('?');
            }
        } else {
            add('?');
        }
    }
    while (!layout.empty() && layout.back() == ' ')
        layout.pop_back();
    if (!layout.empty() && layout.front() == ' ') layout.erase(0, 1);
    return layout;
}

template <std::size_t n>
std::optional<unsigned> numberOf(const NumberParts &parts, const std::array<std::string_view, n> &layouts) {
    const auto layout = layoutOf(parts);
    if (!layout) return std::nullopt;
    for (std::size_t i = 0; i < n; ++i)
        if (layouts[i] == *layout) return unsigned(i);
    return std::nullopt;
}

std::optional<std::string> partValue(const NumberParts &parts, std::string_view type) {
    for (const NumberPart &part : parts)
        if (part.type == type) return part.value;
    return std::nullopt;
}

} // namespace

std::optional<unsigned> currencyPlacementOf(const NumberParts &positive) {
    return numberOf(positive, placements);
}

std::optional<unsigned> negativeCurrencyFormOf(const NumberParts &negative) {
    return numberOf(negative, negativeForms);
}

RegionalSettings settingsFromBrowser(const BrowserNumberFormats &formats) {
    RegionalSettings settings;
    if (formats.positiveCurrency) {
        if (formats.regionHasCurrency)
            if (const auto symbol = partValue(*formats.positiveCurrency, "currency"))
                if (auto drawn = drawableSymbol(*symbol)) settings.currencySymbol = std::move(*drawn);
        if (const auto placement = currencyPlacementOf(*formats.positiveCurrency))
            settings.currencyPlacement = *placement;
    }
    if (formats.negativeCurrency)
        if (const auto form = negativeCurrencyFormOf(*formats.negativeCurrency))
            settings.negativeCurrencyForm = *form;
    if (formats.groupedNumber) {
        // A locale that groups no digits gives no group part: no separator,
        // as the C library reports such a locale.
        const auto thousands = partValue(*formats.groupedNumber, "group");
        takeSeparators(thousands.value_or(std::string()), partValue(*formats.groupedNumber, "decimal"),
                       settings);
    }
    return settings;
}

} // namespace rtl
