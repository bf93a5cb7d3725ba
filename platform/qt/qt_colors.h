// What a colour of the form framework looks like on this desktop: its own
// red, green and blue, or the desktop's colour of that index.
#pragma once

#include "forms/colors.h"

#include <QColor>

namespace qt {

QColor toQColor(TColor color);

} // namespace qt
