// Any two extended values the arithmetic can produce, a double and an
// integer: every operation of the register's extended type gives the x87's
// bits. The input is the two values' ten bytes each (as the x87 stores
// them), then the double's and the integer's eight.
#include "extended_reference.h"
#include "property_check.h"
#include "settings_from_bytes.h"

#include "rtl/extended.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

static_assert(CASHREG_X87_ORACLE, "the oracle is the x87's long double");

namespace {

using rtl::Extended;

// The integer bit set exactly when the exponent field is not zero.
Extended operand(std::uint8_t *bytes) {
    const bool exponentField = bytes[8] != 0 || (bytes[9] & 0x7f) != 0;
    if (exponentField != ((bytes[7] & 0x80) != 0)) bytes[7] ^= 0x80;
    return fuzzing::extendedFrom(bytes);
}

bool same(Extended ours, long double theirs) {
    return rtl::bitsOf(ours) == rtl::bitsOf(reference::fromLongDouble(theirs));
}

template <class T> unsigned relations(T a, T b) {
    return unsigned{a < b} | unsigned{a <= b} << 1 | unsigned{a > b} << 2 | unsigned{a >= b} << 3 |
           unsigned{a == b} << 4 | unsigned{a != b} << 5;
}

std::string describe(Extended a, Extended b) {
    std::ostringstream out;
    out << a << " and " << b;
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t bytes[36] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    // 64-bit precision, round to nearest, every exception masked: the
    // register's arithmetic.
    const std::uint16_t control = 0x037f;
    __asm__ volatile("fldcw %0" : : "m"(control));

    const Extended a = operand(bytes), b = operand(bytes + 10);
    const long double x = reference::toLongDouble(a), y = reference::toLongDouble(b);
    // The operands are described only when a property breaks.
    auto require = [&](bool holds, const char *property) {
        if (!holds) fuzzing::broken(property, describe(a, b));
    };
    require(same(a + b, x + y), "the sum is the x87's");
    require(same(a - b, x - y), "the difference is the x87's");
    require(relations(a, b) == relations(x, y), "the comparison is the x87's");
    require(same(-a, -x) && same(a.magnitude(), __builtin_fabsl(x)), "negation and magnitude");
    const double ours = static_cast<double>(a), theirs = static_cast<double>(x);
    require(std::memcmp(&ours, &theirs, sizeof ours) == 0, "the rounding to double is the x87's");

    double d;
    std::memcpy(&d, bytes + 20, sizeof d);
    fuzzing::require(same(Extended(d), static_cast<long double>(d)), "a double converts as the x87 loads it");
    std::int64_t n;
    std::memcpy(&n, bytes + 28, sizeof n);
    fuzzing::require(same(Extended(n), static_cast<long double>(n)),
                     "an integer converts as the x87 loads it");
    const auto u = static_cast<std::uint64_t>(n);
    fuzzing::require(same(Extended(u), static_cast<long double>(u)), "an unsigned integer converts exactly");
    return 0;
}
