#include "modal_closer.h"

#include "qt/modal_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

ModalCloser::ModalCloser(int key) : key_(key) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

void ModalCloser::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        // Stop once the box seen has gone, or when none came at all.
        if (seen_.opened || ++polls_ > 2000) timer_.stop();
        return;
    }
    if (!seen_.opened) seen_ = describeModal(modal);
    // The key goes to the box's focused button; until the box has given one
    // the focus, wait a while. A key that did not close it is sent again.
    QWidget *target = modal->focusWidget();
    if (!target && ++unfocusedPolls_ > 200) target = modal;
    if (target) QTest::keyClick(target, Qt::Key(key_));
}

ModalSeen describeModal(QWidget *modal) {
    ModalSeen seen;
    seen.opened = true;
    seen.caption = modal->windowTitle();
    if (auto *box = qobject_cast<TErrorBox *>(modal)) {
        seen.isErrorBox = true;
        // The desktop style's stop icon, at the size the style gives a box's icon.
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        const QPixmap stop =
            box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box).pixmap(size);
        const QPixmap shown = box->iconLabel()->pixmap();
        seen.hasIcon = !shown.isNull() && shown.toImage() == stop.toImage();
        seen.text = box->text();
        seen.buttonText = box->okButton()->text();
    } else if (auto *form = qobject_cast<TMessageForm *>(modal)) {
        seen.text = form->text();
        seen.buttonText = form->okButton()->text();
    }
    return seen;
}

QWidget *keyTarget(QWidget *modal) {
    return modal->focusWidget() ? modal->focusWidget() : modal;
}
