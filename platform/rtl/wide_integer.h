// The integer tools the extended arithmetic and the exact decimal
// conversions share: a 128-bit unsigned integer and small powers that fit 64
// bits. GCC and clang have the 128-bit type on every 64-bit target and on
// WebAssembly.
#pragma once

#include <cstdint>

#if !defined(__SIZEOF_INT128__)
#error "the register's money arithmetic needs a compiler with a 128-bit integer type (GCC or clang)"
#endif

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

// The number of zero bits above the highest one; w must not be zero.
constexpr int leadingZeros(std::uint64_t w) {
    return __builtin_clzll(w);
}

constexpr int leadingZeros(Wide w) {
    const auto high = static_cast<std::uint64_t>(w >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(w));
}

// The low `count` bits of w, for count up to 127.
constexpr Wide lowBits(Wide w, int count) {
    return w & ((Wide{1} << count) - 1);
}

// The 256-bit product of two 128-bit integers.
struct WideProduct {
    Wide high, low;
};

constexpr WideProduct multiply(Wide a, Wide b) {
    constexpr Wide mask = ~std::uint64_t{0};
    const Wide a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    const Wide low = a0 * b0, middle1 = a0 * b1, middle2 = a1 * b0, high = a1 * b1;
    // The middle terms and the carries out of the low half, added in pieces
    // so that nothing overflows.
    const Wide middle = (low >> 64) + (middle1 & mask) + (middle2 & mask);
    return {high + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64), (middle << 64) | (low & mask)};
}

} // namespace rtl
