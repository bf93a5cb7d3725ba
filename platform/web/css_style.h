// The framework's colours and fonts as CSS gives them to the page: plain
// colours as hex, the desktop's colours as the browser's system colours,
// and the faces the register's description names followed by the closest
// ones a tablet or a desktop may have. Pure text, so that it is tested
// without a browser.
#pragma once

#include "forms/colors.h"
#include "forms/font.h"

#include <string>

namespace web {

// "#000080" for clNavy; a desktop colour by its index ("ButtonShadow" for
// clBtnShadow), which the browser draws in its own scheme's colour.
std::string cssColor(TColor color);

// The font-family list: the face named, then faces of the same look.
std::string cssFontFamily(const std::string &face);

// A font's size in pixels: its character height, whatever the sign of the
// stored height (at least 1).
int cssFontPixels(const TFont &font);

// The CSS font shorthand ("bold 17px Arial, ..."), as a canvas measures in.
std::string cssFont(const TFont &font);

} // namespace web
