// The one place every event handler runs through: whatever a handler throws
// is reported in the error box and the message loop goes on.
#pragma once

#include <functional>

void dispatchEvent(const std::function<void()> &handler) noexcept;
