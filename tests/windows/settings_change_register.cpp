// The register program as users run it, with one change: once its window is
// built, it changes the user's currency symbol to "kr" in its own process, as
// Control Panel's Region does, and tells no window. Wine keeps each
// process's regional settings as that process first read them, so a change
// made by another process would never be seen in this one; made here, the
// register sees it once a window of its own is told "intl" has changed
// (tests/windows/register_program_test.sh, settings_to_the_form).
#include "forms/application.h"
#include "mymenu.h"
#include "win32/win32_platform.h"

#include <windows.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    TApplication application(std::make_unique<win32::Win32Platform>());
    Application->Initialize();
    Application->CreateForm(Cashreg);
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, L"kr")) return 3;
    Application->Run();
    return 0;
}
