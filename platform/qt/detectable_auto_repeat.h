// Held keys on an X display, reported as the keyboard really goes.
#pragma once

namespace qt {

// By default an X server repeats a held key as pairs of a release and a
// press. Qt tells such a pair from a real release followed by a real press
// only by finding the press already queued behind the release, which often
// fails, and then hands on a release the user never made. Asked for
// detectable auto-repeat, the server sends a held key's repeats as presses
// alone and a release only when the key really goes up, so every release the
// program sees is a real one. Does nothing off X or without the server's
// keyboard extension; whether it was asked.
bool requestDetectableAutoRepeat();

} // namespace qt
