// The register on the Win32 platform, in this process: a change of the
// user's regional settings told to the register's own window alone (not
// broadcast, not to the hidden application window) is followed, and shows
// from the next refresh on. Wine keeps each process's regional settings as
// it first read them unless that process changes them itself, so the change
// is made here, as Control Panel's Region makes it in its own.
#include "forms/application.h"
#include "forms/button.h"
#include "forms/label.h"
#include "mymenu.h"
#include "rtl/regional_settings.h"
#include "rtl/user_locale_change.h"
#include "win32/form_window.h"
#include "win32/win32_platform.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

int faults = 0;

void check(bool ok, const char *what) {
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        ++faults;
    }
}

std::wstring userValue(LCTYPE type) {
    wchar_t text[128] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128);
    return text;
}

} // namespace

int main() {
    const std::wstring symbol = userValue(LOCALE_SCURRENCY), placement = userValue(LOCALE_ICURRENCY);
    {
        TApplication application(std::make_unique<Win32Platform>());
        Application->CreateForm(Cashreg);
        const HWND form = static_cast<FormWindow &>(Cashreg->peer()).handle();
        const std::string before = Cashreg->lburgercost->Caption();

        check(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, L"kr") &&
                  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRENCY, L"7"),
              "the user's settings could not be changed");
        check(rtl::currentRegionalSettings().currencySymbol != "kr",
              "the change was seen before it was told");
        SendMessageW(form, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        check(rtl::currentRegionalSettings().currencySymbol == "kr",
              "the settings change told to the register's window was not followed");
        check(rtl::currentRegionalSettings().currencyPlacement == 3, "the placement 7 did not count as 3");
        // The labels show it from the next refresh on, not at once.
        check(Cashreg->lburgercost->Caption() == before, "the labels changed before a refresh");
        Cashreg->a->Click();
        const std::string after = Cashreg->lburgercost->Caption();
        check(after.size() > 3 && after.compare(after.size() - 3, 3, " kr") == 0,
              ("after a plus press the burger's cost shows \"" + after + "\", not the amount and \" kr\"")
                  .c_str());
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, symbol.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRENCY, placement.c_str());
    rtl::followUserLocaleChange();
    if (!faults) std::printf("settings change: followed from the register's window\n");
    return faults ? 1 : 0;
}
