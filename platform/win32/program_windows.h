// While a box is open, every other top-level window of the program is
// disabled, so that none takes clicks or keys; they are enabled again, in
// the same state as before, when this goes.
#pragma once

#include <windows.h>

#include <vector>

namespace win32 {

class DisabledProgramWindows {
public:
    explicit DisabledProgramWindows(HWND box);
    ~DisabledProgramWindows();
    DisabledProgramWindows(const DisabledProgramWindows &) = delete;
    DisabledProgramWindows &operator=(const DisabledProgramWindows &) = delete;

private:
    std::vector<HWND> disabled_;
};

} // namespace win32
