/*
 * Resolves xcb and xcb-xkb entry points once into a static X11Calls table that every call returns.
 * Only libraries already loaded into the process are opened; one that is not loaded leaves its
 * pointers null, as dlsym does for a missing symbol, so callers test the table before use.
 */
#include "qt/x11_calls.h"

#include <dlfcn.h>

namespace qt {

namespace {

// A null library handle leaves the pointer at its default null instead of calling dlsym.
template <class Function> void take(void *library, const char *name, Function &function) {
    if (library) function = reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

const X11Calls &x11Calls() {
    // A function-local static built by a lambda is initialised once, thread-safely, at the first
    // call.
    static const X11Calls calls = [] {
        X11Calls c;
        // RTLD_NOLOAD: only a library that is in the process already.
        void *core = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        void *keyboard = dlopen("libxcb-xkb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        take(core, "xcb_intern_atom", c.internAtom);
        take(core, "xcb_intern_atom_reply", c.internAtomReply);
        take(core, "xcb_get_property", c.getProperty);
        take(core, "xcb_get_property_reply", c.getPropertyReply);
        take(core, "xcb_get_property_value", c.getPropertyValue);
        take(core, "xcb_get_property_value_length", c.getPropertyValueLength);
        take(core, "xcb_get_extension_data", c.getExtensionData);
        take(core, "xcb_discard_reply", c.discardReply);
        take(core, "xcb_change_property", c.changeProperty);
        take(core, "xcb_flush", c.flush);
        // xcb_xkb_id is a data symbol, the extension record itself, so its address is stored
        // rather than a function.
        take(keyboard, "xcb_xkb_id", c.xkbExtension);
        take(keyboard, "xcb_xkb_use_extension", c.xkbUseExtension);
        take(keyboard, "xcb_xkb_per_client_flags", c.xkbPerClientFlags);
        return c;
    }();
    return calls;
}

} // namespace qt
