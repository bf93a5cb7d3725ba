#include "win32/drawn_controls.h"

#include "forms/bevel.h"
#include "forms/label.h"
#include "win32/form_accessible.h"
#include "win32/gdi_objects.h"
#include "win32/wide_text.h"

namespace win32 {

LabelControl::LabelControl(TLabel &label, FormSurface &form) : label_(label), form_(form) {
    form_.addDrawn(*this);
}

LabelControl::~LabelControl() {
    form_.removeDrawn(*this);
}

const TControl &LabelControl::control() const {
    return label_;
}

void LabelControl::boundsChanged() {
    form_.invalidate(drawnAt_);
    drawnAt_ = label_.BoundsRect();
    form_.invalidate(drawnAt_);
}

// A new text also brings new bounds when its size differs; what the label
// covers now is drawn again either way.
void LabelControl::captionChanged(bool tellAssistiveClients) {
    form_.invalidate(label_.BoundsRect());
    if (tellAssistiveClients && form_.assistiveClientListens()) notifyLabelChanged(form_, label_);
}

void LabelControl::colorChanged() {
    form_.invalidate(label_.BoundsRect());
}

void LabelControl::fontChanged() {
    form_.invalidate(label_.BoundsRect());
}

TSize LabelControl::measureText(std::string_view shown) const {
    const std::wstring text = toWide(shown);
    ScreenContext screen;
    const SIZE size = textExtent(screen.get(), fontHandle(label_.Font()), text.c_str(), int(text.size()));
    return {int(size.cx), int(size.cy)};
}

void LabelControl::paint(HDC dc, POINT offset) const {
    const TRect &b = label_.BoundsRect();
    RECT r{b.left + offset.x, b.top + offset.y, b.left + b.width + offset.x, b.top + b.height + offset.y};
    HBRUSH fill = CreateSolidBrush(toColorRef(label_.Color()));
    FillRect(dc, &r, fill);
    DeleteObject(fill);
    const HGDIOBJ old = SelectObject(dc, fontHandle(label_.Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(label_.Font().color));
    // DrawText reads the caption's "&" marks as the label shows them.
    const std::wstring caption = toWide(label_.Caption());
    DrawTextW(dc, caption.c_str(), int(caption.size()), &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, old);
}

BevelControl::BevelControl(TBevel &bevel, FormSurface &form) : bevel_(bevel), form_(form) {
    form_.addDrawn(*this);
}

BevelControl::~BevelControl() {
    form_.removeDrawn(*this);
}

const TControl &BevelControl::control() const {
    return bevel_;
}

void BevelControl::boundsChanged() {
    form_.invalidate(drawnAt_);
    drawnAt_ = bevel_.BoundsRect();
    form_.invalidate(drawnAt_);
}

// The left column and top row in the shadow colour, the right column and
// bottom row in the highlight colour: the top-right corner pixel is
// highlight, the bottom-left one shadow. The inside is left as it is.
void BevelControl::paint(HDC dc, POINT offset) const {
    const TRect &b = bevel_.BoundsRect();
    if (b.width <= 0 || b.height <= 0) return;
    const int left = b.left + offset.x, top = b.top + offset.y;
    const int right = left + b.width - 1, bottom = top + b.height - 1;
    const RECT shadowRows[] = {{left, top, right, top + 1}, {left, top, left + 1, bottom + 1}};
    const RECT highlightRows[] = {{right, top, right + 1, bottom + 1},
                                  {left + 1, bottom, right + 1, bottom + 1}};
    for (const RECT &r : shadowRows)
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    for (const RECT &r : highlightRows)
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

} // namespace win32
