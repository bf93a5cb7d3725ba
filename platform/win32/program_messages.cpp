#include "win32/program_messages.h"

#include "rtl/user_locale_change.h"

namespace win32 {

bool programMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT &answer) {
    switch (message) {
    case WM_SETTINGCHANGE:
        // Broadcast to every top-level window, or sent to one: the settings
        // are read again either way, and show from the next refresh on.
        if (lparam && lstrcmpiW(reinterpret_cast<const wchar_t *>(lparam), L"intl") == 0)
            rtl::followUserLocaleChange();
        answer = 0;
        return true;
    case WM_QUERYENDSESSION:
        // The register keeps nothing: it may always end.
        answer = TRUE;
        return true;
    case WM_ENDSESSION:
        // The session ends: the program ends now, as a closed register
        // does, before the system ends it; whichever window hears it first.
        if (wparam) ExitProcess(0);
        answer = 0;
        return true;
    default:
        return false;
    }
}

} // namespace win32
