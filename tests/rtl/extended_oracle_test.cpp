// The register's extended type against the x87's long double, bit for bit:
// every hard case of extended_cases.h, the tally of every price added and
// removed up to 255 times, the prices themselves, and ten million random
// operand pairs per operation, drawn to land on ties, carries, cancellations
// and the ends of the range far more often than uniform bits would.
//   rtl_extended_oracle_test [--pairs=N]     (default 10,000,000)
// Built only where long double is the x87's extended format.
#include "extended_cases.h"
#include "extended_reference.h"
#include "floating_point_traps.h"

#include "rtl/nearest_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

static_assert(CASHREG_X87_ORACLE, "the oracle is the x87's long double");

namespace {

using rtl::Extended;

long pairCount = 10'000'000;

long double x87(Extended v) {
    return reference::toLongDouble(v);
}
Extended fromX87(long double v) {
    return reference::fromLongDouble(v);
}

bool same(Extended a, Extended b) {
    return rtl::bitsOf(a) == rtl::bitsOf(b);
}

std::uint64_t doubleBits(double d) {
    return __builtin_bit_cast(std::uint64_t, d);
}

// The six relations as one number, so that one comparison checks them all.
template <class T> unsigned relations(T a, T b) {
    return unsigned{a < b} | unsigned{a <= b} << 1 | unsigned{a > b} << 2 | unsigned{a >= b} << 3 |
           unsigned{a == b} << 4 | unsigned{a != b} << 5;
}

// What one pair gives with both: the first difference, or nothing.
std::string pairMismatch(Extended a, Extended b) {
    const long double x = x87(a), y = x87(b);
    const bool sumAlike = same(a + b, fromX87(x + y)), differenceAlike = same(a - b, fromX87(x - y));
    if (sumAlike && differenceAlike && relations(a, b) == relations(x, y)) return {};
    std::ostringstream out;
    if (!sumAlike)
        out << "sum " << (a + b) << ", x87 " << fromX87(x + y);
    else if (!differenceAlike)
        out << "difference " << (a - b) << ", x87 " << fromX87(x - y);
    else
        out << "relations " << relations(a, b) << ", x87 " << relations(x, y);
    return out.str();
}

std::string toDoubleMismatch(Extended a) {
    const double ours = static_cast<double>(a), theirs = static_cast<double>(x87(a));
    if (doubleBits(ours) == doubleBits(theirs)) return {};
    char text[80];
    std::snprintf(text, sizeof text, "double %016llx, x87 %016llx",
                  static_cast<unsigned long long>(doubleBits(ours)),
                  static_cast<unsigned long long>(doubleBits(theirs)));
    return text;
}

// Every test runs with the x87 computing as the register's arithmetic
// does: 64-bit precision, round to nearest, every exception masked (a
// Windows process may start with 53-bit precision).
class X87 : public testing::Test {
protected:
    void SetUp() override {
        saved_ = testing_support::x87ControlWord();
        testing_support::setX87ControlWord(0x037f);
    }
    void TearDown() override { testing_support::setX87ControlWord(saved_); }

private:
    std::uint16_t saved_ = 0;
};

using HardCases = X87;

TEST_F(HardCases, SumsDifferencesAndComparisonsAreTheX87s) {
    const auto pairs = extended_cases::pairs();
    for (const auto &p : pairs) {
        const std::string mismatch = pairMismatch(p.a, p.b);
        EXPECT_TRUE(mismatch.empty()) << p.name << ": " << p.a << " and " << p.b << ": " << mismatch;
    }
    std::printf("%zu hard pairs alike\n", pairs.size());
}

TEST_F(HardCases, RoundingToDoubleIsTheX87s) {
    for (const auto &[name, value] : extended_cases::toDoubleCases()) {
        const std::string mismatch = toDoubleMismatch(value);
        EXPECT_TRUE(mismatch.empty()) << name << ": " << value << ": " << mismatch;
    }
}

TEST_F(HardCases, DoublesAndIntegersConvertAsTheX87Loads) {
    for (const auto &[name, d] : extended_cases::doubles())
        EXPECT_TRUE(same(Extended(d), fromX87(static_cast<long double>(d))))
            << name << ": " << Extended(d) << ", x87 " << fromX87(static_cast<long double>(d));
    for (const auto &[name, n] : extended_cases::integers()) {
        EXPECT_TRUE(same(Extended(n), fromX87(static_cast<long double>(n)))) << name;
        const auto u = static_cast<std::uint64_t>(n);
        EXPECT_TRUE(same(Extended(u), fromX87(static_cast<long double>(u)))) << name << " unsigned";
    }
}

TEST_F(HardCases, NegationAndMagnitudeAreTheX87s) {
    for (const auto &p : extended_cases::pairs()) {
        EXPECT_TRUE(same(-p.a, fromX87(-x87(p.a)))) << p.name;
        EXPECT_TRUE(same(p.a.magnitude(), fromX87(__builtin_fabsl(x87(p.a))))) << p.name;
    }
}

// The prices are the compiler's own nearest long double to each decimal.
TEST_F(HardCases, PricesAreTheNearestExtendedValues) {
    using namespace rtl::literals;
    EXPECT_TRUE(same(1.2_extended, fromX87(1.2L)));
    EXPECT_TRUE(same(2.1_extended, fromX87(2.1L)));
    EXPECT_TRUE(same(1.35_extended, fromX87(1.35L)));
    EXPECT_TRUE(same(2.5_extended, fromX87(2.5L)));
    EXPECT_TRUE(same(1.5_extended, fromX87(1.5L)));
    EXPECT_TRUE(same(0.005_extended, fromX87(0.005L)));
    EXPECT_TRUE(same(1234567890123456789_extended, fromX87(1234567890123456789.0L)));
    EXPECT_TRUE(same(9.999999999999999999e27_extended, fromX87(9.999999999999999999e27L)));
    EXPECT_TRUE(same(1e-27_extended, fromX87(1e-27L)));
}

// Each price added n times and removed n times, for n up to 255, with the
// stored double after every press computed both ways; and the refresh's
// total of five such costs.
TEST_F(HardCases, TallyResiduesAreTheX87s) {
    int presses = 0;
    for (const auto &[item, price] : extended_cases::prices()) {
        const long double x87Price = x87(price);
        for (int n = 1; n <= 255; ++n) {
            double ours = 0, theirs = 0;
            for (int i = 0; i < 2 * n; ++i, ++presses) {
                const bool adding = i < n;
                ours = adding ? rtl::storedSum(ours, price) : rtl::storedDifference(ours, price);
                theirs = static_cast<double>(adding ? theirs + x87Price : theirs - x87Price);
                ASSERT_EQ(doubleBits(ours), doubleBits(theirs)) << item << " n=" << n << " press " << i;
            }
        }
    }
    std::mt19937_64 random(255);
    for (int round = 0; round < 20000; ++round) {
        double costs[5];
        int i = 0;
        for (const auto &[item, price] : extended_cases::prices()) {
            costs[i] = 0;
            for (int n = static_cast<int>(random() % 256); n > 0; --n)
                costs[i] = rtl::storedSum(costs[i], price);
            ++i;
        }
        Extended sum = 0;
        long double x87Sum = 0;
        for (double cost : costs) {
            sum += cost;
            x87Sum += cost;
        }
        ASSERT_EQ(doubleBits(static_cast<double>(sum)), doubleBits(static_cast<double>(x87Sum))) << round;
    }
    std::printf("%d presses alike\n", presses);
}

// ---- random pairs ----

// Operands drawn in several ways, each aimed at a kind of hard case.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::pair<Extended, Extended> pair() {
        const unsigned kind = static_cast<unsigned>(random_() % 6);
        std::uint64_t sa = random_(), sb = random_();
        unsigned ea = static_cast<unsigned>(random_()) & 0xffff,
                 eb = static_cast<unsigned>(random_()) & 0xffff;
        const unsigned signs = static_cast<unsigned>(random_());
        switch (kind) {
        case 0: // any bits at all
            break;
        case 1: // close exponents, often close significands: alignment and cancellation
            eb = ea + static_cast<unsigned>(static_cast<int>(random_() % 141) - 70);
            if (signs & 4) sb = sa ^ (random_() & lowMask(static_cast<int>(random_() % 64)));
            break;
        case 2: // the bottom of the range
            ea = static_cast<unsigned>(random_() % 80);
            eb = static_cast<unsigned>(random_() % 80);
            break;
        case 3: // the top of the range, infinities and NaNs included
            ea = 0x7fff - static_cast<unsigned>(random_() % 70);
            eb = 0x7fff - static_cast<unsigned>(random_() % 70);
            break;
        case 4: // money: doubles of a few units and the prices
            ea = 16383 - 20 + static_cast<unsigned>(random_() % 50);
            eb = ea + static_cast<unsigned>(static_cast<int>(random_() % 9) - 4);
            sa &= ~std::uint64_t{0x7ff};
            if (signs & 4) sb &= ~std::uint64_t{0x7ff};
            break;
        default: // significands of few bits or all ones, a shift apart: ties and carries
            sa = pattern();
            sb = pattern();
            eb = ea - static_cast<unsigned>(random_() % 130);
            break;
        }
        return {canonical(sa, ea, signs & 1), canonical(sb, eb, signs & 2)};
    }

    // Values near the double range's ends and near its ties.
    Extended forDouble() {
        std::uint64_t s = random_();
        if (random_() % 2)
            s = (s & ~std::uint64_t{0x7ff}) | (0x400 + static_cast<std::uint64_t>(random_() % 5) - 2);
        unsigned e;
        switch (random_() % 4) {
        case 0:
            e = static_cast<unsigned>(random_());
            break;
        case 1:
            e = 16383 - 1080 + static_cast<unsigned>(random_() % 70);
            break;
        case 2:
            e = 16383 + 1015 + static_cast<unsigned>(random_() % 15);
            break;
        default:
            e = 16383 - 30 + static_cast<unsigned>(random_() % 60);
            break;
        }
        return canonical(s, e, random_() & 1);
    }

    double anyDouble() {
        std::uint64_t b = random_();
        if (random_() % 3 == 0) b &= 0x800fffffffffffff; // subnormal or zero
        return __builtin_bit_cast(double, b);
    }

    std::int64_t anyInteger() { return static_cast<std::int64_t>(random_()) >> (random_() % 64); }

private:
    static std::uint64_t lowMask(int bits) { return bits == 0 ? 0 : ~std::uint64_t{0} >> (64 - bits); }

    std::uint64_t pattern() {
        const std::uint64_t top = std::uint64_t{1} << 63;
        switch (random_() % 4) {
        case 0:
            return top | (random_() & lowMask(static_cast<int>(random_() % 4)));
        case 1:
            return ~std::uint64_t{0} ^ (random_() & lowMask(static_cast<int>(random_() % 4)));
        case 2:
            return top | std::uint64_t{1} << (random_() % 63);
        default:
            return random_() & ~lowMask(static_cast<int>(random_() % 64));
        }
    }

    // The integer bit set exactly when the exponent field is not zero, as
    // the arithmetic produces its values.
    static Extended canonical(std::uint64_t significand, unsigned exponent, bool negative) {
        exponent &= 0x7fff;
        significand =
            exponent == 0 ? significand & ~(std::uint64_t{1} << 63) : significand | std::uint64_t{1} << 63;
        return rtl::fromBits({significand, static_cast<std::uint16_t>(exponent | (negative ? 0x8000 : 0))});
    }

    std::mt19937_64 random_;
};

using RandomOperands = X87;

TEST_F(RandomOperands, SumsDifferencesAndComparisonsAreTheX87s) {
    Operands operands(20240617);
    int reported = 0;
    for (long i = 0; i < pairCount && reported < 10; ++i) {
        const auto [a, b] = operands.pair();
        const std::string mismatch = pairMismatch(a, b);
        if (!mismatch.empty()) {
            ADD_FAILURE() << "pair " << i << ": " << a << " and " << b << ": " << mismatch;
            ++reported;
        }
    }
    std::printf("%ld pairs: sum, difference and comparison alike\n", pairCount);
}

TEST_F(RandomOperands, ConversionsAreTheX87s) {
    Operands operands(1031);
    int reported = 0;
    for (long i = 0; i < pairCount && reported < 10; ++i) {
        const Extended a = operands.forDouble();
        const std::string mismatch = toDoubleMismatch(a);
        const double d = operands.anyDouble();
        const std::int64_t n = operands.anyInteger();
        if (!mismatch.empty())
            ADD_FAILURE() << "to double " << i << ": " << a << ": " << mismatch, ++reported;
        if (!same(Extended(d), fromX87(static_cast<long double>(d))))
            ADD_FAILURE() << "from double " << doubleBits(d), ++reported;
        if (!same(Extended(n), fromX87(static_cast<long double>(n))))
            ADD_FAILURE() << "from integer " << n, ++reported;
    }
    std::printf("%ld values each: to double, from double and from an integer alike\n", pairCount);
}

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view option = "--pairs=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(option)) pairCount = std::atol(argv[i] + option.size());
    return RUN_ALL_TESTS();
}
