// A button on Qt: the desktop's push button. A mouse click and Space pass
// the press to the framework (FormInput::buttonPressed); the dialog keys,
// Tab among them, go to the form through FormInput::keyDown.
#pragma once

#include "forms/peers.h"

#include <QPushButton>

class TButton;

namespace qt {

class ButtonWidget : public QPushButton, public ButtonPeer {
    Q_OBJECT
public:
    ButtonWidget(TButton &button, QWidget *surface);

    TButton &button() const { return button_; }

    void boundsChanged() override;
    void nameChanged() override;
    void captionChanged() override;
    void spokenTextChanged() override;
    void fontChanged() override;
    // The window's focus, whether or not the window is active.
    bool focused() const override { return window()->focusWidget() == this; }
    using QWidget::setFocus;
    void setFocus() override { QWidget::setFocus(Qt::TabFocusReason); }

    // Qt's own click of the push button is not a second way to press it: a
    // mouse click or a key ends in FormInput::buttonPressed.
    void click() = delete;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pressSpace(QKeyEvent *event);
    void releaseSpace(QKeyEvent *event);

    TButton &button_;
    // Space clicks once per press of the key, however long it is held: a
    // press began on this button and the key has not been released since.
    bool spaceHeld_ = false;
    // When Space was last released; a press stamped with the same moment is
    // the second half of a repeat, not a new press.
    quint64 spaceReleasedAt_ = 0;
};

} // namespace qt
