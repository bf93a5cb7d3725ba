#include "qt/qt_colors.h"

#include <QApplication>
#include <QPalette>

QColor toQColor(TColor color) {
    if (!(color & 0x80000000u))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    const QPalette palette = QApplication::palette();
    switch (color & 0xFF) {
    case 0x08:
        return palette.color(QPalette::WindowText);
    case 0x0F:
        return palette.color(QPalette::Button);
    case 0x10:
        return palette.color(QPalette::Dark);
    case 0x14:
        return palette.color(QPalette::Light);
    default:
        return palette.color(QPalette::Window);
    }
}
