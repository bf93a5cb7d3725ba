// The desktop's standard push button. Its click runs the bound handler
// through the application, which reports whatever the handler throws.
#pragma once

#include "forms/control_class.h"
#include "forms/object.h"

#include <QPushButton>

#include <string>

class TButton : public QPushButton, public TObject {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent);

    // How a form description stores a button.
    static ControlClass descriptionClass();

    std::string Name() const { return objectName().toStdString(); }
    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string &caption);

    // What an assistive client calls the button when its caption alone
    // does not say what it does ("Add Chunder Burger" for a "+").
    void setSpokenName(const std::string &name);

    // The character after the first "&" of the caption, when there is one
    // that is not the caption's last character.
    QString accelerator() const;

    int Left() const { return x(); }

    TNotifyEvent OnClick;

    // The one press through the framework: runs the bound handler, as a
    // mouse click, Enter, Space and a claimed accelerator do; refused while
    // a box is open.
    void Click();
    // Qt's own click of the push button is not a second way to press it: a
    // mouse click or a key ends in Click().
    void click() = delete;

    int TabOrder = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pressSpace(QKeyEvent *event);
    void releaseSpace(QKeyEvent *event);

    // Space clicks once per press of the key, however long it is held: a
    // press began on this button and the key has not been released since.
    bool spaceHeld_ = false;
    // When Space was last released; a press stamped with the same moment is
    // the second half of a repeat, not a new press.
    quint64 spaceReleasedAt_ = 0;
};
