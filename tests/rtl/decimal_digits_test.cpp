// The money text's digits: its 18 significant digits, rounded to nearest with
// ties to even, checked against the exact decimal expansion of the binary
// value worked out with big integers, independently of the C++ library.
#include "extended_reference.h"
#include "rtl/decimal_digits.h"
#include "rtl/nearest_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace rtl {
namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }

    // Multiplies by factor^count, taking the factor chunkSize times at once.
    void multiplyByPower(std::uint32_t factor, int count) {
        constexpr int chunkSize = 12; // 5^12 and 2^12 both stay below 10^9
        std::uint32_t chunk = 1;
        for (int i = 0; i < chunkSize; ++i)
            chunk *= factor;
        for (; count >= chunkSize; count -= chunkSize)
            multiply(chunk);
        for (; count > 0; --count)
            multiply(factor);
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// A positive finite value as its significand times 2 to the power of its
// last bit.
struct Binary {
    std::uint64_t significand;
    int power;
};

Binary binaryOf(Extended value) {
    const ExtendedBits bits = bitsOf(value);
    const int field = bits.signAndExponent & extendedExponentMask;
    return {bits.significand, (field == 0 ? 1 : field) - extendedExponentBias - 63};
}

// The extended value significand * 2^(binade - 63), significand's top bit set.
Extended inBinade(std::uint64_t significand, int binade) {
    return fromBits({significand, static_cast<std::uint16_t>(binade + extendedExponentBias)});
}

// The next value up or down from a positive normal value.
Extended nextUp(Extended value) {
    ExtendedBits bits = bitsOf(value);
    if (++bits.significand == 0) {
        bits.significand = std::uint64_t{1} << 63;
        ++bits.signAndExponent;
    }
    return fromBits(bits);
}
Extended nextDown(Extended value) {
    ExtendedBits bits = bitsOf(value);
    if (bits.significand-- == std::uint64_t{1} << 63) --bits.signAndExponent;
    if ((bits.significand >> 63) == 0) bits.significand |= std::uint64_t{1} << 63;
    return fromBits(bits);
}

// n * 2^power exactly, for n below 2^64.
Extended scaled(std::uint64_t n, int power) {
    return Extended::nearest(false, n, power);
}

// significand * 2^power is significand * 5^-power / 10^-power for a negative
// power, so its decimal expansion is always the digits of an integer.
EighteenDigits exactDigits(Extended value) {
    const auto [significand, power] = binaryOf(value);
    BigDecimal n(significand);
    int decimalScale = 0;
    if (power >= 0) {
        n.multiplyByPower(2, power);
    } else {
        n.multiplyByPower(5, -power);
        decimalScale = -power;
    }
    std::string digits = n.digits();
    int exponent = static_cast<int>(digits.size()) - decimalScale;
    if (digits.size() < 18) digits.append(18 - digits.size(), '0');
    std::uint64_t first18 = std::stoull(digits.substr(0, 18));
    const std::string rest = digits.substr(18);
    const bool restIsHalf =
        !rest.empty() && rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool restAboveHalf = !rest.empty() && (rest[0] > '5' || (rest[0] == '5' && !restIsHalf));
    if (restAboveHalf || (restIsHalf && first18 % 2 == 1)) ++first18;
    if (first18 == 1000000000000000000ull) {
        first18 = 100000000000000000ull;
        ++exponent;
    }
    return {first18, exponent};
}

void expectExact(Extended value) {
    const EighteenDigits got = eighteenDigits(value);
    const EighteenDigits want = exactDigits(value);
    ASSERT_EQ(got.digits, want.digits) << value;
    ASSERT_EQ(got.exponent, want.exponent) << value;
}

TEST(ExactDigitsOracle, KnownExpansions) {
    // The oracle itself against values whose digits are known by hand.
    EXPECT_EQ(exactDigits(1.0).digits, 100000000000000000ull);
    EXPECT_EQ(exactDigits(1.0).exponent, 1);
    EXPECT_EQ(exactDigits(0.125).digits, 125000000000000000ull);
    EXPECT_EQ(exactDigits(0.125).exponent, 0);
    // 2^64 = 18446744073709551616: the 19th digit 1 rounds down, the 20th
    // and 21st are not a tie.
    EXPECT_EQ(exactDigits(0x1p64).digits, 184467440737095516ull);
    EXPECT_EQ(exactDigits(0x1p64).exponent, 20);
    // 0.1 as a double is 0.1000000000000000055511151231257827...
    EXPECT_EQ(exactDigits(0.1).digits, 100000000000000006ull);
    EXPECT_EQ(exactDigits(0.1).exponent, 0);
    // 999999999999999999.5 is a tie that goes to the even 10^18.
    EXPECT_EQ(exactDigits(scaled(1999999999999999999ull, -1)).digits, 100000000000000000ull);
    EXPECT_EQ(exactDigits(scaled(1999999999999999999ull, -1)).exponent, 19);
}

struct Range {
    const char *name;
    int lowestBinade;
    int highestBinade;
    int samples; // the exact expansion of far binades costs thousands of digits
};

void PrintTo(const Range &r, std::ostream *os) {
    *os << r.name;
}

class EighteenDigitsOf : public testing::TestWithParam<Range> {};

TEST_P(EighteenDigitsOf, RandomExtendedValuesAreExact) {
    std::mt19937_64 random(20240601u + static_cast<unsigned>(GetParam().lowestBinade));
    std::uniform_int_distribution<int> binade(GetParam().lowestBinade, GetParam().highestBinade);
    for (int i = 0; i < GetParam().samples; ++i) {
        expectExact(inBinade(random() | (1ull << 63), binade(random)));
    }
}

TEST_P(EighteenDigitsOf, RandomDoublesAreExact) {
    std::mt19937_64 random(7u + static_cast<unsigned>(GetParam().highestBinade));
    std::uniform_int_distribution<int> binade(std::max(GetParam().lowestBinade, -1022),
                                              std::min(GetParam().highestBinade, 1023));
    for (int i = 0; i < GetParam().samples; ++i) {
        const double value =
            std::ldexp(static_cast<double>((random() >> 11) | (1ull << 52)), binade(random) - 52);
        expectExact(value);
    }
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, EighteenDigitsOf,
                         testing::Values(Range{"BelowOneThousandth", -30, -10, 20000},
                                         Range{"Cents", -10, 0, 20000}, Range{"Money", 0, 30, 20000},
                                         Range{"Large", 30, 62, 20000}, Range{"Huge", 62, 16383, 300},
                                         Range{"Tiny", -16382, -30, 300}),
                         [](const auto &info) { return std::string(info.param.name); });

// The ends of the range, far from where the integer arithmetic works.
TEST(EighteenDigitsAtTheEnds, LargestAndSmallestNormalAreExact) {
    expectExact(std::numeric_limits<Extended>::max());
    expectExact(std::numeric_limits<Extended>::min());
    expectExact(std::numeric_limits<double>::max());
    expectExact(std::numeric_limits<double>::min());
}

// Values next to powers of ten, where the exponent and the carry change.
TEST(EighteenDigitsAtPowersOfTen, NeighboursAreExact) {
    for (int power = -6; power <= 20; ++power) {
        const Extended ten = nearestExtended(1, power);
        Extended below = ten, above = ten;
        for (int step = 0; step < 200; ++step) {
            expectExact(below);
            expectExact(above);
            below = nextDown(below);
            above = nextUp(above);
        }
    }
}

// Exact ties at the 18th digit go to even.
TEST(EighteenDigitsAtTies, TiesGoToEven) {
    // n / 2^k with few enough bits is exact and can end in ...5 at digit 19.
    for (std::uint64_t n = 100000000000000001ull; n < 100000000000000001ull + 2000; n += 2) {
        expectExact(scaled(n, -1));
        expectExact(scaled(n * 5, -3));
    }
}

} // namespace
} // namespace rtl
