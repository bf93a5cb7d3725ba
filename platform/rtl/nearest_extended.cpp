#include "rtl/nearest_extended.h"
#include "rtl/wide_integer.h"

namespace rtl {
namespace {

// significand * 2^power with the significand's top bit set.
Extended assemble(std::uint64_t significand, int power) {
    return fromBits({significand, static_cast<std::uint16_t>(power + 63 + extendedExponentBias)});
}

// Rounds the nonzero wide * 2^power to 64 bits, ties to even; `inexactBelow`
// says a nonzero remainder lies below the last bit of `wide`.
Extended rounded(Wide wide, int power, bool inexactBelow) {
    const int shift = 64 - leadingZeros(wide);
    if (shift <= 0) return assemble(static_cast<std::uint64_t>(wide << -shift), power + shift);
    const Wide one = 1;
    const Wide dropped = wide & ((one << shift) - 1);
    const Wide half = one << (shift - 1);
    std::uint64_t significand = static_cast<std::uint64_t>(wide >> shift);
    const bool up = dropped > half || (dropped == half && (inexactBelow || (significand & 1) != 0));
    int exponent = power + shift;
    if (up && ++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return assemble(significand, exponent);
}

} // namespace

Extended nearestExtended(std::uint64_t digits, int power) {
    // 10^power = 5^power * 2^power, with 5^27 < 2^63.
    if (power >= 0) return rounded(static_cast<Wide>(digits) * fiveTo(power), power, false);
    const std::uint64_t divisor = fiveTo(-power);
    // Put the digits at the top of 128 bits so the quotient keeps at least 65.
    const int lift = leadingZeros(static_cast<Wide>(digits));
    const Wide numerator = static_cast<Wide>(digits) << lift;
    const Wide quotient = numerator / divisor;
    const bool remainder = numerator % divisor != 0;
    return rounded(quotient, power - lift, remainder);
}

} // namespace rtl
