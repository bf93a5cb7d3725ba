// Every locale installed on the machine ("locale -a") gives the settings its
// own data says, and its money text holds the amount's digits in order. The
// locale data is decoded here by the C library's own multibyte conversion,
// not the way the register reads it.
#include "rtl/money_text.h"
#include "rtl/regional_settings.h"
#include "rtl/unicode_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace rtl {
namespace {

std::vector<std::string> installedLocales() {
    std::vector<std::string> names;
    FILE *list = popen("locale -a", "r");
    if (!list) return names;
    char line[512];
    while (std::fgets(line, sizeof line, list)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    pclose(list);
    return names;
}

// A locale's text as UTF-8 and its length in characters, decoded in the
// locale's own character set; nothing where it does not decode.
struct Decoded {
    std::string utf8;
    std::size_t characters = 0;
};

class LocaleData {
public:
    explicit LocaleData(const std::string &name)
        : handle_(newlocale(LC_CTYPE_MASK | LC_MONETARY_MASK | LC_NUMERIC_MASK, name.c_str(), nullptr)) {}
    ~LocaleData() {
        if (handle_) freelocale(handle_);
    }
    LocaleData(const LocaleData &) = delete;
    LocaleData &operator=(const LocaleData &) = delete;
    explicit operator bool() const { return handle_ != nullptr; }

    std::optional<Decoded> text(nl_item item) const {
        const std::string raw = nl_langinfo_l(item, handle_);
        const locale_t previous = uselocale(handle_);
        std::mbstate_t state{};
        Decoded decoded;
        bool ok = true;
        for (std::size_t at = 0; at < raw.size();) {
            wchar_t wide;
            const std::size_t used = std::mbrtowc(&wide, raw.data() + at, raw.size() - at, &state);
            if (used == 0 || used > raw.size() - at) {
                ok = false;
                break;
            }
            rtl::appendUtf8(decoded.utf8, static_cast<char32_t>(wide));
            ++decoded.characters;
            at += used;
        }
        uselocale(previous);
        if (!ok) return std::nullopt;
        return decoded;
    }

private:
    locale_t handle_;
};

std::string digitsOf(const std::string &text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

TEST(InstalledLocales, GiveTheSettingsTheirDataSaysWithTheDigitsInOrder) {
    const std::vector<std::string> names = installedLocales();
    ASSERT_FALSE(names.empty()) << "locale -a lists nothing";
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        const LocaleData data(name);
        ASSERT_TRUE(data);
        const auto symbol = data.text(CURRENCY_SYMBOL);
        const auto thousands = data.text(THOUSANDS_SEP);
        const auto decimal = data.text(RADIXCHAR);
        ASSERT_TRUE(symbol && thousands && decimal);

        const RegionalSettings settings = readRegionalSettings(name.c_str(), name.c_str());
        EXPECT_EQ(settings.currencySymbol, symbol->utf8);
        const std::string decimalExpected = decimal->characters == 1 ? decimal->utf8 : ".";
        EXPECT_EQ(settings.decimalSeparator, decimalExpected);
        // A locale that groups no digits has no thousands separator; the
        // default one is taken unless it is the locale's decimal separator.
        if (thousands->characters == 1)
            EXPECT_EQ(settings.thousandsSeparator, thousands->utf8);
        else
            EXPECT_EQ(settings.thousandsSeparator, decimalExpected == "," ? "" : ",");

        for (const double amount : {1234.5, -1234.5, 0.07}) {
            std::string text = moneyText(amount, settings);
            if (const auto at = text.find(settings.currencySymbol); !settings.currencySymbol.empty()) {
                ASSERT_NE(at, std::string::npos) << text;
                text.erase(at, settings.currencySymbol.size());
            }
            EXPECT_EQ(digitsOf(text), amount == 0.07 ? "007" : "123450") << text;
            // No installed locale needs a direction mark to keep its number
            // in order, so none gets one.
            EXPECT_EQ(text.find("\u200e"), std::string::npos) << text;
            EXPECT_NE(text.find(settings.decimalSeparator + (amount == 0.07 ? "07" : "50")),
                      std::string::npos)
                << text;
        }
    }
}

} // namespace
} // namespace rtl
