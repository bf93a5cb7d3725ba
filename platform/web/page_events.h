// The input the page queues for the register's message loop, one event at
// a time in the order it came.
#pragma once

#include "forms/keys.h"

#include <string>

namespace web {

struct PageEvent {
    enum class Kind {
        buttonPressed = 1,
        dialogKey = 2,
        characterTyped = 3,
        boxClosed = 4,
        languagesChanged = 5
    };
    Kind kind = Kind::boxClosed;
    // The button pressed, the element focused when a key went down, or the
    // box that closed.
    int element = 0;
    TKey key = TKey::other;
    TShiftState shift;
    // The character typed (UTF-8).
    std::string text;
};

// Waits (the browser running meanwhile) until the page has input, and
// takes it.
PageEvent nextPageEvent();

} // namespace web
