// Every key and click reaches the register in the order the clerk made
// them, with or without a screen reader listening.
//
// A screen reader hears each key before the program does, through the
// accessibility registry, and may keep it for itself (its own commands).
// Qt 6.4's accessibility bridge holds each key for the registry's answer
// but lets mouse clicks through at once, so that a click overtakes the keys
// typed before it; and it pairs answers with keys by their order of
// arrival, so that a late answer releases, or drops, another key than its
// own. Here the program asks about each key itself, one call and one
// answer per key, waiting at most a tenth of a second; and while any key
// waits, every later key, click and accessible press waits behind it. All
// go on in the order they came, as the registry's answers allow: a key a
// listener kept is dropped, the rest are passed on.
//
// Without a screen reader, or with the bridge switched off, nothing is
// asked and nothing waits: a key goes on at once, a click is left alone.
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QDBusMessage;
class QEvent;
class QKeyEvent;

namespace qt {

class InputOrder : public QObject {
    Q_OBJECT
public:
    explicit InputOrder(QObject *parent);
    ~InputOrder() override;

    // The one the application passes its events to, while there is one.
    static InputOrder *current();

    // Looks at an event before Qt delivers it. True when it is taken: passed
    // on already, or held to be passed on in its turn.
    bool take(QObject *receiver, QEvent *event);

    // A press asked for another way (an assistive client's action): run
    // from the event loop, after whatever input came before it, so that the
    // client has its answer before the press acts (it may open a box).
    void pressInTurn(std::function<void()> press);

    // How long a key waits for the registry's answer.
    static constexpr int answerLimitMs = 100;

private:
    struct Held;

    bool listenersHear() const;
    void hold(QObject *receiver, QEvent *event, bool waits);
    void ask(quint64 serial, const QKeyEvent &key);
    void answered(quint64 serial, const QDBusMessage &answer);
    void passOnReady();
    void passOn(Held &held);

    std::deque<std::unique_ptr<Held>> held_;
    quint64 nextSerial_ = 1;
    bool saidRegistryIsLate_ = false;
};

} // namespace qt
