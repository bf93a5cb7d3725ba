#include "qt/session/startup_guard.h"

#include "qt/session/qt_messages.h"
#include "qt/session/session_bus_probe.h"
#include "qt/session/termination_signals.h"

#include <chrono>
#include <pthread.h>

namespace qt::startup {
namespace {

// A healthy bus answers the first handshake line within milliseconds even on
// a loaded machine; one that has not answered in this time is taken for
// stalled.
constexpr std::chrono::milliseconds busAnswerLimit{1000};

// Qt's helper threads (the X event reader, the bus connection) need little
// stack. By default each reserves as much address space as the stack limit
// (usually 8 MiB), which under a tight address-space limit keeps the second
// one from starting.
constexpr size_t helperThreadStack = 1024 * 1024;

void limitHelperThreadStacks() {
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0) return;
    size_t size = 0;
    if (pthread_attr_getstacksize(&attributes, &size) == 0 && size > helperThreadStack &&
        pthread_attr_setstacksize(&attributes, helperThreadStack) == 0) {
        pthread_setattr_default_np(&attributes);
    }
    pthread_attr_destroy(&attributes);
}

} // namespace

void guardBeforeQt() {
    termination_install_handlers();
    qtmessages::beginPlatformStart();
    limitHelperThreadStacks();
    sessionbus::keepBridgeOffSilentBus(busAnswerLimit);
}

void qtStarted() {
    qtmessages::platformStarted();
}

} // namespace qt::startup
