// The show state the program was started with, as its STARTUPINFO holds it
// (a shortcut's "Run" setting, start /max or /min): maximised (3),
// minimised without being activated (7), or otherwise normal.
#pragma once

namespace win32 {

int startupShowCommand();

} // namespace win32
