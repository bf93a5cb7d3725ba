#include "qt/button_widget.h"

#include "forms/button.h"
#include "forms/peers.h"
#include "qt/key_input.h"
#include "qt/qt_font.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>

namespace qt {

ButtonWidget::ButtonWidget(TButton &button, QWidget *surface) : QPushButton(surface), button_(button) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { FormInput::buttonPressed(button_); });
}

void ButtonWidget::boundsChanged() {
    const TRect &b = button_.BoundsRect();
    setGeometry(b.left, b.top, b.width, b.height);
}

void ButtonWidget::nameChanged() {
    setObjectName(QString::fromStdString(button_.Name()));
}

void ButtonWidget::captionChanged() {
    setText(QString::fromStdString(button_.Caption()));
    // Accelerators are claimed by the form's own character search, which
    // leaves the focus where it is; Qt's mnemonic shortcut would move it.
    setShortcut(QKeySequence());
}

// What an assistive client calls the button is read from the framework
// (qt/accessible_controls.cpp); a listening client is told it changed.
// Building the event asks for the button's interface, so with none
// listening nothing is built.
void ButtonWidget::spokenTextChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ButtonWidget::fontChanged() {
    setFont(toQFont(button_.Font()));
}

// Tab and Shift+Tab are the form's, like the other dialog keys: left to Qt,
// they would move the focus along Qt's own chain before the button saw them.
bool ButtonWidget::event(QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            TShiftState shift = shiftStateOf(key->modifiers());
            shift.shift = shift.shift || key->key() == Qt::Key_Backtab;
            FormInput::keyDown(button_.Owner(), TKey::tab, shift);
            key->accept();
            return true;
        }
    }
    return QPushButton::event(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent *event) {
    const TShiftState shift = shiftStateOf(event->modifiers());
    if (event->key() == Qt::Key_Space) {
        // Pressed on key down, clicked on release; with Alt it belongs to
        // the window menu.
        if (!shift.alt) pressSpace(event);
        event->accept();
        return;
    }
    const TKey key = dialogKeyOf(event->key());
    if (key != TKey::other) {
        FormInput::keyDown(button_.Owner(), key, shift);
        event->accept();
        return;
    }
    // A typed character the button takes none of goes on to its parents,
    // and the form offers it to the controls as a dialog character. Other
    // keys stop here, so that paging keys never scroll the window.
    if (!event->text().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}

void ButtonWidget::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space) {
        releaseSpace(event);
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

// A held key repeats. On X the repeats come as a release and a press that
// share one timestamp; Qt marks such a pair as an auto-repeat only when it
// sees the press already queued, and on Wayland every repeat is marked; with
// detectable auto-repeat the repeats are presses alone. Only a press that is
// none of these starts a click.
void ButtonWidget::pressSpace(QKeyEvent *event) {
    const quint64 at = event->timestamp();
    const bool secondHalfOfRepeat = at != 0 && at == spaceReleasedAt_;
    if (event->isAutoRepeat() || spaceHeld_ || secondHalfOfRepeat) return;
    spaceHeld_ = true;
    // The base button goes down and clicks on the release.
    QPushButton::keyPressEvent(event);
}

// The release that ends a press clicks, once; a release the repeat marks as
// its own, or one that ends no press of this button, does nothing.
void ButtonWidget::releaseSpace(QKeyEvent *event) {
    if (event->isAutoRepeat()) return;
    spaceReleasedAt_ = event->timestamp();
    if (!spaceHeld_) return;
    spaceHeld_ = false;
    QPushButton::keyReleaseEvent(event);
}

void ButtonWidget::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    setDefault(true);
}

void ButtonWidget::focusOutEvent(QFocusEvent *event) {
    // A press of Space that began here ends with the focus; its release
    // lands elsewhere.
    spaceHeld_ = false;
    QPushButton::focusOutEvent(event);
    setDefault(false);
}

} // namespace qt
