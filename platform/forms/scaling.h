// Adapts a layout designed for one display to the one it is shown on, by
// the scaling rule, with the display's resolution and text measurement.
#pragma once

#include "forms/scaling_rule.h"

class QFont;
class TForm;

// The display's logical pixels per inch (vertical).
int displayPixelsPerInch();

// The height of a line of text in a font on the display, which is what
// measuring the zero gives.
int textHeight(const QFont &font);

// Once, after the description is read: the form's font follows the display's
// pixels per inch; when the zero of that font no longer measures the stored
// text height, every control is rescaled by its edges and each label's font
// through its point size. The window's own position and size stay.
void scaleFormToDisplay(TForm &form);
