/*
 * Registers a Win32 window class the first time its name is asked for, filling the description
 * from a WindowClass, and returns that name for creating windows. A static set of names remembers
 * which are registered; it has no lock, so every call must come from one thread.
 */
#include "win32/window_class.h"

#include <set>
#include <string>

namespace win32 {

const wchar_t *registeredClass(const WindowClass &windowClass) {
    // The message loop's thread alone makes windows.
    static std::set<std::wstring> registered;
    // Only a name not yet in the set registers; a later WindowClass with the same name is ignored,
    // even if its procedure or look differs.
    if (registered.insert(windowClass.name).second) {
        const HINSTANCE program = GetModuleHandleW(nullptr);
        WNDCLASSEXW description{};
        description.cbSize = sizeof description;
        description.style = windowClass.style;
        description.lpfnWndProc = windowClass.procedure;
        description.hInstance = program;
        if (windowClass.applicationIcon) description.hIcon = LoadIconW(program, L"MAINICON");
        if (windowClass.arrowCursor)
            description.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        description.hbrBackground = windowClass.background;
        description.lpszClassName = windowClass.name;
        RegisterClassExW(&description);
    }
    return windowClass.name;
}

} // namespace win32
