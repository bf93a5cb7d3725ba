// Lets the C library's decimal conversion run in the default floating-point
// environment, whatever the caller has set, and hides every trace of it.
#pragma once

#include <cfenv>
#include <cstdint>

namespace rtl {

// While it lives: every exception masked, round to nearest, extended
// precision. Afterwards the caller's x87 and SSE control words and raised
// flags are exactly as they were. (The register unmasks invalid operation,
// division by zero and overflow, which the conversion must never trip.)
class FloatingPointGuard {
public:
    FloatingPointGuard();
    ~FloatingPointGuard();
    FloatingPointGuard(const FloatingPointGuard &) = delete;
    FloatingPointGuard &operator=(const FloatingPointGuard &) = delete;

private:
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t x87Control_;
    std::uint16_t x87Flags_;
    std::uint32_t sseControl_;
#else
    std::fenv_t environment_;
#endif
    int errno_;
};

} // namespace rtl
