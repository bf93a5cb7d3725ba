// What the controls on a form's Win32 window work with: the window itself,
// the surface the labels and bevels are drawn on (with its scroll offset),
// and the window's memory of which button has the focus. The form's window
// (win32/form_window.h) is one, and makes the controls on it.
#pragma once

#include "forms/scaling_rule.h"

#include <windows.h>

#include <vector>

class TButton;
class TControl;
class TForm;

namespace win32 {

// A control drawn on the form's surface rather than shown as a window of
// its own: a label or a bevel.
class DrawnControl {
public:
    virtual ~DrawnControl() = default;
    virtual const TControl &control() const = 0;
    // Draws the control with its form-relative bounds moved by the offset.
    virtual void paint(HDC dc, POINT offset) const = 0;
};

// A control shown as a child window of the form (a button): what the
// form's window does when the child reports a click, and which button the
// child is.
class ChildControl {
public:
    virtual ~ChildControl() = default;
    virtual void clicked() = 0;
    virtual TButton &button() const = 0;
};
void setChildControl(HWND child, ChildControl *control);
ChildControl *childControlOf(HWND child);

class FormSurface {
public:
    FormSurface(const FormSurface &) = delete;
    FormSurface &operator=(const FormSurface &) = delete;

    HWND handle() const { return window_; }
    TForm &form() const { return form_; }

    // The drawn controls, in the order they were made, which is the order
    // of the description and so the order they are drawn in.
    void addDrawn(DrawnControl &control);
    void removeDrawn(DrawnControl &control);
    const std::vector<DrawnControl *> &drawn() const { return drawn_; }
    // A rectangle of the surface (form coordinates) is to be drawn again.
    void invalidate(const TRect &bounds);
    // Where the surface's origin is in the client area: minus the scroll
    // position.
    POINT surfaceOffset() const { return {-scrollX_, -scrollY_}; }

    // The button that has the focus, or is to get it when the window is
    // next activated.
    void rememberFocus(HWND button) { activeButton_ = button; }
    HWND rememberedFocus() const { return activeButton_; }

    // Whether a screen reader runs, as the system says.
    bool assistiveClientListens() const;

protected:
    explicit FormSurface(TForm &form) : form_(form) {}
    ~FormSurface() = default;

    TForm &form_;
    HWND window_ = nullptr;
    std::vector<DrawnControl *> drawn_;
    HWND activeButton_ = nullptr;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

} // namespace win32
