/*
 * Integer rescaling for form layouts. Products are taken in 64 bits so v * m cannot overflow int.
 */
#include "forms/scaling_rule.h"

#include <cstdlib>

int scale(int v, int m, int d) {
    const long long num = static_cast<long long>(v) * m;
    const long long q = num / d;
    const long long r = num % d;
    // Example: scale(5, 1, 2) gives q 2, r 1, and 2 >= 2 rounds to 3; scale(-5, 1, 2) gives q -2,
    // r -1, signs differ, so -3.
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(d)))
        return static_cast<int>(q + (((num < 0) != (d < 0)) ? -1 : 1));
    return static_cast<int>(q);
}

TRect scaleEdges(const TRect &r, int m, int d) {
    const int left = scale(r.left, m, d);
    const int top = scale(r.top, m, d);
    const int width = scale(r.left + r.width, m, d) - left;
    const int height = scale(r.top + r.height, m, d) - top;
    return {left, top, width, height};
}

int scaleFontHeight(int height, int m, int d, int pixelsPerInch) {
    // Pixels to points, rescaled, then back to pixels, keeping the negative sign convention.
    const int points = -scale(height, 72, pixelsPerInch);
    return -scale(scale(points, m, d), pixelsPerInch, 72);
}
