#!/usr/bin/env bash
# What following the desktop's accessibility setting costs: the instructions
# of a start (to the first flush of the painted window, and until idle) and
# of one plus press, for two builds side by side on one private Xvfb display,
# in three sessions: no session bus; a session bus with the session's
# accessibility service running (its bus named on the root window, as at a
# desktop login) and the setting off; the same with the setting on, which
# puts the register on the accessibility bus. Prints the counts and the
# ratios NEW/OLD; starts alternate between the two builds.
#   bash bench/accessibility_instructions.sh OLD_BUILD NEW_BUILD [STARTS]
# Each BUILD is a build folder with src/cashreg and bench/click_instructions
# (built with -DCASHREG_BENCHMARKS=ON); STARTS (default 2) starts of each
# program per session.
set -euo pipefail
if [ -z "${CASHREG_BENCH_SESSION:-}" ]; then
    # A private session bus; what it starts keeps its sockets in a runtime
    # folder of its own.
    runtime=$(mktemp -d)
    set +e
    CASHREG_BENCH_SESSION=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$0" "$@"
    rc=$?
    rm -rf "$runtime"
    exit "$rc"
fi
tree=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
starts=${3:-2}
source "$tree/tests/realwindow/xvfb_session.sh"
source "$tree/bench/startup_instructions.sh"
unset QT_QPA_PLATFORM QT_FONT_DPI QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
start_display 120

launcher_pid=""
trap '[ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null; cleanup' EXIT

mean() { awk '{s += $1} END {printf "%.0f", s / NR}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.4f", a / b}'; }

# One session: the start-up counts of each build, alternated, then one run of
# 100 presses of each.
measure() {
    local session=$1 round which build
    declare -A first=() idle=() press=()
    for round in $(seq "$starts"); do
        for which in old new; do
            build=$old
            [ $which = new ] && build=$new
            read -r f i < <(startup_instructions "$build/src/cashreg")
            first[$which]+="$f "
            idle[$which]+="$i "
        done
    done
    for which in old new; do
        build=$old
        [ $which = new ] && build=$new
        valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
            --callgrind-out-file="$workdir/press.$which" "$build/bench/click_instructions" register 100 display \
            >/dev/null 2>&1
        press[$which]=$(awk '$1 == "totals:" {printf "%.0f", $2 / 100}' "$workdir/press.$which")
    done
    local fo fn io in
    fo=$(tr ' ' '\n' <<<"${first[old]}" | grep . | mean)
    fn=$(tr ' ' '\n' <<<"${first[new]}" | grep . | mean)
    io=$(tr ' ' '\n' <<<"${idle[old]}" | grep . | mean)
    in=$(tr ' ' '\n' <<<"${idle[new]}" | grep . | mean)
    printf '%-28s first flush %s -> %s (%s)  until idle %s -> %s (%s)  press %s -> %s (%s)\n' "$session" \
        "$fo" "$fn" "$(ratio "$fn" "$fo")" "$io" "$in" "$(ratio "$in" "$io")" \
        "${press[old]}" "${press[new]}" "$(ratio "${press[new]}" "${press[old]}")"
}

set_setting() {
    local name
    for name in IsEnabled ScreenReaderEnabled; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$name" "<$1>" >/dev/null
    done
}

echo "== instructions, OLD $old -> NEW $new (ratio NEW/OLD), means of $starts starts"
(
    unset DBUS_SESSION_BUS_ADDRESS
    measure "no session bus"
)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/launcher.log" 2>&1 &
launcher_pid=$!
poll 30 eval 'xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix:' || fail "no accessibility bus on the root window"
set_setting false
measure "accessibility bus, off"
set_setting true
measure "accessibility bus, on"
