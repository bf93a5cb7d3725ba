#include "forms/button.h"

#include "forms/description_reader.h"
#include "forms/dispatch.h"
#include "forms/modal_state.h"

#include <QKeyEvent>
#include <QKeySequence>

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TButton::setCaption(const std::string &caption) {
    setText(QString::fromStdString(caption));
    // Accelerators are claimed by the form's own character search, which
    // leaves the focus where it is; Qt's mnemonic shortcut would move it.
    setShortcut(QKeySequence());
}

// Without a spoken name, Qt reads the caption out, its accelerator's "&"
// left out.
void TButton::setSpokenName(const std::string &name) {
    setAccessibleName(QString::fromStdString(name));
}

QString TButton::accelerator() const {
    const QString caption = text();
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size()) return {};
    return caption.mid(amp + 1, 1);
}

void TButton::Click() {
    // While a box is open the window system keeps clicks and keys from the
    // window; a press that comes another way, such as an assistive client's
    // action, is refused here in the same way.
    if (modalBoxOpen()) return;
    dispatchEvent([this] {
        if (OnClick) OnClick(this);
    });
}

void TButton::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool alt = mods & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) QPushButton::click();
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!alt) focusNextPrevChild(true);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!alt) focusNextPrevChild(false);
        event->accept();
        return;
    case Qt::Key_Space:
        // Pressed on key down, clicked on release; with Alt it belongs to the
        // window menu.
        if (!alt) pressSpace(event);
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        break;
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

void TButton::keyReleaseEvent(QKeyEvent *event) {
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
void TButton::pressSpace(QKeyEvent *event) {
    const quint64 at = event->timestamp();
    const bool secondHalfOfRepeat = at != 0 && at == spaceReleasedAt_;
    if (event->isAutoRepeat() || spaceHeld_ || secondHalfOfRepeat) return;
    spaceHeld_ = true;
    // The base button goes down and clicks on the release.
    QPushButton::keyPressEvent(event);
}

// The release that ends a press clicks, once; a release the repeat marks as
// its own, or one that ends no press of this button, does nothing.
void TButton::releaseSpace(QKeyEvent *event) {
    if (event->isAutoRepeat()) return;
    spaceReleasedAt_ = event->timestamp();
    if (!spaceHeld_) return;
    spaceHeld_ = false;
    QPushButton::keyReleaseEvent(event);
}

void TButton::focusInEvent(QFocusEvent *event) {
    QPushButton::focusInEvent(event);
    setDefault(true);
}

void TButton::focusOutEvent(QFocusEvent *event) {
    // A press of Space that began here ends with the focus; its release
    // lands elsewhere.
    spaceHeld_ = false;
    QPushButton::focusOutEvent(event);
    setDefault(false);
}

namespace {

QWidget *readButton(const DescriptionObject &o, const DescriptionReader &r, const ControlParent &parent) {
    auto *button = new TButton(parent.surface);
    DescriptionBounds b;
    bool hasTabOrder = false;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (p.name == "Caption")
            button->setCaption(r.string(p));
        else if (p.name == "TabOrder") {
            button->TabOrder = int(r.integer(p, 0, 1 << 20));
            hasTabOrder = true;
        } else if (p.name == "OnClick")
            button->OnClick = r.handler(p);
        else
            r.unknownProperty(o, p);
    }
    if (!hasTabOrder) r.fail(o.line, o.name + " has no TabOrder");
    button->setGeometry(b.left.value_or(0), b.top.value_or(0), b.width.value_or(0), b.height.value_or(0));
    return button;
}

// Buttons are windows of their own above every drawn control, which stack
// in description order; they have no font of their own but the form's.
void buttonLoaded(QWidget *control, const QFont &formFont) {
    control->raise();
    control->setFont(formFont);
}

} // namespace

ControlClass TButton::descriptionClass() {
    return {"TButton", readButton, buttonLoaded,
            [](const QWidget *control) { return static_cast<const TButton *>(control)->TabOrder; }};
}
