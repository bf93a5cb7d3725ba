// Waits for the next modal box to open, records what it says and closes it
// with a key, so a test can press a button that opens one.
#pragma once

#include <QString>
#include <QTimer>

struct ModalSeen {
    bool opened = false;
    bool isErrorBox = false;
    bool hasIcon = false;
    QString caption;
    QString text;
    QString buttonText;
};

class QWidget;

// What an open modal box shows: the error box or a message box.
ModalSeen describeModal(QWidget *modal);

// Where a key typed at the box goes: its focused button, or the box itself
// before it has given one the focus.
QWidget *keyTarget(QWidget *modal);

class ModalCloser {
public:
    explicit ModalCloser(int key);
    const ModalSeen &seen() const { return seen_; }

private:
    void poll();
    QTimer timer_;
    int key_;
    int polls_ = 0;
    int unfocusedPolls_ = 0;
    ModalSeen seen_;
};
