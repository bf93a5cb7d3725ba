// The keys and modifiers of Qt's key events in the framework's terms: the one
// reading of the modifiers held, and which of the dialog's keys a key is.
#pragma once

#include "forms/keys.h"

#include <Qt>

namespace qt {

// Shift, Ctrl and Alt as held; the numeric keypad's flag is not a modifier.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

// Enter (either), Escape or an arrow; Tab and Shift+Tab (Backtab) are Tab;
// any other key is TKey::other.
TKey dialogKeyOf(int key);

} // namespace qt
