// The program's own window classes: each registered once, the first time a
// window of it is made, with its window procedure and its windows' default
// look.
#pragma once

#include <windows.h>

namespace win32 {

struct WindowClass {
    const wchar_t *name;
    WNDPROC procedure;
    UINT style = 0;
    // The application icon (MAINICON) in the title bar and the taskbar.
    bool applicationIcon = false;
    // The arrow over the window; without it, whatever the cursor was.
    bool arrowCursor = false;
    // What the window's background is filled with; none: nothing.
    HBRUSH background = nullptr;
};

// The class's name, once it is registered.
const wchar_t *registeredClass(const WindowClass &windowClass);

} // namespace win32
