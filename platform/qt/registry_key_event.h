// What a screen reader hears of a key: the device event the accessibility
// registry passes to its keystroke listeners (AT-SPI's
// DeviceEventController.NotifyListenersSync), described as Qt's own
// accessibility bridge describes a key, so that a listener finds the names
// and modifiers it expects. The registry answers whether a listener kept
// the key for itself (a screen reader's own command), in which case the
// program never sees it.
#pragma once

#include <QDBusMessage>

class QKeyEvent;

namespace qt::registrykey {

// The call that tells the registry's listeners of a key press or release.
QDBusMessage notifyListeners(const QKeyEvent &key);

// Whether the registry's answer says a listener kept the key.
bool keptByListener(const QDBusMessage &answer);

} // namespace qt::registrykey
