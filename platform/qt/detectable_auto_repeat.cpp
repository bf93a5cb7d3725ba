#include "qt/detectable_auto_repeat.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include "qt/x11_calls.h"
#endif

namespace qt {

bool requestDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const X11Calls &x = x11Calls();
    if (!connection || !x.hasKeyboardExtension()) return false;
    // Qt has looked the keyboard extension up on this connection, so this
    // answer is at hand; a request to an extension the server lacks would
    // close the connection.
    const xcb_query_extension_reply_t *extension = x.getExtensionData(connection, x.xkbExtension);
    if (!extension || !extension->present) return false;
    // The flag belongs to this client's connection, the one Qt reads its
    // events from; Qt has already taken the extension into use on it, and
    // asking again is harmless. The requests are sent and their replies
    // left unread: waiting for them would hold start-up for two trips to
    // the server, and nothing changes with the answer.
    const unsigned int use = x.xkbUseExtension(connection, 1, 0).sequence;
    x.discardReply(connection, use);
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const unsigned int flags =
        x.xkbPerClientFlags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence;
    x.discardReply(connection, flags);
    return true;
#else
    return false;
#endif
}

} // namespace qt
