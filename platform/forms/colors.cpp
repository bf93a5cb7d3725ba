#include "forms/colors.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <utility>

std::optional<TColor> colorByName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TColor>, 9> names{{
        {"clNavy", clNavy},
        {"clWhite", clWhite},
        {"clYellow", clYellow},
        {"clRed", clRed},
        {"clBlack", clBlack},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clBtnHighlight", clBtnHighlight},
    }};
    for (const auto &[n, c] : names)
        if (n == name) return c;
    return std::nullopt;
}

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
