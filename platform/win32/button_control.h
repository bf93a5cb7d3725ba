// A push button as a BUTTON child window of its form, in the form's font,
// drawn as the default button while it has the focus. Its own window
// procedure is wrapped for that alone: keys reach the form's dialog
// behaviour through the message loop (FormWindow::dialogMessage).
#pragma once

#include "forms/peers.h"
#include "win32/form_surface.h"

#include <windows.h>

class TButton;

namespace win32 {

class ButtonControl : public ButtonPeer, public ChildControl {
public:
    ButtonControl(TButton &button, FormSurface &form, int id);
    ~ButtonControl() override;
    ButtonControl(const ButtonControl &) = delete;
    ButtonControl &operator=(const ButtonControl &) = delete;

    void boundsChanged() override;
    void captionChanged() override;
    void fontChanged() override;
    bool focused() const override;
    void setFocus() override;

    void clicked() override;
    TButton &button() const override { return button_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    TButton &button_;
    FormSurface &form_;
    HWND window_ = nullptr;
    WNDPROC base_ = nullptr;
};

} // namespace win32
