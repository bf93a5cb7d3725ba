#include "rtl/decimal_reading.h"

#include "rtl/big_unsigned.h"
#include "rtl/power_of_five.h"
#include "rtl/wide_integer.h"

#include <algorithm>
#include <limits>

namespace rtl {
namespace {

// The leading digits the approximation starts from: 38 always fit 127 bits.
constexpr std::int64_t approximatedDigits = 38;

// How far from a halfway point the approximation must lie, in units of its
// last bit, to settle the rounding. It lies below the exact value, by less
// than 32 units for its own cuts (power_of_five.h) and, when digits were
// left out, by less than 10^-37 of the value for them, another 35 units;
// this is fifteen times their sum.
constexpr Wide settled = 1024;

// Digits the exact comparison is given at most. Every halfway point between
// two extended values has at most about 11,515 significant digits (the
// smallest, (2s+1) * 2^-16446, has 11,495 digits of 5^16446 and those of
// 2s+1), so a text cut to this many, with one nonzero digit after it
// standing for whatever was cut, lies on the same side of every halfway
// point as the whole text; it also keeps the work bounded for a million
// typed digits.
constexpr std::int64_t exactDigits = 11600;

// Beyond these the value is certainly above the largest extended value
// (1.19 * 10^4932) or below half the smallest subnormal (1.8 * 10^-4951):
// the value lies in [10^(order-1), 10^order).
constexpr std::int64_t orderTooLarge = 4934;
constexpr std::int64_t orderTooSmall = -4951;

// The exponent of the last significand bit of the smallest normal value,
// which subnormals share.
constexpr int smallestQuantum = 1 - extendedExponentBias - 63;

// The first `count` digits of the number.
template <class Sink> void eachPart(const DecimalNumber &number, std::int64_t count, Sink &&sink) {
    const auto fromHead = static_cast<std::size_t>(std::min<std::int64_t>(count, std::ssize(number.head)));
    sink(number.head.substr(0, fromHead));
    sink(number.tail.substr(0, static_cast<std::size_t>(count) - fromHead));
}

Wide leadingDigits(const DecimalNumber &number, std::int64_t count) {
    Wide value = 0;
    eachPart(number, count, [&value](std::string_view digits) {
        for (char c : digits)
            value = value * 10 + static_cast<unsigned>(c - '0');
    });
    return value;
}

// The sign of the number minus (2 * below + 1) * 2^(quantum - 1), the point
// halfway between below * 2^quantum and the next multiple of 2^quantum.
int versusHalfway(const DecimalNumber &number, Wide below, int quantum) {
    const std::int64_t taken = std::min(number.count(), exactDigits);
    BigUnsigned digits;
    eachPart(number, taken, [&digits](std::string_view part) { digits.appendDigits(part); });
    std::int64_t power = number.power + (number.count() - taken);
    if (taken < number.count()) {
        digits.multiplyAdd(10, 1);
        --power;
    }
    const int p = static_cast<int>(power);
    return compareScaled(std::move(digits), p, p, BigUnsigned(2 * below + 1), 0, quantum - 1);
}

} // namespace

Extended nearestExtended(const DecimalNumber &number, bool negative) {
    const std::int64_t order = number.count() + number.power;
    if (order >= orderTooLarge)
        return negative ? -std::numeric_limits<Extended>::infinity()
                        : std::numeric_limits<Extended>::infinity();
    if (order <= orderTooSmall) return negative ? -Extended() : Extended();

    // value = digits * 10^power = digits * 5^power * 2^power, approximated
    // from the leading digits.
    const std::int64_t taken = std::min(number.count(), approximatedDigits);
    const int power = static_cast<int>(number.power + (number.count() - taken));
    const Approximation approximation = timesPowerOfFive(leadingDigits(number, taken), power);
    const int exponent = approximation.exponent + power;

    // The extended value's last bit, 2^quantum: 64 bits below the top one,
    // but never below the subnormals' last bit.
    const int quantum = std::max(127 + exponent - 63, smallestQuantum);
    const int drop = quantum - exponent; // at least 64
    if (drop < 128) {
        const Wide dropped = lowBits(approximation.mantissa, drop);
        const Wide half = Wide{1} << (drop - 1);
        const Wide fromHalf = dropped > half ? dropped - half : half - dropped;
        if (fromHalf > settled) return Extended::nearest(negative, approximation.mantissa, exponent);
    }
    // Too close to a halfway point to tell (or deep below the smallest
    // subnormal): the exact value decides.
    const Wide below = drop < 128 ? approximation.mantissa >> drop : 0;
    const int side = versusHalfway(number, below, quantum);
    const bool up = side > 0 || (side == 0 && (below & 1) != 0);
    return Extended::nearest(negative, below + (up ? 1 : 0), quantum);
}

} // namespace rtl
