/*
 * Keeps the form's list of drawn controls and marks their areas for drawing again in client
 * coordinates. Each button window is tied to its ChildControl through a window property, so that a
 * window handle leads back to its control.
 */
#include "win32/form_surface.h"

#include <algorithm>

namespace win32 {

namespace {

const wchar_t childControlProperty[] = L"CashregChildControl";

} // namespace

void setChildControl(HWND child, ChildControl *control) {
    // A null control removes the property; the stored pointer is not owned by the window.
    if (control)
        SetPropW(child, childControlProperty, control);
    else
        RemovePropW(child, childControlProperty);
}

ChildControl *childControlOf(HWND child) {
    return static_cast<ChildControl *>(GetPropW(child, childControlProperty));
}

void FormSurface::addDrawn(DrawnControl &control) {
    drawn_.push_back(&control);
}

void FormSurface::removeDrawn(DrawnControl &control) {
    // Every entry for the control is dropped; a control that was never added changes nothing.
    drawn_.erase(std::remove(drawn_.begin(), drawn_.end(), &control), drawn_.end());
}

void FormSurface::invalidate(const TRect &bounds) {
    const POINT offset = surfaceOffset();
    // Form to client coordinates: left 100, width 50, scrolled 30 to the right covers x 70 to 120;
    // TRUE erases the background there too.
    const RECT r{bounds.left + offset.x, bounds.top + offset.y, bounds.left + bounds.width + offset.x,
                 bounds.top + bounds.height + offset.y};
    InvalidateRect(window_, &r, TRUE);
}

bool FormSurface::assistiveClientListens() const {
    BOOL running = FALSE;
    // False also when the system query itself fails.
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

} // namespace win32
