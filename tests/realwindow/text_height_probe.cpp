// Prints what the display tells the register's scaling: its logical pixels
// per inch and the zero's height in the form font at that resolution, as the
// Qt platform measures them for the register.
#include "forms/font.h"
#include "forms/scaling_rule.h"
#include "qt/qt_platform.h"

#include <cstdio>

int main(int, char **argv) {
    qt::QtPlatform platform(argv[0]);
    const int P = platform.pixelsPerInch();
    TFont font;
    font.height = P == 120 ? -13 : scale(-13, P, 120);
    std::printf("%d %d\n", P, platform.textHeight(font));
    return 0;
}
