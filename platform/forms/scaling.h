// Adapts a layout designed for one display to the one it is shown on.
#pragma once

class TForm;

// v * m / d rounded to the nearest integer, halves away from zero.
int scale(int v, int m, int d);

// The display's logical pixels per inch (vertical).
int displayPixelsPerInch();

// Once, after the description is read: the form's font follows the display's
// pixels per inch; when the zero of that font no longer measures the stored
// text height, every control is rescaled by its edges and each label's font
// through its point size. The window's own position and size stay.
void scaleFormToDisplay(TForm &form);
