// Prints how many pixels of a count label showing the given text are fully in
// its white on this display, as the label draws itself when nothing covers
// it: the whole text of a count, for the register's window to be held to.
#include "forms/colors.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/scaling.h"
#include "qt/qt_colors.h"
#include "qt/qt_font.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    // The count labels' font after the window's scaling on this display.
    const int P = displayPixelsPerInch();
    TFont formFont;
    formFont.height = P == 120 ? -13 : scale(-13, P, 120);
    const int H = textHeight(toQFont(formFont));
    TFont font;
    font.name = "Arial";
    font.bold = true;
    font.color = clWhite;
    font.height = H == 16 ? -17 : scaleFontHeight(-17, H, 16, P);

    TLabel label(nullptr);
    label.setFont(font);
    label.setColor(clNavy);
    label.setCaption(argv[1]);
    const QImage image = label.grab().toImage();
    const QRgb white = toQColor(clWhite).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == white) ++count;
    std::printf("%d\n", count);
    return 0;
}
