/*
 * Ends the program when the X server reports that the watched window was destroyed. The
 * constructor installs a native event filter on the application only under the xcb platform, and
 * the destructor removes it only if it was installed and the application still exists. While
 * installed, every xcb event passes through nativeEventFilter, which hands each event on to Qt by
 * returning false unless it ends the process.
 */
#include "qt/window_destroyed_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xproto.h>

namespace qt {

WindowDestroyedWatch::WindowDestroyedWatch(QWidget &window) : window_(window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

WindowDestroyedWatch::~WindowDestroyedWatch() {
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks an event another client sent with SendEvent; masking it
    // lets such an event count as well.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // Only the register destroys its window once the loop has ended, after
    // this watch is gone; while it runs, the window went by another's hand.
    if (!window_.testAttribute(Qt::WA_WState_Created) || destroyed->window != xcb_window_t(window_.winId()))
        return false;
    static const char line[] =
        "cashreg: the register window was destroyed by another program; the register ends\n";
    // The line goes straight to descriptor 2, and fflush(nullptr) empties the stdio streams, since
    // _Exit ends the process without destructors, atexit handlers or stdio flushing.
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line, sizeof line - 1);
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace qt
