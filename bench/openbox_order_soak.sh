#!/usr/bin/env bash
# How a plain Qt window (plain_order_window: the yardstick window counting
# its keys and clicks) fares under the register's soak input: cycles of "1",
# "2", ".", "5", "0" typed, then the first row's plus, Serve, the first
# row's minus and Clear clicked, every event a given gap after the last,
# sent through XTEST, on Xvfb with no window manager, with openbox as it
# comes (a click on a window focuses and raises it), and with openbox
# without mouse bindings. It prints what the window counted: every click
# should have arrived (4 a cycle), every Serve should have seen "12.50", and
# the count should be 0.
# Usage: bash bench/openbox_order_soak.sh [CYCLES [GAP_MS]]   (after scripts/build.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build
plain=$build/bench/plain_order_window
xtest=$build/tests/support/xtest_input
cycles=${1:-2000}
gap=${2:-1.5}
[ -x "$plain" ] && [ -x "$xtest" ] || { echo "build the tree first (scripts/build.sh)" >&2; exit 1; }

one_run() {
    local setup=$1
    (
        source "$here/../tests/realwindow/xvfb_session.sh"
        source "$here/../tests/realwindow/openbox.sh"
        start_display 120
        case $setup in
        openbox) start_openbox ;;
        # The same openbox with an empty mouse section: no button grabs on
        # the windows it manages.
        openbox-no-mouse-bindings) start_openbox "" "<mouse></mouse>" ;;
        esac
        XDG_RUNTIME_DIR="$workdir" "$plain" >"$workdir/plain.out" 2>&1 &
        register_pid=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --name "Plain Qt Order Window" | head -n1)
        xdotool windowfocus --sync "$window"
        local ox oy
        read -r ox oy < <(window_origin)
        click() { echo "click:$((ox + $1)),$((oy + $2))"; }
        local steps=(key:1 key:2 key:period key:5 key:0 "$(click 52 140)" "$(click 173 412)" "$(click 116 140)"
            "$(click 173 444)")
        local paced=()
        for step in "${steps[@]}"; do paced+=("$step" "wait:$gap"); done
        local start=$SECONDS
        "$xtest" --repeat "$cycles" "${paced[@]}"
        sleep 1
        kill -TERM "$register_pid"
        wait "$register_pid" || true
        register_pid=""
        printf '%-28s %d presses in %d s: %s\n' "$setup" "$((cycles * 9))" "$((SECONDS - start))" \
            "$(tail -n1 "$workdir/plain.out")"
    )
}

for setup in none openbox openbox-no-mouse-bindings; do one_run "$setup"; done
