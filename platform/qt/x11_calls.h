// The few X client library calls the layer makes itself, on the X display
// Qt's X11 platform plug-in has opened.
#pragma once

#include <xcb/xcb.h>
// The header names a field after a C++ keyword.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace qt {

// They are taken from the copies of the libraries the plug-in has already
// loaded, not linked into the program: a library linked into the program
// joins every symbol lookup the start-up makes, which costs more than all
// the calls themselves. Off X, or where a library is not loaded, a call is
// missing and the caller does without it.
struct X11Calls {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) getPropertyValue = nullptr;
    decltype(&xcb_get_property_value_length) getPropertyValueLength = nullptr;
    decltype(&xcb_get_extension_data) getExtensionData = nullptr;
    decltype(&xcb_discard_reply) discardReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    xcb_extension_t *xkbExtension = nullptr;
    decltype(&xcb_xkb_use_extension) xkbUseExtension = nullptr;
    decltype(&xcb_xkb_per_client_flags) xkbPerClientFlags = nullptr;

    bool hasProperties() const {
        return internAtom && internAtomReply && getProperty && getPropertyReply && getPropertyValue &&
               getPropertyValueLength;
    }
    bool hasKeyboardExtension() const {
        return getExtensionData && discardReply && xkbExtension && xkbUseExtension && xkbPerClientFlags;
    }
};

// Looked up once, at the first call.
const X11Calls &x11Calls();

} // namespace qt
