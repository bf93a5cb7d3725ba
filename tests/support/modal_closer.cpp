#include "modal_closer.h"

#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.isErrorBox = true;
        seen.hasIcon = box->icon() == QMessageBox::Critical;
        seen.text = box->text();
        if (auto *ok = box->button(QMessageBox::Ok)) seen.buttonText = ok->text();
    } else if (auto *form = dynamic_cast<TMessageForm *>(modal)) {
        seen.text = form->text();
        seen.buttonText = form->okButton()->text();
    }
    return seen;
}

QWidget *keyTarget(QWidget *modal) { return modal->focusWidget() ? modal->focusWidget() : modal; }
