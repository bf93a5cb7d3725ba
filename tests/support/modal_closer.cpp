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
    if (++polls_ > 2000) {
        timer_.stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer_.stop();
    seen_.opened = true;
    seen_.caption = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen_.isErrorBox = true;
        seen_.hasIcon = box->icon() == QMessageBox::Critical;
        seen_.text = box->text();
        if (auto *ok = box->button(QMessageBox::Ok)) seen_.buttonText = ok->text();
    } else if (auto *form = dynamic_cast<TMessageForm *>(modal)) {
        seen_.text = form->text();
        seen_.buttonText = form->okButton()->text();
    }
    QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
    QTest::keyClick(target, Qt::Key(key_));
}
