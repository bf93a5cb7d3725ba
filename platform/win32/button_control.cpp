#include "win32/button_control.h"

#include "forms/button.h"
#include "win32/gdi_objects.h"
#include "win32/wide_text.h"

namespace win32 {

ButtonControl::ButtonControl(TButton &button, FormSurface &form, int id) : button_(button), form_(form) {
    window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0,
                              0, form_.handle(), reinterpret_cast<HMENU>(INT_PTR(id)),
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    base_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonControl::procedure)));
    setChildControl(window_, this);
}

ButtonControl::~ButtonControl() {
    setChildControl(window_, nullptr);
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base_));
    if (form_.rememberedFocus() == window_) form_.rememberFocus(nullptr);
    DestroyWindow(window_);
}

void ButtonControl::boundsChanged() {
    const TRect &b = button_.BoundsRect();
    const POINT offset = form_.surfaceOffset();
    MoveWindow(window_, b.left + offset.x, b.top + offset.y, b.width, b.height, TRUE);
}

void ButtonControl::captionChanged() {
    // The BUTTON class shows the "&" of an accelerator as an underline,
    // as the caption means it.
    SetWindowTextW(window_, toWide(button_.Caption()).c_str());
}

void ButtonControl::fontChanged() {
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle(button_.Font())), TRUE);
}

bool ButtonControl::focused() const {
    return GetFocus() == window_;
}

// A button told to take the focus while its form is not the active window
// gets it when the form is activated.
void ButtonControl::setFocus() {
    if (GetActiveWindow() == form_.handle())
        SetFocus(window_);
    else
        form_.rememberFocus(window_);
}

void ButtonControl::clicked() {
    FormInput::buttonPressed(button_);
}

LRESULT CALLBACK ButtonControl::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto *self = reinterpret_cast<ButtonControl *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const LRESULT result = CallWindowProcW(self->base_, window, message, wparam, lparam);
    // The focused button is drawn as the default one.
    if (message == WM_SETFOCUS) {
        self->form_.rememberFocus(window);
        SendMessageW(window, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    } else if (message == WM_KILLFOCUS) {
        SendMessageW(window, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    return result;
}

} // namespace win32
