#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for the
# given number of seconds (default 15), starting from its corpus in
# fuzz/corpus/. Inputs the fuzzer finds go to build-fuzz/corpus/, never into
# the repository; an input that breaks a property is saved in build-fuzz/.
#   bash scripts/fuzz.sh          # the short run of the test command
#   bash scripts/fuzz.sh 1800     # a longer search
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
source scripts/configure.sh
dir=build-fuzz
targets=(amount_conversion money_text extended_arithmetic)
CC=clang CXX=clang++ configure "$dir" -DFUZZ=ON
echo "Building the fuzz targets in $dir/"
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
for target in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$target"
    echo "fuzz_$target: ${seconds} s"
    "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/" "$dir/corpus/$target" "fuzz/corpus/$target" 2>"$dir/fuzz_$target.log" ||
        { tail -n 40 "$dir/fuzz_$target.log"; echo "FAIL: fuzz_$target broke a property" >&2; exit 1; }
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$dir/fuzz_$target.log"
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
