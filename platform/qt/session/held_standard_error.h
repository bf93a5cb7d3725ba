// What is written straight to standard error while Qt's platform starts,
// past Qt's message handler (the X client library prints the reason a
// display gives for refusing the connection so), is held back in memory:
// passed on as it was once the platform is up, or read for the one line
// that says why it could not start.
#pragma once

#include <string>

namespace qt::heldstderr {

// From here on, standard error goes into memory. Where that cannot be
// arranged it stays as it is.
void hold();

// Standard error is the program's own again; returns what was written to it
// meanwhile, and passes it on unless told to drop it.
std::string release(bool passOn);

// Where a line for the user goes now: the program's own standard error,
// whether or not it is held.
int userDescriptor();

} // namespace qt::heldstderr
