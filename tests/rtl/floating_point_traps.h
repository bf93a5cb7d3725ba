// The x87 and SSE control bits the conversion tests set, read and written
// directly, as the register's own floating-point guard does, so that the
// tests run alike with every C library (glibc's feenableexcept and
// fpu_control.h have no MinGW-w64 counterpart).
#pragma once

#include <cfenv>
#include <cstdint>

namespace testing_support {

// The exceptions that trap, FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW,
// FE_UNDERFLOW and FE_INEXACT, share their bit positions with the x87
// control word's mask bits and, seven places up, with MXCSR's.
constexpr unsigned trapBits = 0x3d;
constexpr std::uint16_t x87PrecisionBits = 0x0300;
constexpr std::uint16_t x87DoublePrecision = 0x0200;

inline std::uint16_t x87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setX87ControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

inline std::uint32_t sseControlWord() {
    std::uint32_t word;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

inline void setSseControlWord(std::uint32_t word) {
    __asm__ volatile("ldmxcsr %0" : : "m"(word));
}

// Unmasks `exceptions` (FE_* bits) on both units.
inline void enableTraps(unsigned exceptions) {
    exceptions &= trapBits;
    setX87ControlWord(static_cast<std::uint16_t>(x87ControlWord() & ~exceptions));
    setSseControlWord(sseControlWord() & ~(exceptions << 7));
}

// The exceptions the x87 unit traps.
inline unsigned enabledTraps() {
    return ~x87ControlWord() & trapBits;
}

} // namespace testing_support
