// What the system tells the program as a whole, through whichever of its
// top-level windows it reaches (the hidden application window or a form's):
// a change of the regional settings, and the end of the session. Each is
// answered the same way wherever it arrives.
#pragma once

#include <windows.h>

namespace win32 {

// Returns whether the message was one of these, with its answer.
bool programMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT &answer);

} // namespace win32
