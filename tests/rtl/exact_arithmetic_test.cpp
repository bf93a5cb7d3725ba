// The integer tools of the decimal conversions, held to the reference's own
// big integers in base 10^9: the register's big integers' exact comparison,
// and the 128-bit products with powers of five, which must never lie above
// the exact product nor 32 units of their last bit below it.
#include "exact_decimal.h"

#include "rtl/big_unsigned.h"
#include "rtl/power_of_five.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace rtl {
namespace {

using reference::BigDecimal;

// The sign of a * 2^twosA * 5^fivesA - c * 2^twosC * 5^fivesC.
int referenceCompare(Wide a, int twosA, int fivesA, Wide c, int twosC, int fivesC) {
    BigDecimal x(a), y(c);
    x.multiplyByPower(2, std::max(twosA - twosC, 0));
    y.multiplyByPower(2, std::max(twosC - twosA, 0));
    x.multiplyByPower(5, std::max(fivesA - fivesC, 0));
    y.multiplyByPower(5, std::max(fivesC - fivesA, 0));
    const std::string dx = x.digits(), dy = y.digits();
    if (dx.size() != dy.size()) return dx.size() < dy.size() ? -1 : 1;
    return dx < dy ? -1 : (dx == dy ? 0 : 1);
}

Wide randomWide(std::mt19937_64 &random) {
    const Wide w = Wide{random()} << 64 | random();
    return w >> (random() % 128);
}

TEST(BigUnsigned, ComparesScaledNumbersExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 3000; ++i) {
        const Wide a = randomWide(random), c = randomWide(random);
        const int twosA = static_cast<int>(random() % 400), twosC = static_cast<int>(random() % 400);
        const int fivesA = static_cast<int>(random() % 300), fivesC = static_cast<int>(random() % 300);
        EXPECT_EQ(compareScaled(BigUnsigned(a), fivesA, twosA, BigUnsigned(c), fivesC, twosC),
                  referenceCompare(a, twosA, fivesA, c, twosC, fivesC))
            << i;
    }
}

TEST(BigUnsigned, EqualWhenTheScalesMakeUpForEachOther) {
    // 10 * 2^3 * 5^2 = 2000 = 16 * 5^3; one more or less either side.
    EXPECT_EQ(compareScaled(BigUnsigned(10), 2, 3, BigUnsigned(16), 3, 0), 0);
    EXPECT_EQ(compareScaled(BigUnsigned(10), 2, 3, BigUnsigned(17), 3, 0), -1);
    EXPECT_EQ(compareScaled(BigUnsigned(11), 2, 3, BigUnsigned(16), 3, 0), 1);
    // Exact halfway points far out: (2s + 1) * 2^-16446 against its digits.
    const Wide odd = (Wide{0x9999999999999999} << 1) | 1;
    const auto [digits, exponent] = reference::exactDecimal(odd, -16446);
    BigUnsigned decimal;
    decimal.appendDigits(digits);
    const int power = exponent - static_cast<int>(digits.size());
    EXPECT_EQ(compareScaled(decimal, power, power, BigUnsigned(odd), 0, -16446), 0);
    decimal.multiplyAdd(10, 1);
    EXPECT_EQ(compareScaled(decimal, power - 1, power - 1, BigUnsigned(odd), 0, -16446), 1);
}

TEST(BigUnsigned, ReadsDigitsWithLeadingZerosAndInChunks) {
    BigUnsigned a, b;
    a.appendDigits("000123456789012345678901234567890");
    b.appendDigits("1234567890");
    b.appendDigits("12345678901234567890");
    EXPECT_EQ(compare(a, b), 0);
    EXPECT_EQ(compare(a, BigUnsigned(123)), 1);
    BigUnsigned zero;
    zero.appendDigits("0000");
    EXPECT_TRUE(zero.isZero());
}

TEST(PowerOfFive, NeverAboveTheExactProductAndWithin32Units) {
    std::mt19937_64 random(5);
    std::vector<int> powers;
    for (int n = -60; n <= 60; ++n)
        powers.push_back(n);
    for (int n = lowestFivePower; n <= highestFivePower; n += 37)
        powers.push_back(n);
    powers.push_back(lowestFivePower);
    powers.push_back(highestFivePower);
    for (int n : powers) {
        for (Wide value : {Wide{1}, Wide{3}, Wide{~std::uint64_t{0}}, ~Wide{0}, randomWide(random) | 1}) {
            const Approximation a = timesPowerOfFive(value, n);
            ASSERT_EQ(a.mantissa >> 127, 1u) << n;
            EXPECT_LE(referenceCompare(a.mantissa, a.exponent, 0, value, 0, n), 0) << "5^" << n << " above";
            // (mantissa + 32) * 2^exponent, halved so that it fits 128 bits
            // (one unit stricter for an odd mantissa).
            EXPECT_GT(referenceCompare((a.mantissa >> 1) + 16, a.exponent + 1, 0, value, 0, n), 0)
                << "5^" << n << " below";
        }
    }
}

} // namespace
} // namespace rtl
