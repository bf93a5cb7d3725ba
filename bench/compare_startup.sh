#!/usr/bin/env bash
# Compares the start-up of two builds of the program side by side on one
# private Xvfb display at 120 pixels per inch: time to the first drawing (X
# DAMAGE) and to the painted window read back, and peak memory (first_paint,
# alternated, medians of the per-round ratios), then the
# instructions under callgrind, up to the first flush of painted contents to
# the window (QBackingStore::flush) and until idle (2 s after the window
# shows), for a few alternated starts of each.
#   bash bench/compare_startup.sh OLD_PROGRAM NEW_PROGRAM [ROUNDS] [BUILD_DIR]
# ROUNDS (default 60) is for first_paint; BUILD_DIR (default build-bench/)
# holds the first_paint benchmark, which run_all.sh builds.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-60}
build=$(realpath -m "${4:-$tree/build-bench}")
[ -x "$build/bench/first_paint" ] || { echo "no $build/bench/first_paint: run bench/run_all.sh first" >&2; exit 1; }

source "$tree/bench/plain_start.sh"
source "$tree/bench/startup_instructions.sh"
start_display 120

echo "== first paint and peak memory, $rounds rounds (baseline: $old, program: $new)"
"$build/bench/first_paint" "$rounds" "$old" "$new"

echo "== start-up instructions (callgrind): to the first flush, until idle"
for round in 1 2 3; do
    for which in old new; do
        program=$old
        [ $which = new ] && program=$new
        echo "$which round $round: $(startup_instructions "$program")"
    done
done
