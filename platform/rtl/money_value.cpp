#include "rtl/money_value.h"

#include "rtl/amount_conversion.h"
#include "rtl/money_text.h"

namespace rtl {

Extended shownMoneyValue(Extended amount) {
    // Render with plain settings (no symbol, a leading minus) and read the
    // text back, so the value is exactly what the clerk sees.
    static const RegionalSettings plain = [] {
        RegionalSettings s;
        s.currencySymbol.clear();
        s.negativeCurrencyForm = 1; // -CN
        s.thousandsSeparator.clear();
        return s;
    }();
    return textToAmount(moneyText(amount, plain), plain);
}

} // namespace rtl
