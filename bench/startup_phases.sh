#!/usr/bin/env bash
# Where the start-up's instructions go, phase by phase, for the yardstick and
# the register side by side, on a private Xvfb display at 120 pixels per inch
# with no session bus: callgrind writes a dump on entry to the function that
# begins each phase, and the phases up to the end of the first flush of the
# painted window are summed from those dumps.
#   bash bench/startup_phases.sh BASELINE PROGRAM [STARTS]
# STARTS (default 3) starts of each, alternated; each phase's figure is the
# median of its starts. The wall time of the same phases, seen from outside
# (the window created, mapped, first drawn into), is what first_paint prints.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
programs=("$(realpath "$1")" "$(realpath "$2")")
starts=${3:-3}

source "$tree/bench/plain_start.sh"
start_display 120

# The function whose entry ends each phase, and that phase's name. The
# yardstick links Qt directly, so its first phase holds what the launcher and
# the library's loading hold in the register's.
phase_ends=(
    'main' 'exec to main'
    'cashreg_main' 'the library and Qt loaded and relocated'
    'QApplication::QApplication*' 'main to QApplication (the guards)'
    'startup::qtStarted*' 'QApplication constructed'
    'BaselineWindow::BaselineWindow*' 'QApplication constructed'
    'TApplication::Initialize*' 'the application set up'
    'QXcbWindow::create()' 'the form built and scaled, shown'
    'QXcbWindow::show()' 'the X window created'
    'QGuiApplicationPrivate::processExposeEvent*' 'mapped, to the first expose'
    'QWidgetRepaintManager::paintAndFlush*' 'the first expose handled'
)
triggers=()
for ((i = 0; i < ${#phase_ends[@]}; i += 2)); do triggers+=("--dump-before=${phase_ends[i]}"); done

# One start under callgrind; prints "PHASE<TAB>INSTRUCTIONS" per phase, up to
# the end of the first flush.
phases_of_one_start() {
    local out="$workdir/phases.$RANDOM" pid f trigger name i
    valgrind --tool=callgrind "${triggers[@]}" --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$out" "$1" >/dev/null 2>&1 &
    pid=$!
    timeout 120 xdotool search --sync --onlyvisible --name 'Cash Register$' >/dev/null
    # Under callgrind the first paint can come well after the window shows.
    for _ in $(seq 600); do
        grep -qs -- '^desc: Trigger: --dump-after=' "$out".* && break
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" || true
    local n=1 after
    while [ -f "$out.$n" ]; do
        f=$out.$n
        n=$((n + 1))
        trigger=$(sed -n 's/^desc: Trigger: --dump-\(before\|after\)=//p' "$f")
        after=$(grep -c '^desc: Trigger: --dump-after=' "$f" || true)
        name="the first paint and flush"
        for ((i = 0; i < ${#phase_ends[@]}; i += 2)); do
            # shellcheck disable=SC2053 # the phase ends are patterns
            [[ $after == 0 && $trigger == ${phase_ends[i]} ]] && name=${phase_ends[i + 1]}
        done
        printf '%s\t%s\n' "$name" "$(awk '$1 == "totals:" {print $2}' "$f")"
        [ "$after" = 0 ] || return 0
    done
    echo "startup_phases: $1 did not flush its painted window" >&2
    return 1
}

for ((s = 0; s < starts; ++s)); do
    for k in 0 1; do
        i=$(((s + k) % 2))
        phases_of_one_start "${programs[i]}" >"$workdir/start"
        sed "s/^/$i\t$s\t/" "$workdir/start" >>"$workdir/phases"
    done
done

# Per program and phase, the median over the starts of the phase's sum in
# each start; the phases in the order the register went through them.
python3 - "$workdir/phases" "${programs[@]}" <<'EOF'
import collections, statistics, sys
sums = collections.defaultdict(lambda: collections.defaultdict(int))
order = {0: [], 1: []}
for line in open(sys.argv[1]):
    program, start, phase, ir = line.rstrip("\n").split("\t")
    sums[(int(program), phase)][start] += int(ir)
    if phase not in order[int(program)]:
        order[int(program)].append(phase)
order = order[1] + [phase for phase in order[0] if phase not in order[1]]
median = lambda p, ph: statistics.median(sums[(p, ph)].values()) if (p, ph) in sums else 0
print(f"{'phase':44} {'register':>12} {'yardstick':>12} {'difference':>12}")
for phase in order:
    a, b = median(1, phase), median(0, phase)
    print(f"{phase:44} {a:12,.0f} {b:12,.0f} {a - b:+12,.0f}")
total = [sum(median(p, ph) for ph in order) for p in (1, 0)]
print(f"{'to the end of the first flush':44} {total[0]:12,.0f} {total[1]:12,.0f} {total[0] - total[1]:+12,.0f}"
      f"  ratio {total[0] / total[1]:.4f}")
EOF
