#include "qt/button_widget.h"

#include "forms/button.h"
#include "forms/form.h"
#include "qt/qt_font.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

TShiftState shiftOf(Qt::KeyboardModifiers mods) {
    return {bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier), bool(mods & Qt::AltModifier)};
}

TKey dialogKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::enter;
    case Qt::Key_Right:
        return TKey::right;
    case Qt::Key_Down:
        return TKey::down;
    case Qt::Key_Left:
        return TKey::left;
    case Qt::Key_Up:
        return TKey::up;
    case Qt::Key_Escape:
        return TKey::escape;
    default:
        return TKey::other;
    }
}

} // namespace

ButtonWidget::ButtonWidget(TButton &button, QWidget *surface) : QPushButton(surface), button_(button) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { button_.Click(); });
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

// Without a spoken name, Qt reads the caption out, its accelerator's "&"
// left out.
void ButtonWidget::spokenNameChanged() {
    setAccessibleName(QString::fromStdString(button_.SpokenName()));
}

void ButtonWidget::fontChanged() {
    setFont(toQFont(button_.Font()));
}

void ButtonWidget::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Space) {
        // Pressed on key down, clicked on release; with Alt it belongs to
        // the window menu.
        if (!(mods & Qt::AltModifier)) pressSpace(event);
        event->accept();
        return;
    }
    const TKey key = dialogKey(event->key());
    if (key != TKey::other) {
        button_.Owner().KeyDown(&button_, key, shiftOf(mods));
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
