// Adapts a layout designed for one display to the one it is shown on.
#pragma once

#include <QRect>

class TForm;

// v * m / d rounded to the nearest integer, halves away from zero.
int scale(int v, int m, int d);

// A control's rectangle rescaled by its edges, so that neighbours that
// touched still touch: left and top, then right and bottom, each by m/d.
QRect scaleEdges(const QRect &r, int m, int d);

// A label's font height (negative: pixels of character height) rescaled
// through its size in points on a display of the given pixels per inch.
int scaleFontHeight(int height, int m, int d, int pixelsPerInch);

// The display's logical pixels per inch (vertical).
int displayPixelsPerInch();

// The height of a line of text in a font on the display, which is what
// measuring the zero gives.
int textHeight(const class QFont &font);

// Once, after the description is read: the form's font follows the display's
// pixels per inch; when the zero of that font no longer measures the stored
// text height, every control is rescaled by its edges and each label's font
// through its point size. The window's own position and size stay.
void scaleFormToDisplay(TForm &form);
