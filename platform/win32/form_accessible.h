// What a screen reader (or any other process) reads of a form through
// Microsoft Active Accessibility: the form's client area as the system's
// standard object, with the buttons as its child windows (name = caption,
// pressed with their default action or BM_CLICK), and after them one
// child element per label, since labels are drawn on the form and have no
// window: role static text, name = the text shown, description = what the
// label stands for ("Order total").
#pragma once

#include <windows.h>

class TLabel;

namespace win32 {

class FormSurface;

// The answer to WM_GETOBJECT for the form's client area; 0 for any other
// object, which the system then answers itself.
LRESULT formAccessibleObject(FormSurface &form, WPARAM wparam, LPARAM lparam);

// Tells listening clients that a label's text changed.
void notifyLabelChanged(FormSurface &form, const TLabel &label);

} // namespace win32
