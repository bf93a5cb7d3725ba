// The register's main block on Windows: the application object on the Win32
// platform, the register form, the message loop. The exit code is 0 on every
// way out of the loop. This is the one file of the Windows program that
// knows which platform it runs on.
#include "forms/application.h"
#include "forms/form_description.h"
#include "mymenu.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"

#include <windows.h>

#include <memory>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    TApplication application(std::make_unique<win32::Win32Platform>());
    try {
        Application->Initialize();
        Application->CreateForm(Cashreg);
    } catch (const EFormDescriptionError &e) {
        // A program without a console says so in a box.
        const std::wstring text = L"The register window cannot be built: " + win32::toWide(e.what());
        MessageBoxW(nullptr, text.c_str(), L"cashreg", MB_OK | MB_ICONSTOP);
        return 1;
    }
    Application->Run();
    return 0;
}
