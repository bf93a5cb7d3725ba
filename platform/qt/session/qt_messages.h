// What Qt says while its platform starts. Qt ends the process with an abort
// (and a core file) when no platform plug-in can start, after several lines
// of its own; the register says in one line what is missing instead and
// ends with exit code 1. Qt's other start-up messages, and whatever is
// written straight to standard error meanwhile, are held back until the
// platform is up and then passed on as they were. An X display that refuses
// the connection (for want of authorisation, say) is told from one that
// cannot be reached by the reason the X client library writes.
//
// A thread Qt cannot start (the address space is exhausted) leaves Qt
// waiting for it for ever, at any moment of the run; the register says so in
// one line and ends with exit code 1 instead of hanging. An X connection
// that breaks because the X client library ran out of memory is said to in
// one line with exit code 1 as well, not taken for the display gone away.
//
// When the connection to the Wayland compositor breaks under the running
// program, it halts at once with exit code 0, as it does when the X display
// goes away; when the compositor ends it for a protocol error, or it fails
// otherwise, likewise, with one line that says so instead of Qt's.
//
// The accessibility bridge complains on every key while the accessibility
// registry is slow or gone, and on every call that fails; of all that is
// said about accessibility, one line a run reaches standard error.
//
// One message handler does all of this; every other message goes on to the
// handler there was before.
#pragma once

#include <QString>
#include <QStringList>

namespace qt::qtmessages {

// Installs the message handler; start-up messages are held back from here
// on.
void beginPlatformStart();

// Qt's platform is up: the held-back messages are passed on, later ones go
// straight through.
void platformStarted();

// The one line for a platform that could not start, from the messages Qt
// gave while trying each plug-in, the display variables and what was written
// straight to standard error meanwhile.
QString missingPlatformLine(const QStringList &messages, const QString &display,
                            const QString &waylandDisplay, const QString &fatalMessage,
                            const QString &written = {});

// Says a line about accessibility on standard error, unless one has been
// said already in this run.
void sayOnceAboutAccessibility(const QString &line);

} // namespace qt::qtmessages
