/*
 * Watches, while armed, for a visible modal widget on a zero-interval timer. It records the first
 * box it sees, clicks the button the box should block, then presses Return in the box.
 */
#include "box_closer.h"

#include "window_click.h"

#include <QApplication>
#include <QTest>

BoxCloser::BoxCloser(QWidget *blockedButton) : blockedButton_(blockedButton) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
}

void BoxCloser::arm() {
    seen_ = {};
    timer_.start();
}

void BoxCloser::disarm() {
    timer_.stop();
}

void BoxCloser::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Stopping here means one arm handles at most one box.
    timer_.stop();
    seen_ = describeModal(modal);
    if (blockedButton_) windowClick(blockedButton_);
    QTest::keyClick(keyTarget(modal), Qt::Key_Return);
}
