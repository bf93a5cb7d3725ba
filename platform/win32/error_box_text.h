// The error box's text as the system's message box is to show it: broken
// into lines within half the screen's width (and the system box's own text
// width, where that is narrower), a word too wide for a line
// broken inside it (the system box breaks only between words, and a long
// tender made it wider than the screen), and shortened in the middle of its
// quoted part where the screen cannot hold it all. The framework's rule
// (forms/box_text_fit.h), measured in the desktop's message font.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The lines, each ended by a line break but the last, which ends in no-break
// spaces, for a box shown on the monitor of the given window.
std::wstring errorBoxLines(HWND reportTo, const std::string &message);

} // namespace win32
