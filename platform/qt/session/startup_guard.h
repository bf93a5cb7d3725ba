// What start-up does before Qt comes up, so that the register comes up or
// ends cleanly, and never hangs, whatever it is started under: signals are
// handled from here on, Qt's platform messages are watched, Qt's helper
// threads fit into a tight address space, and a session bus that does not
// answer is kept away from the accessibility bridge.
#pragma once

namespace qt::startup {

void guardBeforeQt();

// QApplication has been created: the platform is up.
void qtStarted();

} // namespace qt::startup
