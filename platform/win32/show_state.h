// The show state the program was started with, as its STARTUPINFO holds it
// (a shortcut's "Run" setting, start /max or /min): maximised, minimised
// without being activated, or otherwise normal.
#pragma once

int startupShowCommand();
