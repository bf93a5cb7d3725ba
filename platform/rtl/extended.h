// Extended precision arithmetic: money is stored in doubles, but every sum,
// difference and comparison is done at 80-bit extended precision (64-bit
// significand, round to nearest, ties to even) and rounded once when stored.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64,
              "the register needs an 80-bit extended long double (64-bit significand); "
              "this platform's long double is something else, so money would compute differently");

namespace rtl {

using Extended = long double;

// Adds at extended precision and rounds the result once to double.
inline double storedSum(double stored, Extended delta) {
    return static_cast<double>(stored + delta);
}

inline double storedDifference(double stored, Extended delta) {
    return static_cast<double>(stored - delta);
}

// An extended value's bits: a 64-bit significand with an explicit integer
// bit, then the sign and a 15-bit exponent biased by 16383. Reading them
// never loads the value for arithmetic, which would raise the x87 denormal
// flag for a subnormal.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

inline constexpr unsigned extendedExponentMask = 0x7fff;
inline constexpr int extendedExponentBias = 16383;

inline ExtendedBits bitsOf(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
    return bits;
}

inline Extended fromBits(ExtendedBits bits) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace rtl
