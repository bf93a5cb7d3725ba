// A stand-in for a session bus that does not answer, inside the process:
// it takes a D-Bus client's connection, names it and then answers every
// call at once with an error. Qt's accessibility bridge reads the session
// bus once, as it is made, and a connection that failed stays failed for
// the whole run; one to the stand-in succeeds, so that the bridge is made
// in full and can be handed the accessibility bus once the real session
// bus answers. Nobody else can reach it: it listens on an abstract socket
// of a random name and takes only connections of the program's own user.
#pragma once

#include <string>

namespace qt::standinbus {

// Starts the stand-in on a thread of its own, for the rest of the run;
// returns its D-Bus address, or nothing if it could not start.
std::string start();

} // namespace qt::standinbus
