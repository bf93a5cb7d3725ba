#include "box_closer.h"

#include "message_box.h"
#include "window_click.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

BoxCloser::BoxCloser(QWidget *blockedButton) : blockedButton_(blockedButton) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
}

void BoxCloser::arm() {
    opened_ = isErrorBox_ = false;
    text_.clear();
    timer_.start();
}

void BoxCloser::disarm() {
    timer_.stop();
}

void BoxCloser::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer_.stop();
    opened_ = true;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        isErrorBox_ = true;
        text_ = box->text();
    } else if (auto *form = dynamic_cast<TMessageForm *>(modal)) {
        text_ = form->text();
    }
    if (blockedButton_) windowClick(blockedButton_);
    QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
}
