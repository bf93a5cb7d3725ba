// The rule by which a layout designed for one display is adapted to another:
// numbers rescaled with halves rounded away from zero, rectangles by their
// edges, fonts through their size in points.
#pragma once

// A control's place and size in pixels.
struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TRect &, const TRect &) = default;
};

// v * m / d rounded to the nearest integer, halves away from zero.
int scale(int v, int m, int d);

// A control's rectangle rescaled by its edges, so that neighbours that
// touched still touch: left and top, then right and bottom, each by m/d.
TRect scaleEdges(const TRect &r, int m, int d);

// A label's font height (negative: pixels of character height) rescaled
// through its size in points on a display of the given pixels per inch.
int scaleFontHeight(int height, int m, int d, int pixelsPerInch);
