#include "qt/drawn_report.h"

#include "qt/x11_calls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace qt {

namespace {

constexpr char drawnName[] = "_CASHREG_DRAWN";

xcb_connection_t *x11Connection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

DrawnReport::DrawnReport(QWidget *window, QWidget *surface) : QObject(window), window_(window) {
    surface->installEventFilter(this);
}

void DrawnReport::shown() {
    pending_ = true;
    if (QWindow *native = window_->windowHandle(); native && native != watchedNative_) {
        native->installEventFilter(this);
        watchedNative_ = native;
    }
    // Asked now and read at the first report, so that showing the window
    // waits no trip to the server.
    xcb_connection_t *connection = x11Connection();
    const X11Calls &x = x11Calls();
    if (!atomAsked_ && connection && x.hasProperties() && x.changeProperty && x.flush) {
        atomRequest_ = x.internAtom(connection, 0, sizeof drawnName - 1, drawnName).sequence;
        atomAsked_ = true;
    }
}

bool DrawnReport::eventFilter(QObject *watched, QEvent *event) {
    if (watched == watchedNative_ && event->type() == QEvent::Expose) {
        // Mapped again after being unmapped (minimised): the drawing that
        // follows is told too.
        const bool exposed = watchedNative_->isExposed();
        if (exposed && !exposed_) pending_ = true;
        exposed_ = exposed;
    } else if (event->type() == QEvent::Paint && pending_ && exposed_) {
        // Told once the paint has gone to the server with the rest of the
        // drawing, after the event that painted.
        pending_ = false;
        QMetaObject::invokeMethod(this, &DrawnReport::report, Qt::QueuedConnection);
    }
    return false;
}

void DrawnReport::report() {
    ++reported_;
    xcb_connection_t *connection = x11Connection();
    if (!connection || !atomAsked_ || !window_->windowHandle()) return;
    const X11Calls &x = x11Calls();
    if (atomRequest_) {
        xcb_intern_atom_cookie_t cookie{atomRequest_};
        atomRequest_ = 0;
        if (auto *reply = x.internAtomReply(connection, cookie, nullptr)) {
            atom_ = reply->atom;
            std::free(reply);
        }
    }
    if (!atom_) return;
    const std::uint32_t count = reported_;
    x.changeProperty(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window_->winId()), atom_,
                     XCB_ATOM_CARDINAL, 32, 1, &count);
    x.flush(connection);
}

} // namespace qt
