#include "rtl/settings_rules.h"

#include "rtl/unicode_text.h"

namespace rtl {
namespace {

// A separator that could be taken for part of a number, or that cannot be
// seen, would make the money text show other digits than the amount's, or
// make a typed amount read as another: a digit ("5.00" drawn "5500"), a sign,
// the exponent letter, a control or an invisible format character such as a
// direction override.
bool confusable(const std::string &separator) {
    const char32_t code = onlyCharacter(separator);
    return (code >= '0' && code <= '9') || code == '+' || code == '-' || code == 'E' || code == 'e' ||
           isControlOrFormat(code);
}

std::optional<std::string> oneCharacter(const std::optional<std::string> &text) {
    if (!text || !isOneCharacter(*text)) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> drawableSymbol(std::string_view utf8) {
    if (!isValidUtf8(utf8)) return std::nullopt;
    return withDirectionsClosed(withoutControls(utf8));
}

void takeSeparators(const std::optional<std::string> &thousandsText,
                    const std::optional<std::string> &decimalText, RegionalSettings &settings) {
    const auto thousands = oneCharacter(thousandsText);
    const auto decimal = oneCharacter(decimalText);
    const RegionalSettings defaults;
    if ((thousands && confusable(*thousands)) || (decimal && confusable(*decimal))) return;
    const std::string decimalInForce = decimal.value_or(defaults.decimalSeparator);
    if (thousands && *thousands == decimalInForce) return;
    settings.decimalSeparator = decimalInForce;
    if (thousands)
        settings.thousandsSeparator = *thousands;
    else if (decimalInForce == defaults.thousandsSeparator)
        settings.thousandsSeparator.clear();
}

} // namespace rtl
