#include "rtl/floating_point_guard.h"

#include <cerrno>
#include <cfenv>

namespace rtl {
#if defined(__x86_64__) || defined(__i386__)
namespace {

// Reading and writing the control words directly costs a few cycles, where
// saving and loading the whole environment costs hundreds.
constexpr std::uint16_t x87Default = 0x037f; // all masked, 64-bit significand, nearest
constexpr std::uint32_t sseDefault = 0x1f80; // all masked, nearest, no flush to zero
constexpr std::uint16_t x87FlagBits = 0x003f;
constexpr std::uint32_t sseFlagBits = 0x003f;

std::uint16_t x87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setX87ControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

std::uint16_t x87StatusWord() {
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=am"(word));
    return word;
}

std::uint32_t sseControlWord() {
    std::uint32_t word;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

void setSseControlWord(std::uint32_t word) {
    __asm__ volatile("ldmxcsr %0" : : "m"(word));
}

// Puts the x87 flags back to `flags` while every exception is still masked.
void restoreX87Flags(std::uint16_t flags) {
    const std::uint16_t now = x87StatusWord() & x87FlagBits;
    if (now == flags) return;
    if (flags == 0) {
        __asm__ volatile("fnclex");
        return;
    }
    std::fenv_t environment;
    std::fegetenv(&environment);
    environment.__status_word =
        static_cast<unsigned short>((environment.__status_word & ~x87FlagBits) | flags);
    std::fesetenv(&environment);
}

} // namespace

FloatingPointGuard::FloatingPointGuard()
    : x87Control_(x87ControlWord()), x87Flags_(x87StatusWord() & x87FlagBits), sseControl_(sseControlWord()),
      errno_(errno) {
    setX87ControlWord(x87Default);
    setSseControlWord(sseDefault | (sseControl_ & sseFlagBits));
}

FloatingPointGuard::~FloatingPointGuard() {
    restoreX87Flags(x87Flags_);
    setX87ControlWord(x87Control_);
    setSseControlWord(sseControl_);
    errno = errno_;
}

#else
// Elsewhere the C library's own environment calls: hold every exception
// without a trap, round to nearest, and put everything back afterwards.
FloatingPointGuard::FloatingPointGuard() : errno_(errno) {
    std::feholdexcept(&environment_);
    std::fesetround(FE_TONEAREST);
}

FloatingPointGuard::~FloatingPointGuard() {
    std::fesetenv(&environment_);
    errno = errno_;
}
#endif

} // namespace rtl
