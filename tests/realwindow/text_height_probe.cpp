// Prints what the display tells the register's scaling: its logical pixels
// per inch and the zero's height in the form font at that resolution.
#include "forms/font.h"
#include "forms/scaling.h"
#include "qt/qt_font.h"
#include "qt/session/qt_scaling_environment.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv) {
    switchOffQtScaling();
    QApplication app(argc, argv);
    const int P = displayPixelsPerInch();
    TFont font;
    font.height = P == 120 ? -13 : scale(-13, P, 120);
    std::printf("%d %d\n", P, textHeight(toQFont(font)));
    return 0;
}
