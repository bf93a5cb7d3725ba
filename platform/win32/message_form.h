// The notice box, a modal form of the program's own (window class
// TMessageForm): the caption given, no icon, the text in the desktop's
// message font word-wrapped within half the screen's width, and one OK
// button that is both the default and the cancel button, so that Enter,
// Space and Escape close it as a click does. Centred on the monitor of the
// window it reports to; every other window of the program is disabled while
// it is open, and the window it reports to is active again afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

void showMessageForm(HWND owner, const std::wstring &caption, const std::wstring &text);

} // namespace win32
