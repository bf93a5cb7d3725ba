#include "qt/frame_extents.h"

#include <QGuiApplication>
#include <QWindow>

#include "qt/x11_calls.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qt {

namespace {

constexpr char frameExtentsName[] = "_NET_FRAME_EXTENTS";

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

FrameExtents::FrameExtents(QWindow *window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    const X11Calls &x = x11Calls();
    if (!x11 || !x11->connection() || !x.hasProperties()) return;
    connection_ = x11->connection();
    // The window is being shown: the answer is read when the frame is first
    // asked for, once the server has had time to send it, so that showing
    // the window does not wait a trip to the server.
    atomRequest_ = x.internAtom(connection_, 0, sizeof frameExtentsName - 1, frameExtentsName).sequence;
    atomPending_ = true;
    qApp->installNativeEventFilter(this);
}

bool FrameExtents::atomKnown() const {
    if (atomPending_) {
        atomPending_ = false;
        xcb_intern_atom_cookie_t cookie{atomRequest_};
        ReplyPtr<xcb_intern_atom_reply_t> reply(x11Calls().internAtomReply(connection_, cookie, nullptr));
        if (reply) {
            atom_ = reply->atom;
        } else {
            qApp->removeNativeEventFilter(const_cast<FrameExtents *>(this));
            connection_ = nullptr;
        }
    }
    return connection_ != nullptr;
}

FrameExtents::~FrameExtents() {
    // Without the application its display connection has gone too.
    if (!connection_ || !qApp) return;
    // An answer never asked for would wait in the client library for good.
    if (atomPending_ && x11Calls().discardReply) x11Calls().discardReply(connection_, atomRequest_);
    qApp->removeNativeEventFilter(this);
}

QMargins FrameExtents::current() const {
    if (connection_ && atomKnown() && window_->handle()) {
        const X11Calls &x = x11Calls();
        const auto id = static_cast<xcb_window_t>(window_->winId());
        const xcb_get_property_cookie_t cookie =
            x.getProperty(connection_, 0, id, atom_, XCB_ATOM_CARDINAL, 0, 4);
        ReplyPtr<xcb_get_property_reply_t> reply(x.getPropertyReply(connection_, cookie, nullptr));
        if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
            x.getPropertyValueLength(reply.get()) == 4 * 4) {
            // Left, right, top, bottom.
            std::uint32_t side[4];
            std::memcpy(side, x.getPropertyValue(reply.get()), sizeof side);
            return QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                            static_cast<int>(side[3]));
        }
    }
    // No announcement to read: what Qt itself makes of the frame.
    return window_->frameMargins();
}

bool FrameExtents::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !window_->handle()) return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->window == static_cast<xcb_window_t>(window_->winId()) && atomKnown() && notify->atom == atom_)
        changed_();
    return false;
}

} // namespace qt
