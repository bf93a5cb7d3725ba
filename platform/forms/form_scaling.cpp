// Adapts a layout designed for one display to the one it is shown on, by
// the scaling rule, with the display's resolution and text measurement.
#include "forms/form.h"

#include "forms/label.h"

void TForm::scaleToDisplay() {
    const int P = platform_.pixelsPerInch();
    if (P != PixelsPerInch) font_.height = scale(font_.height, P, PixelsPerInch);
    const int H = platform_.textHeight(font_);
    const int D = TextHeight;
    // A display that measures nothing (no font at all) would shrink every
    // control to nothing: the layout stays as designed.
    if (H == D || H <= 0) return;
    for (const auto &control : controls_) {
        const TRect scaled = scaleEdges(control->BoundsRect(), H, D);
        if (auto *label = dynamic_cast<TLabel *>(control.get())) {
            TFont font = label->Font();
            font.height = scaleFontHeight(font.height, H, D, P);
            label->setFont(font);
            // A label sizes itself to its text again; only its edges move.
        }
        control->setBounds(scaled.left, scaled.top, scaled.width, scaled.height);
    }
}
