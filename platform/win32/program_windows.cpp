/*
 * Disables each visible, enabled top-level window of this thread except the box and remembers it;
 * the destructor enables again only the remembered windows that still exist.
 */
#include "win32/program_windows.h"

namespace win32 {

namespace {

struct Walk {
    HWND box;
    std::vector<HWND> *disabled;
};

BOOL CALLBACK disableWindow(HWND window, LPARAM data) {
    auto *walk = reinterpret_cast<Walk *>(data);
    // Windows already hidden or disabled are left off the list, so they stay as they were.
    if (window != walk->box && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        walk->disabled->push_back(window);
    }
    return TRUE;
}

} // namespace

DisabledProgramWindows::DisabledProgramWindows(HWND box) {
    Walk walk{box, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), disableWindow, reinterpret_cast<LPARAM>(&walk));
}

DisabledProgramWindows::~DisabledProgramWindows() {
    for (HWND window : disabled_)
        if (IsWindow(window)) EnableWindow(window, TRUE);
}

} // namespace win32
