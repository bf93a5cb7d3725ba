// The integer tools the exact decimal conversions share: a 128-bit unsigned
// integer and small powers that fit 64 bits.
#pragma once

#include <cstdint>

namespace rtl {

__extension__ typedef unsigned __int128 Wide;

// base to the power n, for the powers of 5 and 10 that fit 64 bits.
constexpr std::uint64_t power(std::uint64_t base, int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= base;
    return p;
}

constexpr std::uint64_t tenTo(int n) {
    return power(10, n);
}
constexpr std::uint64_t fiveTo(int n) {
    return power(5, n);
}

inline int leadingZeros(Wide w) {
    const auto high = static_cast<std::uint64_t>(w >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(w));
}

} // namespace rtl
