/*
 * Builds the register's expected texts from exact integer amounts in ten-thousandths. usMoneyText
 * formats amounts with grouping, or in scientific form for large ones, and exactTender parses
 * typed tenders. changeTexts rounds change to the shown step and returns both neighbours when the
 * value sits near a half step.
 */
#include "exact_money.h"

#include <algorithm>

namespace soak {
namespace {

Exact tenTo(int n) {
    Exact p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string digitsOf(Exact value) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return s;
}

// Integer digits of the amount: E in 0.d1d2... times 10^E.
int integerDigits(Exact amount) {
    // 100 * unitsPerCent is 10000 units per currency unit; for example, 1234.50 is 12,345,000
    // units, whole 1234, giving 4 digits.
    const Exact whole = amount / (100 * unitsPerCent);
    return whole == 0 ? 0 : static_cast<int>(digitsOf(whole).size());
}

// Two decimals, but never more than seven significant digits.
Exact shownStep(Exact amount) {
    const int e = integerDigits(amount);
    // Keeps seven significant digits: e=6 gives tenTo(3), a tenth, and e=7 gives tenTo(4), one
    // whole unit.
    return e <= 5 ? unitsPerCent : tenTo(e - 3);
}

} // namespace

std::string usMoneyText(Exact amount) {
    const Exact whole = amount / (100 * unitsPerCent);
    // Example: whole 12,345,670 gives digits "12345670" and exponent 7; trailing zeros are
    // stripped, giving "1.234567E7". The first digit is never zero here.
    if (whole >= 10'000'000) {
        std::string digits = digitsOf(whole);
        const int exponent = static_cast<int>(digits.size()) - 1;
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string text(1, digits[0]);
        if (digits.size() > 1) text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    std::string integer = digitsOf(whole);
    // Inserts from the right: "1234567" gets commas at 4 and then 1, giving "1,234,567".
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3)
        integer.insert(static_cast<std::size_t>(at), ",");
    // 12,345,000 % 10000 is 5000, and dividing by 100 gives 50 cents, shown as ".50".
    const int cents = static_cast<int>(amount % (100 * unitsPerCent) / unitsPerCent);
    return "$" + integer + "." + std::to_string(cents / 10) + std::to_string(cents % 10);
}

std::optional<Exact> exactTender(const std::string &tendered) {
    const auto point = tendered.find('.');
    if (point != std::string::npos && tendered.find('.', point + 1) != std::string::npos) return std::nullopt;
    const std::string whole = tendered.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : tendered.substr(point + 1);
    if (whole.size() > 30 || fraction.size() > 4) return std::nullopt;
    Exact value = 0;
    // Pads the fraction to four digits: "7.5" reads as "7" + "5" + "000", which is 75000 units.
    for (char c : whole + fraction + std::string(4 - fraction.size(), '0'))
        value = value * 10 + static_cast<Exact>(c - '0');
    return value;
}

std::vector<std::string> changeTexts(Exact change) {
    const Exact step = shownStep(change);
    // Example: change 0.125 is 1250 units with step 100, so below is 1200, rest 50, half 50 and
    // slack 10. The value is near the half, so both "$0.12" and "$0.13" are allowed.
    const Exact below = change - change % step;
    const Exact rest = change - below;
    // The stored total may be off by far less than a thousandth, and the
    // extended value of a long tender by about one part in 10^18.
    const Exact slack = 10 + change / tenTo(15);
    const Exact half = step / 2;
    const bool nearHalf = rest + slack >= half && rest <= half + slack;
    if (!nearHalf) return {usMoneyText(rest >= half ? below + step : below)};
    return {usMoneyText(below), usMoneyText(below + step)};
}

} // namespace soak
