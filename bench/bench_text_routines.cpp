// Money text and amount conversion beside the C library routines that do
// the nearest job, on the same inputs:
//   moneyText     vs strfmon_l("%n") and snprintf("%.17Le")
//   textToAmount  vs strtold_l
#include "rtl/amount_conversion.h"
#include "rtl/money_text.h"
#include "rtl/nearest_extended.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <locale.h>
#include <monetary.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using namespace rtl::literals;

// One settings object, built once, shared by every rtl call below, so no call spends time building
// it.
const rtl::RegionalSettings usEnglish{"$", 0, 0, ",", "."};

// What the register renders: item costs, totals, change, residues.
const std::vector<double> &amounts() {
    // Built once on first use, so the timed loops spend nothing on the inputs; each timed
    // iteration converts all 16 values.
    static const std::vector<double> values = {
        0.0,     1.2,   2.5,    3.6000000000000001, 8.65,  -4.4e-17, 1.35, 15.0, 123456.789, 9999999.49,
        -1234.5, 0.125, 100.05, 12345678.0,         2.675, 42.1};
    return values;
}

// What the clerk types.
const std::vector<std::string> &tenders() {
    static const std::vector<std::string> texts = {"5",     "20",  "1.36", "100",     "3.70", "0.5",
                                                   "12.34", "50.", ".25",  "1000000", "9.99", "250.75"};
    return texts;
}

// newlocale gives a null handle when the locale is not installed, which Strfmon checks before
// timing; caching it keeps the lookup out of the loop.
locale_t usLocale() {
    static const locale_t l = newlocale(LC_ALL_MASK, "en_US.UTF-8", nullptr);
    return l;
}

// The C locale always exists, so this handle is used without a check; it makes the full stop the
// decimal point whatever the process locale is.
locale_t cLocale() {
    static const locale_t l = newlocale(LC_ALL_MASK, "C", nullptr);
    return l;
}

void MoneyText(benchmark::State &state) {
    for (auto _ : state)
        for (double v : amounts())
            benchmark::DoNotOptimize(rtl::moneyText(v, usEnglish));
    // Items are conversions, so the reported rate is per value rather than per pass over the list.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts().size()));
}

// The subtraction is done in extended precision before timing, so the loop converts shifted values
// only; 2.5, for example, becomes about 1.3.
void MoneyTextExtended(benchmark::State &state) {
    std::vector<rtl::Extended> values;
    for (double v : amounts())
        values.push_back(rtl::Extended(v) - 1.2_extended);
    for (auto _ : state)
        for (rtl::Extended v : values)
            benchmark::DoNotOptimize(rtl::moneyText(v, usEnglish));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void Strfmon(benchmark::State &state) {
    if (!usLocale()) {
        state.SkipWithError("en_US.UTF-8 not installed");
        return;
    }
    char text[64];
    for (auto _ : state)
        for (double v : amounts()) {
            // At most 64 bytes are written; %n asks for the locale's national money format.
            strfmon_l(text, sizeof text, usLocale(), "%n", v);
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts().size()));
}

void SnprintfDigits(benchmark::State &state) {
    char text[64];
    for (auto _ : state)
        for (double v : amounts()) {
            // One digit before the point and 17 after, in exponent form: 2.5 gives
            // 2.50000000000000000e+00.
            std::snprintf(text, sizeof text, "%.17Le", static_cast<long double>(v));
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts().size()));
}

void TextToAmount(benchmark::State &state) {
    for (auto _ : state)
        for (const std::string &t : tenders())
            benchmark::DoNotOptimize(rtl::textToAmount(t, usEnglish));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tenders().size()));
}

void Strtold(benchmark::State &state) {
    for (auto _ : state)
        for (const std::string &t : tenders())
            benchmark::DoNotOptimize(strtold_l(t.c_str(), nullptr, cLocale()));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tenders().size()));
}

// A long text: the register's own exact reading against the library's.
const std::string &longTender() {
    // 601 characters: 300 sevens, a full stop, 300 threes.
    static const std::string text = std::string(300, '7') + "." + std::string(300, '3');
    return text;
}

// One conversion per iteration and no item count, so the time per iteration is the cost of one
// long text.
void TextToAmountLong(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rtl::textToAmount(longTender(), usEnglish));
}

void StrtoldLong(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strtold_l(longTender().c_str(), nullptr, cLocale()));
}

BENCHMARK(MoneyText);
BENCHMARK(MoneyTextExtended);
BENCHMARK(Strfmon);
BENCHMARK(SnprintfDigits);
BENCHMARK(TextToAmount);
BENCHMARK(Strtold);
BENCHMARK(TextToAmountLong);
BENCHMARK(StrtoldLong);

} // namespace

// Supplies main, so this binary runs without the offscreen platform or an application object.
BENCHMARK_MAIN();
