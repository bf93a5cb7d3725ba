// Reads the five regional settings from the C library's locale data.
//
// Placement and negative form: the C library describes a locale's currency layout by three fields per
// sign (symbol before or after the number, sep_by_space 0-2, sign position
// 0-4). The tables below give, for each combination, the placement 0-3 or
// negative form 0-15 that puts symbol, sign, space and parentheses where
// glibc's strfmon puts them. Where strfmon's layout is none of ours, the
// closest is taken by one rule: the symbol keeps its spacing from the number
// and the sign keeps its side of symbol and number; only the space next to
// the sign moves or goes.
//
//   symbol  sep  sign   strfmon     taken
//   before   1    4     C- N        12  C -N     (de_CH, it_CH)
//   before   2    1, 3  - CN        1   -CN
//   after    1    3     N -C        13  N- C
//   after    2    2, 4  NC -        7   NC-
//   before   2    1, 3  " CN"       placement 0  CN   (positive; strfmon's
//   after    2    2, 4  "NC "       placement 1  NC    space around the empty
//                                                      positive sign)
//
// A locale that leaves a field unset (the C and POSIX locales) gets
// the defaults, placement 0 and form 0, not strfmon's own fallback.
#include "rtl/regional_settings.h"

#include "rtl/settings_rules.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string_view>

namespace rtl {
namespace {

// Indexed [symbol before number][sep_by_space][sign position].
constexpr unsigned positivePlacements[2][3][5] = {
    {{1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 1, 1, 3, 1}},
    {{0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 2}},
};
constexpr unsigned negativeForms[2][3][5] = {
    {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}, {4, 5, 7, 13, 7}},
    {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}, {0, 1, 3, 1, 12}},
};

class Locale {
public:
    Locale(int mask, const char *name) : handle_(newlocale(mask, name, nullptr)) {}
    ~Locale() {
        if (handle_) freelocale(handle_);
    }
    Locale(const Locale &) = delete;
    Locale &operator=(const Locale &) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    const char *text(nl_item item) const { return nl_langinfo_l(item, handle_); }
    // A one-byte numeric field; nothing when the locale leaves it unset.
    std::optional<int> field(nl_item item, int highest) const {
        const int value = static_cast<unsigned char>(*text(item));
        if (value > highest) return std::nullopt;
        return value;
    }

private:
    locale_t handle_;
};

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// The register's texts are UTF-8; a locale in another character set has its
// texts converted, and a text that does not convert counts as unreadable.
std::optional<std::string> inUtf8(std::string_view text, const char *codeset) {
    if (isAscii(text) || std::string_view(codeset) == "UTF-8") return std::string(text);
    const iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(text.size() * 4 + 4, '\0');
    char *in = const_cast<char *>(text.data());
    std::size_t inLeft = text.size();
    char *to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

void readMonetary(const Locale &monetary, RegionalSettings &settings) {
    const auto symbol = inUtf8(monetary.text(CURRENCY_SYMBOL), monetary.text(_NL_MONETARY_CODESET));
    if (symbol)
        if (auto drawn = drawableSymbol(*symbol)) settings.currencySymbol = std::move(*drawn);

    const auto pBefore = monetary.field(P_CS_PRECEDES, 1);
    const auto pSpace = monetary.field(P_SEP_BY_SPACE, 2);
    const auto pSign = monetary.field(P_SIGN_POSN, 4);
    if (pBefore && pSpace && pSign)
        settings.currencyPlacement = positivePlacements[*pBefore][*pSpace][*pSign];

    const auto nBefore = monetary.field(N_CS_PRECEDES, 1);
    const auto nSpace = monetary.field(N_SEP_BY_SPACE, 2);
    const auto nSign = monetary.field(N_SIGN_POSN, 4);
    if (nBefore && nSpace && nSign) settings.negativeCurrencyForm = negativeForms[*nBefore][*nSpace][*nSign];
}

void readNumeric(const Locale &numeric, RegionalSettings &settings) {
    const char *codeset = numeric.text(_NL_NUMERIC_CODESET);
    takeSeparators(inUtf8(numeric.text(THOUSANDS_SEP), codeset), inUtf8(numeric.text(RADIXCHAR), codeset),
                   settings);
}

} // namespace

RegionalSettings readRegionalSettings(const char *monetaryLocale, const char *numericLocale) {
    RegionalSettings settings;
    if (const Locale monetary(LC_MONETARY_MASK, monetaryLocale); monetary) readMonetary(monetary, settings);
    if (const Locale numeric(LC_NUMERIC_MASK, numericLocale); numeric) readNumeric(numeric, settings);
    return settings;
}

} // namespace rtl
