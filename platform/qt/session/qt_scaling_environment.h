// Keeps Qt's own high-DPI scaling off, whatever the environment asks for.
#pragma once

namespace qt {

// The register scales its own layout from the display's logical pixels per
// inch, and one layout pixel is one device pixel. Qt would otherwise scale
// every window by factors taken from the environment (as scaled desktops set
// them), moving and enlarging the window and scaling the layout a second
// time. Call before the application object is made; the logical pixels per
// inch the desktop reports are left alone.
void switchOffQtScaling();

} // namespace qt
