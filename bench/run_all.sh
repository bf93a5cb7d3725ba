#!/usr/bin/env bash
# Builds the benchmarks and runs them all, each beside its yardstick, and
# prints one table of ratios.
#   bash bench/run_all.sh [BUILD_DIR] [ROUNDS]
# BUILD_DIR defaults to build-bench/ in the tree (a RelWithDebInfo build, as
# the program's own build); ROUNDS (default 60) is how many start-ups of each
# program are alternated.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$tree/build-bench}")
rounds=${2:-60}

bash "$tree/scripts/setup.sh" test
cd "$tree"
source scripts/configure.sh
configure "$build" -DCASHREG_BENCHMARKS=ON
cmake --build "$build" -j"$(nproc)" --target cashreg cashreg_unpreloaded baseline_program first_paint bench_click \
    click_instructions bench_tender_growth bench_text_routines >/dev/null

source bench/plain_start.sh

rows=()
row() { rows+=("$(printf '%-44s %14s %14s %8s  %s' "$@")"); }

# A Google Benchmark run's median of one benchmark, in the given time field.
median_of() {
    local json=$1 name=$2 field=$3
    python3 -c '
import json, sys
data = json.load(open(sys.argv[1]))
for b in data["benchmarks"]:
    if b.get("run_name") == sys.argv[2] and b.get("aggregate_name") == "median":
        print(b[sys.argv[3]]); break
' "$json" "$name" "$field"
}
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.3f}')" "$1" "$2"; }
fmt() { python3 -c "import sys; print(f'{float(sys.argv[1]):{sys.argv[2]}}')" "$1" "$2"; }

echo "== 1. start-up to first paint and peak memory on Xvfb ($rounds rounds each, alternated)"
start_display 120
"$build/bench/first_paint" "$rounds" "$build/bench/baseline_program" "$build/src/cashreg" | tee "$workdir/first_paint"
# Medians of each program's start-ups: the window created, mapped, first
# drawn into (the server's record), seen painted (read back); peak memory.
read -r _ _ _ base_draw base_ms base_kib < <(grep '^baseline' "$workdir/first_paint")
read -r _ _ _ reg_draw reg_ms reg_kib < <(grep '^program' "$workdir/first_paint")
ratio_of() { awk -v m="$1_ratio" '$1 == m {print $2}' "$workdir/first_paint"; }
row "start-up to first drawing (X DAMAGE), ms" "$reg_draw" "$base_draw" "$(ratio_of first_drawing)" "goal <= 1.03"
row "start-up to first paint (read back), ms" "$reg_ms" "$base_ms" "$(ratio_of first_paint)" "goal <= 1.03"
row "peak resident memory, KiB" "$reg_kib" "$base_kib" "$(ratio_of peak_rss)" "goal <= 1.02"

# The same start-ups in instructions, which do not move from run to run:
# from exec until the program sits idle with its window painted and its
# deferred start-up work done. The register is counted as it starts with
# nothing preloaded, though valgrind preloads its own core
# (bench/CMakeLists.txt).
source bench/startup_instructions.sh
base_start_ir=$(startup_instructions "$build/bench/baseline_program" | cut -d" " -f2)
reg_start_ir=$(startup_instructions "$build/bench/cashreg_unpreloaded" | cut -d" " -f2)
row "start-up until idle, instructions" "$reg_start_ir" "$base_start_ir" "$(ratio "$reg_start_ir" "$base_start_ir")" \
    "for scale"
kill "$server_pid"
server_pid=""
unset DISPLAY

echo "== 2. one plus press, in instructions (callgrind) and in time (offscreen)"
for who in register baseline; do
    valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
        --callgrind-out-file="$workdir/click.$who" "$build/bench/click_instructions" "$who" 100 2>/dev/null
done
per_click() { awk '$1 == "totals:" {print $2 / 100}' "$workdir/click.$1"; }
reg_ir=$(per_click register)
base_ir=$(per_click baseline)
row "plus press, instructions" "$(fmt "$reg_ir" .0f)" "$(fmt "$base_ir" .0f)" "$(ratio "$reg_ir" "$base_ir")" \
    "goal <= 0.5"
"$build/bench/bench_click" --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
    --benchmark_out="$workdir/click.json" --benchmark_out_format=json --benchmark_report_aggregates_only=true \
    2>/dev/null | grep median
for field in real_time cpu_time; do
    reg=$(median_of "$workdir/click.json" RegisterPlusPress "$field")
    base=$(median_of "$workdir/click.json" BaselineRewrite "$field")
    row "plus press, ${field/_/ }, us" "$(fmt "$reg" .1f)" "$(fmt "$base" .1f)" "$(ratio "$reg" "$base")" "goal <= 0.5"
done

echo "== 3. the text routines"
"$build/bench/bench_text_routines" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_out="$workdir/text.json" --benchmark_out_format=json --benchmark_report_aggregates_only=true \
    2>/dev/null | grep median
text_row() {
    local label=$1 ours=$2 theirs=$3 goal=$4
    local a b
    a=$(median_of "$workdir/text.json" "$ours" cpu_time)
    b=$(median_of "$workdir/text.json" "$theirs" cpu_time)
    row "$label" "$(fmt "$a" .0f)" "$(fmt "$b" .0f)" "$(ratio "$a" "$b")" "$goal"
}
text_row "money text vs strfmon %n, ns per 16" MoneyText Strfmon "goal <= 1"
text_row "money text vs snprintf %.17Le, ns per 16" MoneyText SnprintfDigits "for scale"
text_row "money text, extended, vs strfmon, ns per 16" MoneyTextExtended Strfmon "for scale"
text_row "conversion vs strtold, ns per 12" TextToAmount Strtold "goal <= 1.5"
text_row "conversion vs strtold, 601 chars, ns" TextToAmountLong StrtoldLong "goal <= 1.5"

echo "== 4. how a press grows with the tendered text (offscreen)"
"$build/bench/bench_tender_growth" --benchmark_repetitions=3 --benchmark_out="$workdir/growth.json" \
    --benchmark_out_format=json --benchmark_report_aggregates_only=true 2>/dev/null | grep median
for press in OneMoreDigit Serve; do
    short=$(median_of "$workdir/growth.json" "$press/10/manual_time" real_time)
    for n in 1000 100000; do
        t=$(median_of "$workdir/growth.json" "$press/$n/manual_time" real_time)
        row "$press at $n chars vs 10 chars, ms" "$(fmt "$t" .3f)" "$(fmt "$short" .3f)" "$(ratio "$t" "$short")" \
            "goal: no step above 100 ms"
    done
done

echo
printf '%-44s %14s %14s %8s  %s\n' "measure" "ours" "yardstick" "ratio" ""
printf '%s\n' "${rows[@]}"
