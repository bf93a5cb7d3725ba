// The money text's digits: its 18 significant digits, rounded to nearest with
// ties to even, checked against the exact decimal expansion of the binary
// value worked out with big integers, independently of the C++ library.
#include "exact_decimal.h"
#include "extended_reference.h"
#include "rtl/decimal_digits.h"
#include "rtl/decimal_reading.h"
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

using reference::exactDecimal;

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
    auto [digits, exponent] = exactDecimal(significand, power);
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
    // Subnormals, which only a difference of two tiny values can give.
    expectExact(std::numeric_limits<Extended>::denorm_min());
    expectExact(fromBits({~std::uint64_t{0} >> 1, 0}));
    expectExact(fromBits({0x123456789abcdefull, 0}));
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

// Exact ties beyond the binades the 128-bit exact path covers, where the
// approximation cannot tell and the exact comparison decides: ties exist
// there down to 2^-27 and up to 2^66. Each tie is
// (2w + 1) * 5^(e - 18) * 2^(e - 19) for 18 digits w and the decimal
// exponent e.
TEST(EighteenDigitsAtTies, TiesBeyondTheExactBinadesGoToEven) {
    std::vector<Extended> ties;
    std::mt19937_64 random(19);
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t w = 100000000000000000ull + random() % 900000000000000000ull;
        ties.push_back(scaled(5 * (2 * w + 1), 0)); // e = 19: below 10^19, binades 59 to 63
        const std::uint64_t small = 100000000000000000ull + random() % 260000000000000000ull;
        ties.push_back(scaled(25 * (2 * small + 1), 1)); // e = 20, binades 63 to 66
    }
    // e = -8 to -3: 2w + 1 = 5^(18 - e) * u for an odd u, the tie u * 2^(e - 19).
    for (int e = -8; e <= -3; ++e) {
        const std::uint64_t five = fiveTo(18 - e);
        for (std::uint64_t u = 200000000000000000ull / five + 1;
             u < 2000000000000000000ull / five && u < 2000; u += 2)
            ties.push_back(scaled(u | 1, e - 19));
    }
    for (Extended tie : ties) {
        expectExact(tie);
        expectExact(nextUp(tie));
        expectExact(nextDown(tie));
    }
}

// Next to powers of ten across the whole range, where the loop that finds
// the decimal exponent turns. (The reading gives a value next to 10^power;
// which one does not matter here.)
TEST(EighteenDigitsAtPowersOfTen, FarOutNeighboursAreExact) {
    for (int power = -4930; power <= 4930; power += 290) {
        const Extended ten = nearestExtended(DecimalNumber{"1", "", power}, false);
        Extended below = ten, above = ten;
        for (int step = 0; step < 4; ++step) {
            expectExact(below);
            expectExact(above);
            below = nextDown(below);
            above = nextUp(above);
        }
    }
}

} // namespace
} // namespace rtl
