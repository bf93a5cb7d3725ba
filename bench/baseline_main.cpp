// The yardstick program: the register's window built by hand in plain Qt,
// shown, and left running until it is told to end.
#include "baseline_window.h"

#include <QApplication>

int main(int argc, char **argv) {
    // One layout pixel is one device pixel, as in the register.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    BaselineWindow window;
    window.show();
    return QApplication::exec();
}
