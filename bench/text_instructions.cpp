// Instructions per call of the money text and the amount conversion,
// counted by callgrind on the inputs of bench_text_routines:
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//            text_instructions ROUTINE [ROUNDS]
// ROUTINE is one of the rows below; each round calls it once on every input
// of its set, and only the ROUNDS rounds after a warm-up are collected, so
// the profile's total over ROUNDS times the set's size is one call.
// It takes the register's own API alone, so that the same source measures
// any revision of the run-time layer.
#include "rtl/amount_conversion.h"
#include "rtl/money_text.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const rtl::RegionalSettings usEnglish{"$", 0, 0, ",", "."};

// What the register renders: item costs, totals, change, residues.
const std::vector<double> amounts = {
    0.0,     1.2,   2.5,    3.6000000000000001, 8.65,  -4.4e-17, 1.35, 15.0, 123456.789, 9999999.49,
    -1234.5, 0.125, 100.05, 12345678.0,         2.675, 42.1};

// What the clerk types.
const std::vector<std::string> tenders = {"5",     "20",  "1.36", "100",     "3.70", "0.5",
                                          "12.34", "50.", ".25",  "1000000", "9.99", "250.75"};

// Texts the keypad's exact shortcut does not cover: more than 19 digits,
// scales beyond 10^27, and one of 601 characters. All within the range of a
// double: valgrind works the x87's long double out at double precision, so
// an x87 build under callgrind would refuse anything beyond it.
const std::vector<std::string> longTenders = {"12345678901234567891",
                                              "0.12345678901234567891",
                                              "1E300",
                                              "1E-300",
                                              "123456789012345678901234567890E250",
                                              "0.000000000000000000000000000001",
                                              std::string(300, '7') + "." + std::string(300, '3')};

// Change of absurd tenders, whose 18 digits lie beyond the exact 128-bit
// path: 1E300 - 8.65 and the like.
std::vector<std::string> farAmountsAsTexts() {
    return {"1E300", "1E-300", "1E100", "-1E100", "1E30", "1E-20"};
}

struct Routine {
    const char *name;
    std::size_t calls; // per round
    std::function<void()> round;
};

volatile unsigned sink;

// Keeps a result, whatever its type in the revision measured.
template <class T> void keep(const T &value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    sink = sink + bytes[0];
}

} // namespace

int main(int argc, char **argv) {
    std::vector<rtl::Extended> far;
    for (const std::string &t : farAmountsAsTexts())
        far.push_back(rtl::textToAmount(t, usEnglish) - 8.65);
    const std::vector<Routine> routines = {
        {"money", amounts.size(),
         [] {
             for (double v : amounts)
                 keep(rtl::moneyText(v, usEnglish).size());
         }},
        {"money-far", far.size(),
         [&far] {
             for (rtl::Extended v : far)
                 keep(rtl::moneyText(v, usEnglish).size());
         }},
        {"conversion", tenders.size(),
         [] {
             for (const std::string &t : tenders)
                 keep(rtl::textToAmount(t, usEnglish));
         }},
        {"conversion-long", longTenders.size(),
         [] {
             for (const std::string &t : longTenders)
                 keep(rtl::textToAmount(t, usEnglish));
         }},
    };
    const Routine *routine = nullptr;
    for (const Routine &r : routines)
        if (argc > 1 && std::strcmp(argv[1], r.name) == 0) routine = &r;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (!routine || rounds < 1) {
        std::fprintf(stderr,
                     "usage: text_instructions money|money-far|conversion|conversion-long [ROUNDS]\n");
        return 2;
    }
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < 10; ++i)
        routine->round();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < rounds; ++i)
        routine->round();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%s: %zu calls per round, %d rounds\n", routine->name, routine->calls, rounds);
    return 0;
}
