// A form as a Win32 top-level window: the frame at the stored place and
// outer size, the client filled with the form's colour, the bevels and
// labels drawn on it in description order, the buttons as child windows
// above them, scroll bars whenever the controls reach past the client area,
// and the dialog keys handed to the framework. The window remembers which
// button had the focus and gives it back whenever it is activated again.
#pragma once

#include "forms/peers.h"
#include "forms/scaling_rule.h"

#include <windows.h>

#include <vector>

class TButton;
class TControl;
class TForm;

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

class FormWindow : public FormPeer {
public:
    FormWindow(TForm &form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    // The form whose window is this one, or whose window holds it.
    static FormWindow *of(HWND window);

    HWND handle() const { return window_; }
    TForm &form() const { return form_; }

    void captionChanged() override;
    void colorChanged() override;
    void designBoundsChanged() override;
    void loaded() override;
    bool showing() const override;
    void close() override;
    bool assistiveClientListens() const override;
    void announce(const std::string &text) override;

    // Shows the window the first time, in the given show state.
    void show(int showCommand);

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
    // A control moved or changed size: the scroll bars follow, once loaded.
    void controlsChanged();

    // The button that has the focus, or is to get it when the window is
    // next activated.
    void rememberFocus(HWND button) { activeButton_ = button; }
    HWND rememberedFocus() const { return activeButton_; }

    // What answers WM_GETOBJECT for every form: what other processes read
    // of it (win32/form_accessible.h); none, the system's answer alone.
    using AccessibleObjectMaker = LRESULT (*)(FormWindow &form, WPARAM wparam, LPARAM lparam);
    static void setAccessibleObjectMaker(AccessibleObjectMaker maker);

    // A key or character message for this window or one of its buttons,
    // before it is translated and dispatched: the form's dialog behaviour
    // takes it or leaves it. Returns whether it was taken.
    bool dialogMessage(const MSG &message);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    void paint();
    void activated();
    void updateScrollBars();
    void scrollTo(int x, int y);
    void scrolled(int bar, WPARAM request);

    TForm &form_;
    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    std::vector<DrawnControl *> drawn_;
    HWND activeButton_ = nullptr;
    bool loaded_ = false;
    bool updatingScrollBars_ = false;
    bool restoreToStoredPlace_ = false;
    int scrollX_ = 0;
    int scrollY_ = 0;
};
