// A form as a Win32 top-level window: the frame at the stored place and
// outer size, the client filled with the form's colour, the bevels and
// labels drawn on it in description order, the buttons as child windows
// above them, scroll bars whenever the controls reach past the client area,
// and the dialog keys handed to the framework (FormInput). It makes the
// peers of the controls on it. The window remembers which button had the
// focus and gives it back whenever it is activated again.
#pragma once

#include "forms/peers.h"
#include "win32/form_surface.h"

#include <windows.h>

#include <memory>

class TBevel;
class TButton;
class TForm;
class TLabel;

namespace win32 {

class FormWindow : public FormPeer, public FormSurface {
public:
    FormWindow(TForm &form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    // The form whose window is this one, or whose window holds it.
    static FormWindow *of(HWND window);
    // The window of a form; none for a form whose peer is not one.
    static FormWindow *of(const TForm &form);

    std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label) override;
    std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button) override;
    std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel) override;

    void captionChanged() override;
    void colorChanged() override;
    void designBoundsChanged() override;
    void loaded() override;
    // A bar for each direction in which the controls reach past the client
    // area.
    void extentChanged() override;
    // In the show state the program was started with.
    void showAtStart() override;
    bool showing() const override;
    void close() override;
    // No announcement: Windows has none a plain Win32 program can make to
    // every screen reader; what changed is read from the labels and buttons
    // themselves.
    bool assistiveClientListens() const override { return FormSurface::assistiveClientListens(); }

    // What answers WM_GETOBJECT for every form: what other processes read
    // of it (win32/form_accessible.h); none, the system's answer alone.
    using AccessibleObjectMaker = LRESULT (*)(FormSurface &form, WPARAM wparam, LPARAM lparam);
    static void setAccessibleObjectMaker(AccessibleObjectMaker maker);

    // A key or character message for this window or one of its buttons,
    // before it is translated and dispatched: the form's dialog behaviour
    // takes it or leaves it. Returns whether it was taken.
    bool dialogMessage(const MSG &message);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT respond(UINT message, WPARAM wparam, LPARAM lparam);
    void paint();
    void activated();
    void updateScrollBars();
    void scrollTo(int x, int y);
    void scrolled(int bar, WPARAM request);

    HBRUSH background_ = nullptr;
    // The buttons' child window ids, in the order they are made: 100 on.
    int nextButtonId_ = 100;
    bool loaded_ = false;
    bool updatingScrollBars_ = false;
    bool restoreToStoredPlace_ = false;
};

} // namespace win32
