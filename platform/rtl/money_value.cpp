#include "money_value.h"

#include "amount_conversion.h"
#include "money_text.h"

#include <algorithm>

namespace rtl {

Extended shownMoneyValue(Extended amount) {
    // Render with plain settings (no symbol, a leading minus) and read the
    // text back, so the value is exactly what the clerk sees.
    RegionalSettings plain;
    plain.currencySymbol.clear();
    plain.currencyPlacement = 0;
    plain.negativeCurrencyForm = 1; // -CN
    plain.thousandsSeparator = ",";
    plain.decimalSeparator = ".";
    std::string text = moneyText(amount, plain);
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return textToAmount(text, plain);
}

} // namespace rtl
