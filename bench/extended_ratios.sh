#!/usr/bin/env bash
# The register's own extended type and decimal conversions against an
# earlier revision's, in instructions counted by callgrind (which do not move
# with the machine's load): a plus press and Serve, and the money text and
# the amount conversion on their own, as ratios.
#   bash bench/extended_ratios.sh [REVISION]
# REVISION defaults to the last one whose money type was the x87's long
# double, with the C library's strtold and to_chars for long and far-out
# texts. Its tree is taken with git archive, this tree's bench/ put in the
# place of its own (so that the same benchmark sources measure both), and
# built into build-bench-REVISION/; this tree is built into build-bench/.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-f0f0fbb649e75d0fe8da8d419d6b4379f46270f3}
short=$(git -C "$tree" rev-parse --short "$revision")
ours=$tree/build-bench
theirs=$tree/build-bench-$short
targets=(click_instructions text_instructions)

bash "$tree/scripts/setup.sh" test
cd "$tree"
source scripts/configure.sh
configure "$ours" -DCASHREG_BENCHMARKS=ON
cmake --build "$ours" -j"$(nproc)" --target "${targets[@]}" >/dev/null
full=$(git rev-parse "$revision")
if [ "$(cat "$theirs/source/.revision" 2>/dev/null)" != "$full" ]; then
    echo "Taking $short's tree into $theirs/source/"
    rm -rf "$theirs/source"
    mkdir -p "$theirs/source"
    git archive "$revision" | tar -x -C "$theirs/source"
    echo "$full" >"$theirs/source/.revision"
fi
echo "Putting this tree's bench/ into $theirs/source/"
rm -rf "$theirs/source/bench"
cp -r bench "$theirs/source/bench"
(cd "$theirs/source" && configure "$theirs" -DCASHREG_BENCHMARKS=ON)
cmake --build "$theirs" -j"$(nproc)" --target "${targets[@]}" >/dev/null

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
export QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0
# profile BUILD PROGRAM ARG...: callgrind's profile of one run.
profile() {
    local build=$1 program=$2
    shift 2
    local out
    out=$(mktemp "$workdir/profile.XXXXXX")
    valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no --callgrind-out-file="$out" \
        "$build/bench/$program" "$@" >/dev/null 2>&1
    echo "$out"
}
total() { awk '$1 == "totals:" { print $2 }' "$1"; }
# What the handler whose name is $2 costs, with all it calls, as the
# framework's call of a published method sees it (callgrind splits an
# optimised function's own count by the files its inlined code comes from).
handler() {
    callgrind_annotate --tree=calling --threshold=100 "$1" 2>/dev/null | awk -v name="$2" '
        /^ *[0-9,]+ \([ 0-9.]+%\)  \*  / { caller = index($0, "TPublished::method<TCashreg>") > 0; next }
        /^$/ { caller = 0 }
        caller && index($0, name) { cost = $1; gsub(",", "", cost); sum += cost }
        END { print sum }'
}
median() { python3 -c 'import statistics, sys; print(statistics.median(float(v) for v in sys.argv[1:]))' "$@"; }
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.4f}')" "$1" "$2"; }
per() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.1f}')" "$1" "$2"; }

rows=()
row() { rows+=("$(printf '%-50s %12s %12s %7s' "$1" "$2" "$3" "$(ratio "$2" "$3")")"); }

# A click's whole count moves by a few tenths of a per cent from run to run
# (the offscreen platform's timers and repaints), so each is the median of
# five runs; the handler's own count (onemore, changeClick and all they
# call, without the repaint that follows) is steady to a few instructions.
runs=5
clicks=100
for who in register serve; do
    name=$([ "$who" = register ] && echo "TCashreg::onemore(TObject*)" || echo "TCashreg::changeClick(TObject*)")
    for side in ours theirs; do
        build=$([ "$side" = ours ] && echo "$ours" || echo "$theirs")
        totals=() handlers=()
        for _ in $(seq "$runs"); do
            p=$(profile "$build" click_instructions "$who" "$clicks")
            totals+=("$(total "$p")")
            handlers+=("$(handler "$p" "$name")")
        done
        declare "total_$side=$(per "$(median "${totals[@]}")" "$clicks")"
        declare "handler_$side=$(per "$(median "${handlers[@]}")" "$clicks")"
    done
    label=$([ "$who" = register ] && echo "plus press" || echo "Serve")
    row "$label, instructions (median of $runs runs)" "$total_ours" "$total_theirs"
    row "$label, the handler alone" "$handler_ours" "$handler_theirs"
done

text_row() {
    local label=$1 calls=$2
    shift 2
    local a b
    a=$(per "$(total "$(profile "$ours" text_instructions "$@")")" "$calls")
    b=$(per "$(total "$(profile "$theirs" text_instructions "$@")")" "$calls")
    row "$label" "$a" "$b"
}
text_row "money text, per amount (16 amounts)" $((1000 * 16)) money 1000
text_row "money text, far-out amounts, per amount (6)" $((1000 * 6)) money-far 1000
text_row "conversion, per typed amount (12)" $((1000 * 12)) conversion 1000
text_row "conversion, long or far-out texts, per text (7)" $((200 * 7)) conversion-long 200

printf '%-50s %12s %12s %7s\n' "instructions" "this tree" "$short" "ratio"
printf '%s\n' "${rows[@]}"
