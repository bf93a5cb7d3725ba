// The money text's digits come from exact integer arithmetic for ordinary
// amounts; the library's general conversion is the yardstick.
#include "rtl/decimal_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace rtl {
namespace {

EighteenDigits byLibrary(Extended value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
    const std::string s(text, end); // d.ddddddddddddddddde±x
    std::uint64_t digits = static_cast<std::uint64_t>(s[0] - '0');
    for (std::size_t i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(s[i] - '0');
    return {digits, std::stoi(s.substr(20)) + 1};
}

void expectLikeLibrary(Extended value) {
    const EighteenDigits got = eighteenDigits(value);
    const EighteenDigits want = byLibrary(value);
    ASSERT_EQ(got.digits, want.digits) << std::hexfloat << value;
    ASSERT_EQ(got.exponent, want.exponent) << std::hexfloat << value;
}

struct Range {
    const char *name;
    int lowestBinade;
    int highestBinade;
};

void PrintTo(const Range &r, std::ostream *os) {
    *os << r.name;
}

class EighteenDigitsOf : public testing::TestWithParam<Range> {};

TEST_P(EighteenDigitsOf, RandomExtendedValuesMatchTheLibrary) {
    std::mt19937_64 random(20240601u + static_cast<unsigned>(GetParam().lowestBinade));
    std::uniform_int_distribution<int> binade(GetParam().lowestBinade, GetParam().highestBinade);
    for (int i = 0; i < 20000; ++i) {
        const Extended value =
            std::ldexp(static_cast<Extended>(random() | (1ull << 63)), binade(random) - 63);
        expectLikeLibrary(value);
    }
}

TEST_P(EighteenDigitsOf, RandomDoublesMatchTheLibrary) {
    std::mt19937_64 random(7u + static_cast<unsigned>(GetParam().highestBinade));
    std::uniform_int_distribution<int> binade(std::max(GetParam().lowestBinade, -1022),
                                              std::min(GetParam().highestBinade, 1023));
    for (int i = 0; i < 20000; ++i) {
        const double value =
            std::ldexp(static_cast<double>((random() >> 11) | (1ull << 52)), binade(random) - 52);
        expectLikeLibrary(value);
    }
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, EighteenDigitsOf,
                         testing::Values(Range{"BelowOneThousandth", -30, -10}, Range{"Cents", -10, 0},
                                         Range{"Money", 0, 30}, Range{"Large", 30, 62},
                                         Range{"Huge", 62, 16383}, Range{"Tiny", -16382, -30}),
                         [](const auto &info) { return std::string(info.param.name); });

// Values next to powers of ten, where the exponent and the carry change.
TEST(EighteenDigitsAtPowersOfTen, NeighboursMatchTheLibrary) {
    for (int power = -6; power <= 20; ++power) {
        const Extended ten = std::pow(10.0L, static_cast<Extended>(power));
        Extended below = ten, above = ten;
        for (int step = 0; step < 200; ++step) {
            expectLikeLibrary(below);
            expectLikeLibrary(above);
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, 1e30L);
        }
    }
}

// Exact ties at the 18th digit go to even, as the library does.
TEST(EighteenDigitsAtTies, TiesMatchTheLibrary) {
    // n / 2^k with few enough bits is exact and can end in ...5 at digit 19.
    for (std::uint64_t n = 100000000000000001ull; n < 100000000000000001ull + 2000; n += 2) {
        expectLikeLibrary(static_cast<Extended>(n) / 2);
        expectLikeLibrary(static_cast<Extended>(n * 5) / 8);
    }
}

} // namespace
} // namespace rtl
