// How signals end the register at every moment of its life. Before the
// message loop runs, and once it has ended, SIGTERM, SIGINT and SIGHUP end the
// process at once with exit code 0: there is nothing to save, and start-up
// may be blocked inside a library that would never return to look at a
// request. While the loop runs they ask it to close the main form, so the
// usual clean-up happens; should the loop not get to it within a short grace,
// the process ends anyway. SIGPIPE never ends the program: a write to a
// reader that has gone fails instead.
#pragma once

namespace termination {

// Installs the handlers; the first thing start-up does.
void installSignalHandlers();

// A descriptor that turns readable when a signal asks the running loop to
// end; read one byte from it per request.
int requestDescriptor();

// The loop is about to run, and has ended.
void loopStarting();
void loopEnded();

} // namespace termination
