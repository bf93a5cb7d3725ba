#include "qt/input_order.h"

#include "qt/registry_key_event.h"
#include "qt/session/qt_messages.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qt {

namespace {

InputOrder *currentOrder = nullptr;

// The name Qt's bridge gives its connection to the accessibility bus.
const QString bridgeBusName = QStringLiteral("a11y");

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

bool isPointer(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// A press delivered late is no longer the window system's own, and Qt
// moves the focus on a click only for those: the widget under the pointer
// that takes the focus on a click takes it here, as Qt would have given it.
void giveClickFocus(const QMouseEvent &press) {
    QWidget *widget = QApplication::widgetAt(press.globalPosition().toPoint());
    for (; widget; widget = widget->parentWidget()) {
        if (widget->hasFocus()) return;
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->isWindow()) return;
    }
}

} // namespace

// One key, click or press in the line. A key waits until the registry has
// answered for it; the others only for what is ahead of them.
struct InputOrder::Held {
    quint64 serial = 0;
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    std::function<void()> press;
    bool waits = false;
    bool kept = false;
};

InputOrder::InputOrder(QObject *parent) : QObject(parent) {
    currentOrder = this;
}

InputOrder::~InputOrder() {
    if (currentOrder == this) currentOrder = nullptr;
}

InputOrder *InputOrder::current() {
    return currentOrder;
}

// Only the bridge's own connection reaches the registry the screen reader
// listens on, and only while the bridge is on.
bool InputOrder::listenersHear() const {
    return QAccessible::isActive() && QDBusConnection(bridgeBusName).isConnected();
}

bool InputOrder::take(QObject *receiver, QEvent *event) {
    // Input comes from the window system to a window first; what a window
    // passes on to its widgets is passed on in order already.
    if (!event->spontaneous() || !receiver->isWindowType()) return false;
    const QEvent::Type type = event->type();
    if (isKey(type)) {
        // Every key is taken, so that the bridge, which looks only at the
        // window system's own events, never holds one itself.
        if (listenersHear()) {
            hold(receiver, event, true);
            ask(held_.back()->serial, *static_cast<QKeyEvent *>(event));
            return true;
        }
        if (held_.empty()) {
            QCoreApplication::sendEvent(receiver, event);
            return true;
        }
        hold(receiver, event, false);
        return true;
    }
    if (isPointer(type) && !held_.empty()) {
        hold(receiver, event, false);
        return true;
    }
    return false;
}

void InputOrder::hold(QObject *receiver, QEvent *event, bool waits) {
    auto held = std::make_unique<Held>();
    held->serial = nextSerial_++;
    held->receiver = receiver;
    held->event.reset(event->clone());
    held->waits = waits;
    held_.push_back(std::move(held));
}

void InputOrder::pressInTurn(std::function<void()> press) {
    auto held = std::make_unique<Held>();
    held->serial = nextSerial_++;
    held->press = std::move(press);
    held_.push_back(std::move(held));
    QMetaObject::invokeMethod(this, &InputOrder::passOnReady, Qt::QueuedConnection);
}

void InputOrder::ask(quint64 serial, const QKeyEvent &key) {
    const QDBusPendingCall call =
        QDBusConnection(bridgeBusName).asyncCall(registrykey::notifyListeners(key), answerLimitMs);
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, serial](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        answered(serial, done->reply());
    });
}

void InputOrder::answered(quint64 serial, const QDBusMessage &answer) {
    for (const auto &held : held_) {
        if (held->serial != serial) continue;
        held->waits = false;
        held->kept = registrykey::keptByListener(answer);
        break;
    }
    if (answer.type() == QDBusMessage::ErrorMessage && !saidRegistryIsLate_) {
        saidRegistryIsLate_ = true;
        qtmessages::sayOnceAboutAccessibility(
            QStringLiteral(
                "cashreg: the accessibility registry did not answer for a key (%1); keys wait at most "
                "%2 ms for it")
                .arg(answer.errorName())
                .arg(answerLimitMs));
    }
    passOnReady();
}

// Passes on, in order, whatever no longer waits. A press may open a box and
// run the box's own loop from here; what comes meanwhile is passed on from
// that loop, so each is taken off the line before it is passed on.
void InputOrder::passOnReady() {
    while (!held_.empty() && !held_.front()->waits) {
        std::unique_ptr<Held> next = std::move(held_.front());
        held_.pop_front();
        passOn(*next);
    }
}

void InputOrder::passOn(Held &held) {
    if (held.press) {
        held.press();
        return;
    }
    if (held.kept || !held.receiver) return;
    if (held.event->type() == QEvent::MouseButtonPress)
        giveClickFocus(*static_cast<const QMouseEvent *>(held.event.get()));
    QCoreApplication::sendEvent(held.receiver, held.event.get());
}

} // namespace qt
