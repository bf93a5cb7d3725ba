/*
 * Gives the boxes an application-modal dialog with one OK button that accepts. The frame is
 * expected to match the owner's frame, and the box is centred by that outer size when placed. A
 * later event corrects the place once, when the real frame appears. run restores the previous
 * active window and focus after exec returns.
 */
#include "forms/modal_box.h"

#include "forms/modal_return.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

QMargins frameOf(const QWidget *window) {
    // A hidden or absent window gives no margins.
    if (!window || !window->isVisible()) return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // The margins are the distances between the outer and inner edges. For example, outer
    // (0,0)-(809,629) and inner (8,31)-(801,621) give left 8, top 31, right 8 and bottom 8.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // A negative side means the geometry cannot be trusted as a frame, so there are no margins.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

} // namespace

TModalBox::TModalBox(QWidget *owner, const QString &caption)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // The owner's frame is taken once, here, before the box has one of its own.
    expectedFrame_ = frameOf(parentWidget());

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setIcon(QIcon());
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

QRect TModalBox::screenArea() const {
    const QWidget *owner = parentWidget();
    // Without an owner the primary screen is used, and without any screen an empty area.
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TModalBox::place() {
    adjustSize();
    // The contents' size is fixed so that the dialog cannot be resized.
    setFixedSize(size());
    centre(size().grownBy(expectedFrame_));
    ok_->setFocus();
}

QPoint TModalBox::centredCorner(const QSize &outer) const {
    const QRect area = screenArea();
    // For example, area (0,0,1920,1040) and outer 400x200 give the corner (760,420).
    return {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2};
}

void TModalBox::centre(const QSize &outer) {
    // A top-level window is moved by its outer corner.
    if (!screenArea().isEmpty()) move(centredCorner(outer));
}

bool TModalBox::event(QEvent *event) {
    // The base class handles the event first, and its result is returned unchanged.
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // The true frame is known only once the window manager has framed
        // the box; where it differs from the expected one, the box moves
        // once to stand centred after all.
        if (!centredWhenFramed_ && isVisible()) {
            const QRect outer = frameGeometry();
            // The outer size differs from the client size only once framed. The flag limits the
            // correction to one move.
            if (outer.size() != size()) {
                centredWhenFramed_ = true;
                if (outer.topLeft() != centredCorner(outer.size())) centre(outer.size());
            }
        }
        break;
    default:
        break;
    }
    return handled;
}

void TModalBox::run() {
    // The return object lives across exec, so its destructor restores the window and focus after
    // the box closes.
    const ModalReturn modalReturn;
    exec();
}
