#include "qt/qt_colors.h"

#include <QApplication>
#include <QPalette>

namespace qt {

namespace {

// The desktop's colour of an index, as the palette has it: the nearest role.
QColor desktopColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 2:  // active caption
    case 13: // highlight
    case 27: // active caption's gradient
    case 29: // menu highlight
        return palette.color(QPalette::Highlight);
    case 5: // window
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // 3-D dark shadow
        return palette.color(QPalette::Shadow);
    case 7:  // menu text
    case 8:  // window text
    case 19: // inactive caption's text
        return palette.color(QPalette::WindowText);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 0:  // scroll bar
    case 15: // button face
        return palette.color(QPalette::Button);
    case 12: // application work space
        return palette.color(QPalette::Mid);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // 3-D light
        return palette.color(QPalette::Midlight);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    case 26: // hot-tracked item
        return palette.color(QPalette::Link);
    default: // the desktop, the inactive caption, menus, borders
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor toQColor(TColor color) {
    if (isDesktopColor(color)) return desktopColor(desktopColorIndex(color));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace qt
