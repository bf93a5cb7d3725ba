#include "forms/dispatch.h"

namespace {

ExceptionReport exceptionReport = nullptr;

} // namespace

void setExceptionReport(ExceptionReport report) {
    exceptionReport = report;
}

void dispatchEvent(const std::function<void()> &handler) noexcept {
    try {
        handler();
    } catch (...) {
        try {
            if (exceptionReport) exceptionReport(std::current_exception());
        } catch (...) {
            // Nothing more can be reported; the loop goes on.
        }
    }
}
