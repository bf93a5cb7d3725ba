// Closes the message and error boxes that a press opens, as they come, and
// remembers what they said. While a box is open it first tries to press the
// register's New Order button with the mouse, which the box must block.
#pragma once

#include "modal_closer.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class BoxCloser {
public:
    explicit BoxCloser(QWidget *blockedButton);

    // Watches for a box during one press.
    void arm();
    void disarm();

    bool opened() const { return seen_.opened; }
    bool isErrorBox() const { return seen_.isErrorBox; }
    const QString &text() const { return seen_.text; }

private:
    void poll();

    QTimer timer_;
    QPointer<QWidget> blockedButton_;
    ModalSeen seen_;
};
