// The one way the tests close the message and error boxes a press opens:
// it waits for a box, records what the first one says, lets the test look at
// it (or press the register behind it, which the box must block), and closes
// it with a key. Any further box is counted and closed too, so that a fault
// that stacks boxes cannot hang a test. Every wait is bounded.
#pragma once

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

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

class BoxCloser {
public:
    using Look = std::function<void(QWidget *box)>;

    // Watches from now on until a box has come and gone, or for 10 s when
    // none comes. The look runs once on the first box, once the box has
    // given its button the focus, before the key is sent; it may wait.
    explicit BoxCloser(int key, Look look = {},
                       std::chrono::milliseconds interval = std::chrono::milliseconds(5));

    // Watches again, forgetting what was seen, and stops watching: for a
    // test that arms the closer for one press at a time.
    void arm();
    void disarm();

    const ModalSeen &seen() const { return seen_; }
    int boxesOpened() const { return opened_; }

private:
    void poll();

    QTimer timer_;
    int key_;
    Look look_;
    ModalSeen seen_;
    QWidget *first_ = nullptr;
    QWidget *last_ = nullptr;
    int opened_ = 0;
    int idlePolls_ = 0;
    int unfocusedPolls_ = 0;
    bool looked_ = false;
    bool looking_ = false;
};
