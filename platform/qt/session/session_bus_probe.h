// A bounded look at whether the bus Qt's accessibility bridge is about to
// use answers at all. The bridge connects to it on the one thread while the
// window is being built and waits without a limit, so a bus that accepts
// connections but never replies (a stopped daemon) would keep the window
// from ever appearing.
#pragma once

#include <chrono>
#include <string>

namespace qt::sessionbus {

enum class Answer {
    answers, // a server took part in the handshake, or the address is of a kind not probed
    absent,  // nothing listens: a client fails at once, as Qt's will
    silent,  // something accepted the connection but said nothing within the limit
};

// Tries each address of a D-Bus address list in turn, as a client would,
// and sends the first line of the authentication handshake to the first one
// that accepts a connection. Only Unix socket addresses are probed.
Answer probe(const std::string &addresses, std::chrono::milliseconds limit);

// The address the accessibility bridge will reach first: the accessibility
// bus named in the environment, else the session bus named there, else the
// session bus in the user's runtime folder. Empty if there is none.
std::string bridgeAddress();

// Probes the bridge's bus; when it is silent, keeps the bridge (and every
// other session bus client in the process) off it, and says so on standard
// error. With no session bus at all, keeps every client in the process from
// starting one. Returns what the probe found.
Answer keepBridgeOffSilentBus(std::chrono::milliseconds limit);

// The session bus that was silent at start, and whose place a stand-in
// inside the process took (stand_in_bus.h); empty when there is none.
std::string silentAtStart();

} // namespace qt::sessionbus
