// Reads the five regional settings in a browser (or Node.js): the user's
// language and region from navigator.languages, the number formats from
// Intl.NumberFormat, and the region's currency from the CLDR table, since
// the browser formats any currency it is asked for but does not say which
// one the user's region pays in.
#include "rtl/regional_settings.h"

#include "rtl/browser_number_format.h"
#include "rtl/region_currency.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <string_view>

namespace rtl {
namespace {

enum class Query { region = 1, positiveCurrency = 2, negativeCurrency = 3, groupedNumber = 4 };

// Answers a query about a locale (empty: the user's first language) into
// the buffer as UTF-8; returns the answer's length in bytes, which may
// exceed the buffer, or -1 where the browser cannot answer (an unknown
// language tag, a currency it does not know). Parts are "type", unit
// separator, "value", and a record separator between parts.
// clang-format off
EM_JS(int, cashreg_intl_query, (int query, const char *tagText, const char *currencyText, char *out, int size), {
    var text = null;
    try {
        var tag = UTF8ToString(tagText);
        if (!tag) {
            var languages = typeof navigator !== "undefined" ? navigator.languages : undefined;
            tag = (languages && languages[0]) || (typeof navigator !== "undefined" && navigator.language) ||
                  Intl.DateTimeFormat().resolvedOptions().locale;
        }
        if (query === 1) {
            text = new Intl.Locale(tag).maximize().region || "";
        } else {
            var format = query === 4
                ? new Intl.NumberFormat(tag, {useGrouping: true, minimumFractionDigits: 1})
                : new Intl.NumberFormat(tag, {style: "currency", currency: UTF8ToString(currencyText)});
            var parts = format.formatToParts(query === 2 ? 1 : query === 3 ? -1 : 1234567.5);
            text = parts.map(function(part) {
                return part.type + String.fromCharCode(31) + part.value;
            }).join(String.fromCharCode(30));
        }
    } catch (error) {
        return -1;
    }
    var length = lengthBytesUTF8(text);
    if (length < size) stringToUTF8(text, out, size);
    return length;
});
// clang-format on

std::optional<std::string> ask(Query query, const char *tag, const std::string &currency = {}) {
    std::string answer(256, '\0');
    for (;;) {
        const int length =
            cashreg_intl_query(int(query), tag, currency.c_str(), answer.data(), int(answer.size()));
        if (length < 0) return std::nullopt;
        if (std::size_t(length) < answer.size()) {
            answer.resize(std::size_t(length));
            return answer;
        }
        answer.assign(std::size_t(length) + 1, '\0');
    }
}

std::optional<NumberParts> parts(const std::optional<std::string> &answer) {
    if (!answer) return std::nullopt;
    NumberParts result;
    std::string_view rest = *answer;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\x1e');
        const std::string_view part = rest.substr(0, end);
        const std::size_t middle = part.find('\x1f');
        if (middle == std::string_view::npos) return std::nullopt;
        result.push_back({std::string(part.substr(0, middle)), std::string(part.substr(middle + 1))});
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return result;
}

} // namespace

RegionalSettings readRegionalSettings(const char *monetaryLocale, const char *numericLocale) {
    BrowserNumberFormats formats;
    const auto region = ask(Query::region, monetaryLocale);
    const std::string_view currency = region ? currencyOfRegion(*region) : std::string_view();
    formats.regionHasCurrency = !currency.empty();
    // Where the region has no currency, the locale's layout of an amount
    // still shows in the "no currency" code's.
    const std::string code = formats.regionHasCurrency ? std::string(currency) : std::string("XXX");
    formats.positiveCurrency = parts(ask(Query::positiveCurrency, monetaryLocale, code));
    formats.negativeCurrency = parts(ask(Query::negativeCurrency, monetaryLocale, code));
    formats.groupedNumber = parts(ask(Query::groupedNumber, numericLocale));
    return settingsFromBrowser(formats);
}

} // namespace rtl
