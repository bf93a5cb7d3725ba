// The Qt font a font of the form framework stands for on this desktop.
#pragma once

#include "forms/font.h"

#include <QFont>

QFont toQFont(const TFont &font);
