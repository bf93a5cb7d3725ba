#include "qt/session/qt_scaling_environment.h"

#include <QByteArray>

namespace qt {

void switchOffQtScaling() {
    // Every variable through which Qt sets a device pixel ratio: the global
    // factor, the per-screen factors, and the factors derived from the
    // screens' resolution with their rounding and adjustment; the last two
    // are read only by older Qt releases.
    static const char *const scalingVariables[] = {
        "QT_SCALE_FACTOR",          "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
        "QT_DPI_ADJUSTMENT_POLICY", "QT_USE_PHYSICAL_DPI",     "QT_AUTO_SCREEN_SCALE_FACTOR",
        "QT_DEVICE_PIXEL_RATIO",
    };
    for (const char *name : scalingVariables)
        qunsetenv(name);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

} // namespace qt
