// The one place every event handler runs through: whatever a handler throws
// is reported (in the error box, by the application object) and the message
// loop goes on.
#pragma once

#include <exception>
#include <functional>

// Where an exception that escapes a handler is reported; the application
// object sets it while it exists.
using ExceptionReport = void (*)(std::exception_ptr exception);
void setExceptionReport(ExceptionReport report);

void dispatchEvent(const std::function<void()> &handler) noexcept;
