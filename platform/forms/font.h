// A control's font as a form description stores it: a face, a height in
// pixels (negative: the character height without internal leading), a colour
// and a style.
#pragma once

#include "forms/colors.h"

#include <string>

struct TFont {
    std::string name = "MS Sans Serif";
    int height = -13;
    TColor color = clWindowText;
    bool bold = false;
};
