// The Qt font a font of the form framework stands for on this desktop.
#pragma once

#include "forms/font.h"

#include <QFont>

namespace qt {

QFont toQFont(const TFont &font);

} // namespace qt
