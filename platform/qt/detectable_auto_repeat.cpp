#include "qt/detectable_auto_repeat.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include "qt/x11_calls.h"

#include <cstdlib>
#endif

bool requestDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const X11Calls &x = x11Calls();
    if (!connection || !x.hasKeyboardExtension()) return false;
    // The flag belongs to this client's connection, the one Qt reads its
    // events from; Qt has already taken the keyboard extension into use on it.
    xcb_xkb_use_extension_reply_t *use =
        x.xkbUseExtensionReply(connection, x.xkbUseExtension(connection, 1, 0), nullptr);
    const bool hasXkb = use && use->supported;
    std::free(use);
    if (!hasXkb) return false;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t *reply = x.xkbPerClientFlagsReply(
        connection, x.xkbPerClientFlags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
    const bool granted = reply && (reply->value & flag);
    std::free(reply);
    return granted;
#else
    return false;
#endif
}
