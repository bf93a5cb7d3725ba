// What the extended arithmetic and the decimal conversions make of the hard
// cases and of generated inputs, printed one line each and the same way on
// every platform (the generator's raw numbers are the C++ standard's, no
// library distribution reshapes them), for rtl_corpus_outputs.
#pragma once

#include "exact_decimal.h"
#include "extended_cases.h"

#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"
#include "rtl/money_text.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace outputs {

using rtl::Extended;

inline std::string bitsText(Extended value) {
    const rtl::ExtendedBits bits = rtl::bitsOf(value);
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

inline std::string doubleText(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(__builtin_bit_cast(std::uint64_t, value)));
    return text;
}

inline std::string pairText(Extended a, Extended b) {
    const char *order = a < b ? "<" : a == b ? "=" : a > b ? ">" : "unordered";
    return "sum " + bitsText(a + b) + " difference " + bitsText(a - b) + " " + order;
}

// Any bits, with the integer bit as the arithmetic sets it.
inline Extended canonical(std::uint64_t significand, unsigned exponent) {
    significand = (exponent & 0x7fff) == 0 ? significand & ~(std::uint64_t{1} << 63)
                                           : significand | std::uint64_t{1} << 63;
    return rtl::fromBits({significand, static_cast<std::uint16_t>(exponent)});
}

inline void printArithmetic() {
    for (const auto &p : extended_cases::pairs())
        std::printf("extended/%s: %s\n", p.name.c_str(), pairText(p.a, p.b).c_str());
    for (const auto &[name, value] : extended_cases::toDoubleCases())
        std::printf("extended/%s: %s\n", name.c_str(), doubleText(static_cast<double>(value)).c_str());
    for (const auto &[name, value] : extended_cases::doubles())
        std::printf("extended/fromdouble/%s: %s\n", name.c_str(), bitsText(value).c_str());
    for (const auto &[name, value] : extended_cases::integers())
        std::printf("extended/integer/%s: %s\n", name.c_str(), bitsText(value).c_str());
    // Each price added and then removed n times: the residue.
    for (const auto &[item, price] : extended_cases::prices())
        for (int n = 1; n <= 255; ++n) {
            double cost = 0;
            for (int i = 0; i < n; ++i)
                cost = rtl::storedSum(cost, price);
            for (int i = 0; i < n; ++i)
                cost = rtl::storedDifference(cost, price);
            std::printf("tally/%s/%d: %s\n", item, n, doubleText(cost).c_str());
        }
    std::mt19937_64 random(29);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t sa = random(), sb = random(), e = random();
        // Exponents alike, apart, or anywhere.
        const unsigned ea = static_cast<unsigned>(e & 0xffff);
        const unsigned eb = i % 3 == 0 ? static_cast<unsigned>(e >> 16 & 0xffff)
                                       : ((ea ^ static_cast<unsigned>(e >> 32)) & 0x8000) |
                                             ((ea + static_cast<unsigned>(e >> 40) % 140 - 70) & 0x7fff);
        const Extended a = canonical(sa, ea), b = canonical(sb, eb);
        std::printf("extended/generated/%d: %s double %s\n", i, pairText(a, b).c_str(),
                    doubleText(static_cast<double>(a)).c_str());
    }
}

// Amount texts at and next to halfway points between extended values, which
// only the exact comparison settles, and the money text of values from
// every binade.
inline void printHardConversions() {
    std::mt19937_64 random(4951);
    const rtl::RegionalSettings point;
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t bits = random();
        const int binade = static_cast<int>(bits % 32766) - 16382;
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        auto [digits, exponent] = reference::exactDecimal(2 * rtl::Wide{significand} + 1, binade - 64);
        if (i % 3 == 1) digits += "0000000001";
        if (i % 3 == 2) digits.resize(std::min<std::size_t>(digits.size(), 30 + bits % 20));
        const std::string text = "0." + digits + "E" + std::to_string(exponent);
        std::string output;
        try {
            output = "value " + bitsText(rtl::textToAmount(text, point));
        } catch (const rtl::EConvertError &) {
            output = "error";
        }
        std::printf("halfway/%d (%zu characters): %s\n", i, text.size(), output.c_str());
    }
    const rtl::RegionalSettings usEnglish{"$", 0, 0, ",", "."};
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t significand = random();
        const auto exponent = static_cast<unsigned>(random() % 0x7fff);
        std::printf("money/%d: %s\n", i, rtl::moneyText(canonical(significand, exponent), usEnglish).c_str());
    }
}

} // namespace outputs
