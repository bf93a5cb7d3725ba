// Prints how many pixels of a count label showing the given text are fully in
// its white on this display, as the label draws itself when nothing covers
// it: the whole text of a count, for the register's window to be held to.
#include "forms/colors.h"
#include "forms/font.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/scaling_rule.h"
#include "qt/qt_colors.h"
#include "qt/qt_platform.h"
#include "qt/widget_of.h"

#include <QImage>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    qt::QtPlatform platform(argv[0]);
    // The count labels' font after the window's scaling on this display.
    const int P = platform.pixelsPerInch();
    TFont formFont;
    formFont.height = P == 120 ? -13 : scale(-13, P, 120);
    const int H = platform.textHeight(formFont);
    TFont font;
    font.name = "Arial";
    font.bold = true;
    font.color = clWhite;
    font.height = H == 16 ? -17 : scaleFontHeight(-17, H, 16, P);

    TForm form(platform);
    TLabel label(form.site());
    label.setFont(font);
    label.setColor(clNavy);
    label.setCaption(argv[1]);
    const QImage image = qt::widgetOf(label)->grab().toImage();
    const QRgb white = qt::toQColor(clWhite).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == white) ++count;
    std::printf("%d\n", count);
    return 0;
}
