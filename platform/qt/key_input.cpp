/*
 * Translates Qt's key modifiers and key codes into the framework's shift state and dialog keys, so
 * each widget reads them one way.
 */
#include "qt/key_input.h"

namespace qt {

TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers) {
    return {bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier),
            bool(modifiers & Qt::AltModifier)};
}

TKey dialogKeyOf(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TKey::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::enter;
    case Qt::Key_Right:
        return TKey::right;
    case Qt::Key_Down:
        return TKey::down;
    case Qt::Key_Left:
        return TKey::left;
    case Qt::Key_Up:
        return TKey::up;
    case Qt::Key_Escape:
        return TKey::escape;
    default:
        // Any key not listed, letters included, is other, so callers cannot tell those keys apart.
        return TKey::other;
    }
}

} // namespace qt
