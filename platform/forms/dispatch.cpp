#include "forms/dispatch.h"

#include "forms/application.h"

void dispatchEvent(const std::function<void()> &handler) noexcept {
    try {
        handler();
    } catch (...) {
        try {
            if (Application) Application->ShowException(std::current_exception());
        } catch (...) {
            // Nothing more can be reported; the loop goes on.
        }
    }
}
