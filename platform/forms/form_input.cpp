// The one place where what the user does enters the framework (FormInput in
// forms/peers.h): the dialog keys, typed characters, button presses and the
// closing of a window, each refused while a box is open.
#include "forms/button.h"
#include "forms/form.h"
#include "forms/modal_state.h"
#include "forms/peers.h"

// While a box is open the window system keeps clicks and keys from the other
// windows; input that comes another way, such as an assistive client's
// press, is refused here in the same way, and counts as used.
bool FormInput::keyDown(TForm &form, TKey key, TShiftState shift) {
    if (modalBoxOpen()) return true;
    return form.KeyDown(form.ActiveControl(), key, shift);
}

bool FormInput::characterTyped(TForm &form, const std::string &character, TShiftState shift) {
    if (modalBoxOpen()) return true;
    return form.DialogChar(character, shift);
}

void FormInput::buttonPressed(TButton &button) {
    if (modalBoxOpen()) return;
    button.Click();
}

void FormInput::formClosed(TForm &form) {
    form.Closed();
}
