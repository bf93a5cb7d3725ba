// Reads the five regional settings from Windows' locale information: the
// user's own settings (Control Panel's Region) for the user's locale, the
// locale's own data for a named one.
#include "rtl/regional_settings.h"
#include "rtl/user_locale_change.h"

#include "rtl/locale_info.h"

#include <optional>
#include <string>
#include <windows.h>

namespace rtl {
namespace {

class LocaleName {
public:
    // An empty name stands for the user's locale, as "" does for the C library.
    explicit LocaleName(const char *name) {
        if (*name == '\0') return;
        const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0);
        if (length <= 0) {
            valid_ = false;
            return;
        }
        name_.emplace(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, name_->data(), length);
    }

    bool valid() const { return valid_; }

    std::optional<std::u16string> text(LCTYPE type) const {
        // A named locale's own data, not whatever the user has set for theirs.
        const LCTYPE flags = name_ ? LOCALE_NOUSEROVERRIDE : 0;
        const wchar_t *name = name_ ? name_->c_str() : LOCALE_NAME_USER_DEFAULT;
        const int length = GetLocaleInfoEx(name, type | flags, nullptr, 0);
        if (length <= 0) return std::nullopt;
        std::wstring buffer(static_cast<std::size_t>(length), L'\0');
        const int written = GetLocaleInfoEx(name, type | flags, buffer.data(), length);
        if (written <= 0) return std::nullopt;
        buffer.resize(static_cast<std::size_t>(written - 1));
        return std::u16string(buffer.begin(), buffer.end());
    }

private:
    std::optional<std::wstring> name_;
    bool valid_ = true;
};

} // namespace

RegionalSettings readRegionalSettings(const char *monetaryLocale, const char *numericLocale) {
    const LocaleName monetary(monetaryLocale);
    const LocaleName numeric(numericLocale);
    LocaleInfoTexts texts;
    if (monetary.valid()) {
        texts.currencySymbol = monetary.text(LOCALE_SCURRENCY);
        texts.currencyPlacement = monetary.text(LOCALE_ICURRENCY);
        texts.negativeCurrencyForm = monetary.text(LOCALE_INEGCURR);
    }
    if (numeric.valid()) {
        texts.thousandsSeparator = numeric.text(LOCALE_STHOUSAND);
        texts.decimalSeparator = numeric.text(LOCALE_SDECIMAL);
    }
    return settingsFromLocaleInfo(texts);
}

void followUserLocaleChange() {
    SetThreadLocale(GetUserDefaultLCID());
    reloadRegionalSettings();
}

} // namespace rtl
