// The hard cases of the extended arithmetic, named: operand pairs for the
// sum, the difference and the comparison, values for the rounding to double,
// doubles and integers to convert, and the register's own sequences (every
// price added and removed up to 255 times, the tenders of the payment
// examples). The oracle test holds every result to the x87's, bit for bit;
// the corpus outputs print them, so that a build without an x87 is held to
// one with it.
#pragma once

#include "rtl/extended.h"
#include "rtl/nearest_extended.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace extended_cases {

using rtl::Extended;

inline constexpr std::uint64_t top = std::uint64_t{1} << 63;
inline constexpr std::uint64_t allOnes = ~std::uint64_t{0};

// significand * 2^(binade - 63): the top bit of the significand is the
// integer bit, so a normal value lies in [2^binade, 2^(binade + 1)).
inline Extended normal(std::uint64_t significand, int binade, bool negative = false) {
    return rtl::fromBits(
        {significand | top,
         static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (binade + rtl::extendedExponentBias))});
}

inline Extended subnormal(std::uint64_t significand, bool negative = false) {
    return rtl::fromBits({significand & ~top, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
}

inline Extended nan(std::uint64_t significand, bool negative = false) {
    return rtl::fromBits({significand | top, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | 0x7fff)});
}

inline constexpr int largestBinade = 16383;
inline constexpr int smallestBinade = -16382;

struct Pair {
    std::string name;
    Extended a, b;
};

// The register's prices, as their nearest extended values.
struct Price {
    const char *item;
    Extended price;
};

inline std::vector<Price> prices() {
    using namespace rtl::literals;
    return {{"burger", 2.5_extended},
            {"flies", 1.2_extended},
            {"tuna", 1.35_extended},
            {"roach", 1.5_extended},
            {"tripe", 2.1_extended}};
}

inline std::string hex(std::uint64_t v) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (int shift = 60; shift >= 0; shift -= 4)
        s += digits[(v >> shift) & 15];
    return s;
}

inline std::vector<Pair> pairs() {
    std::vector<Pair> out;
    auto add = [&out](std::string name, Extended a, Extended b) {
        out.push_back({name, a, b});
        out.push_back({name + "/swapped", b, a});
        out.push_back({name + "/negated", -a, -b});
        out.push_back({name + "/mixed", a, -b});
    };

    // Ties and near-ties at the last bit: values of [1, 2) with an addend of
    // about half a unit in their last place (2^-64) or a quarter of it,
    // which lands between two values of the binade or of the next one down.
    const std::pair<const char *, std::uint64_t> bases[] = {{"one", top},
                                                            {"one+ulp", top + 1},
                                                            {"one+2ulp", top + 2},
                                                            {"one.5", top | top >> 1},
                                                            {"two-ulp", allOnes},
                                                            {"two-2ulp", allOnes - 1},
                                                            {"flies", 0x999999999999999a},
                                                            {"tuna", 0xaccccccccccccccd},
                                                            {"tripe", 0x8666666666666666}};
    const std::pair<const char *, Extended> halves[] = {{"half", normal(top, -64)},
                                                        {"half+", normal(top + 1, -64)},
                                                        {"half-", normal(allOnes, -65)},
                                                        {"quarter", normal(top, -65)},
                                                        {"quarter+", normal(top + 1, -65)},
                                                        {"quarter-", normal(allOnes, -66)},
                                                        {"3quarters", normal(top | top >> 1, -64)},
                                                        {"ulp", normal(top, -63)},
                                                        {"eighth", normal(top, -66)}};
    for (const auto &[baseName, base] : bases)
        for (const auto &[halfName, half] : halves)
            add(std::string("tie/") + baseName + "/" + halfName, normal(base, 0), half);

    // Carries out of the significand, into the next binade and beyond the
    // largest value.
    for (int binade : {-16000, -100, 0, 63, 100, 16000}) {
        const std::string at = "carry/" + std::to_string(binade) + "/";
        add(at + "ones+ulp", normal(allOnes, binade), normal(top, binade - 63));
        add(at + "ones+half", normal(allOnes, binade), normal(top, binade - 64));
        add(at + "ones+half-", normal(allOnes, binade), normal(allOnes, binade - 65));
        add(at + "ones+ones", normal(allOnes, binade), normal(allOnes, binade));
        add(at + "ones+ones/2", normal(allOnes, binade), normal(allOnes, binade - 1));
        add(at + "ones+1.5ulp", normal(allOnes - 1, binade), normal(top | top >> 1, binade - 63));
    }

    // Alignment shifts around the 63 guard bits and the sticky bit.
    for (int shift : {1, 2, 3, 31, 62, 63, 64, 65, 66, 67, 68, 126, 127, 128, 129, 130, 200, 16000}) {
        const std::string at = "shift/" + std::to_string(shift) + "/";
        add(at + "flies,tuna", normal(0x999999999999999a, 0), normal(0xaccccccccccccccd, -shift));
        add(at + "one,one", normal(top, 0), normal(top, -shift));
        add(at + "one,ones", normal(top, 0), normal(allOnes, -shift));
        add(at + "one,one+ulp", normal(top, 0), normal(top + 1, -shift));
        add(at + "ones,one", normal(allOnes, 0), normal(top, -shift));
    }

    // Cancellation: neighbours and near neighbours, across binades, and
    // differences that lose most of the significand.
    for (int bits : {1, 2, 7, 31, 32, 62, 63}) {
        const std::uint64_t low = (std::uint64_t{1} << bits) - 1;
        const std::string at = "cancel/" + std::to_string(bits) + "/";
        add(at + "flies", normal(0x999999999999999a, 3), normal(0x999999999999999a ^ low, 3));
        add(at + "tuna", normal(0xaccccccccccccccd, 3), normal(0xaccccccccccccccd & ~low, 3));
        add(at + "below", normal(top, 3), normal(allOnes ^ low, 2));
        add(at + "ones", normal(allOnes, -40), normal(allOnes - low, -40));
    }
    add("cancel/equal", normal(0x999999999999999a, 0), normal(0x999999999999999a, 0));
    add("cancel/oneBelowOne", normal(top, 0), normal(allOnes, -1));
    add("cancel/ulpApart", normal(top + 1, 0), normal(top, 0));

    // The bottom of the range: subnormal results, subnormal operands, and
    // the step between the largest subnormal and the smallest normal value.
    const Extended smallest = std::numeric_limits<Extended>::denorm_min();
    const Extended smallestNormal = std::numeric_limits<Extended>::min();
    const Extended largestSubnormal = subnormal(allOnes >> 1);
    add("bottom/normal,denorm", smallestNormal, smallest);
    add("bottom/largestSub,denorm", largestSubnormal, smallest);
    add("bottom/largestSub,largestSub", largestSubnormal, largestSubnormal);
    add("bottom/normal,normal+ulp", smallestNormal, normal(top + 1, smallestBinade));
    add("bottom/twiceNormal,normal-ish", normal(top, smallestBinade + 1), normal(allOnes, smallestBinade));
    add("bottom/sub,sub", subnormal(0x123456789abcdef), subnormal(0x0fedcba987654321));
    add("bottom/normal,sub", normal(0x999999999999999a, smallestBinade), subnormal(0x4ccccccccccccccc));
    add("bottom/denorm,denorm", smallest, smallest);
    add("bottom/sixtyFourth,denorm", normal(top, smallestBinade + 64), smallest);
    add("bottom/tiny,normal", normal(top, smallestBinade + 63), smallestNormal);

    // The top of the range: overflow to infinity, ties to even past the
    // largest value, and the largest value kept.
    const Extended largest = std::numeric_limits<Extended>::max();
    add("top/max,max", largest, largest);
    add("top/max,halfUlp", largest, normal(top, largestBinade - 64));
    add("top/max,halfUlp-", largest, normal(allOnes, largestBinade - 65));
    add("top/max,halfUlp+", largest, normal(top + 1, largestBinade - 64));
    add("top/max,ulp", largest, normal(top, largestBinade - 63));
    add("top/max,nextDown", largest, normal(allOnes - 1, largestBinade));
    add("top/max,one", largest, Extended(1));

    // Zeros, infinities and NaNs, quiet and signalling.
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    const std::pair<const char *, Extended> specials[] = {
        {"+0", Extended()},
        {"-0", -Extended()},
        {"one", Extended(1)},
        {"denorm", smallest},
        {"max", largest},
        {"inf", infinity},
        {"-inf", -infinity},
        {"qnan", nan(top >> 1)},
        {"-qnan", nan(top >> 1, true)},
        {"qnan5", nan(top >> 1 | 5)},
        {"snan1", nan(1)},
        {"-snan5", nan(5, true)},
        {"snanA", nan(top >> 2)},
        {"-qnan5", nan(top >> 1 | 5, true)},
    };
    for (const auto &[nameA, a] : specials)
        for (const auto &[nameB, b] : specials)
            out.push_back({std::string("special/") + nameA + "," + nameB, a, b});

    // The payment examples: a tender against a total the tally can store.
    const Extended one35 = prices()[2].price, one2 = prices()[1].price, two1 = prices()[4].price;
    const double tuna = rtl::storedSum(0, one35);
    const double flies3 = rtl::storedSum(rtl::storedSum(rtl::storedSum(0, one2), one2), one2);
    const double tripe = rtl::storedSum(0, two1);
    const std::pair<const char *, std::pair<Extended, double>> payments[] = {
        {"5-burgers2", {rtl::nearestExtended(5, 0), 5.0}},
        {"20-burgers2", {rtl::nearestExtended(20, 0), 5.0}},
        {"1.36-tuna", {rtl::nearestExtended(136, -2), tuna}},
        {"1.35-tuna", {rtl::nearestExtended(135, -2), tuna}},
        {"2.70-tuna2", {rtl::nearestExtended(270, -2), rtl::storedSum(tuna, one35)}},
        {"2.10-tripe", {rtl::nearestExtended(210, -2), tripe}},
        {"4.20-tripe2", {rtl::nearestExtended(420, -2), rtl::storedSum(tripe, two1)}},
        {"3.60-flies3", {rtl::nearestExtended(360, -2), flies3}},
        {"0-tunaResidue", {Extended(), rtl::storedDifference(tuna, one35)}},
        {"0-fliesResidue", {Extended(), rtl::storedDifference(rtl::storedSum(0, one2), one2)}},
        {"1E7-nothing", {rtl::nearestExtended(1, 7), 0.0}},
    };
    for (const auto &[name, payment] : payments)
        add(std::string("payment/") + name, payment.first, payment.second);
    return out;
}

// Extended values whose rounding to double is hard: ties at the 53rd bit
// and next to them, double subnormals and the step to zero, the largest
// double and the step to infinity, NaN payloads.
inline std::vector<std::pair<std::string, Extended>> toDoubleCases() {
    std::vector<std::pair<std::string, Extended>> out;
    const std::pair<const char *, std::uint64_t> ties[] = {{"exact", top},
                                                           {"tie-even", top | 1u << 10},
                                                           {"tie-odd", top | 3u << 10},
                                                           {"tie+", top | 1u << 10 | 1},
                                                           {"tie-", top | ((1u << 10) - 1)},
                                                           {"ones", allOnes},
                                                           {"ones-half", allOnes ^ 1u << 10},
                                                           {"flies", 0x999999999999999a},
                                                           {"tuna", 0xaccccccccccccccd}};
    for (int binade :
         {0, -1022, -1023, -1030, -1060, -1073, -1074, -1075, -1076, 1023, 1024, 16383, -16382}) {
        for (const auto &[name, significand] : ties) {
            const std::string at = "todouble/" + std::to_string(binade) + "/" + name;
            out.push_back({at, normal(significand, binade)});
            out.push_back({at + "/negative", normal(significand, binade, true)});
        }
    }
    out.push_back({"todouble/subnormal", subnormal(0x123456789abcdef)});
    out.push_back({"todouble/zero", Extended()});
    out.push_back({"todouble/-zero", -Extended()});
    out.push_back({"todouble/inf", std::numeric_limits<Extended>::infinity()});
    out.push_back({"todouble/qnan", nan(top >> 1 | 0xabc)});
    out.push_back({"todouble/-qnan-high", nan(top >> 1 | std::uint64_t{0xabc} << 40, true)});
    out.push_back({"todouble/snan-low", nan(0x7ff)});
    out.push_back({"todouble/snan-high", nan(std::uint64_t{1} << 40)});
    return out;
}

// Doubles to convert: every kind there is.
inline std::vector<std::pair<std::string, double>> doubles() {
    auto bits = [](std::uint64_t b) { return __builtin_bit_cast(double, b); };
    return {{"zero", 0.0},
            {"-zero", -0.0},
            {"one", 1.0},
            {"flies", 1.2},
            {"tenth", 0.1},
            {"-big", -1e300},
            {"min", std::numeric_limits<double>::min()},
            {"max", std::numeric_limits<double>::max()},
            {"denorm", std::numeric_limits<double>::denorm_min()},
            {"largestSub", bits(0x000fffffffffffff)},
            {"halfSub", bits(0x0008000000000000)},
            {"-sub", bits(0x8000000000000123)},
            {"inf", std::numeric_limits<double>::infinity()},
            {"-inf", -std::numeric_limits<double>::infinity()},
            {"qnan", bits(0x7ff8000000000abc)},
            {"-qnan", bits(0xfff8000000000000)},
            {"snan", bits(0x7ff0000000000001)},
            {"-snan-high", bits(0xfff4000000000000)}};
}

inline std::vector<std::pair<std::string, std::int64_t>> integers() {
    return {{"zero", 0},
            {"one", 1},
            {"-one", -1},
            {"count", 255},
            {"2^53+1", (std::int64_t{1} << 53) + 1},
            {"2^63-1", std::numeric_limits<std::int64_t>::max()},
            {"-2^63", std::numeric_limits<std::int64_t>::min()},
            {"-2^62-1", -(std::int64_t{1} << 62) - 1}};
}

} // namespace extended_cases
