# Shared by the Wayland tests: a private headless weston at an output scale,
# the register started natively on it with its protocol traffic logged, and
# its first drawing read from that traffic.
# Usage: source weston_session.sh; start_compositor SCALE; start_register PROGRAM

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"

compositor_answers() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && timeout 5 weston-debug -l >/dev/null 2>&1; }

# The debug protocol lets weston-debug tell that the compositor answers.
start_compositor() {
    local scale=$1
    export XDG_RUNTIME_DIR="$workdir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY="cashreg-$(basename "$workdir")"
    unset DISPLAY
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        --width=1280 --height=1024 --scale="$scale" --debug >"$workdir/weston.log" 2>&1 &
    server_pid=$!
    poll 30 compositor_answers || fail "weston did not answer on $WAYLAND_DISPLAY"
}

# The register natively on the compositor, its protocol traffic in
# $workdir/protocol.log. The accessibility bridge serves clients only when
# told that one listens; with "setting" it follows the desktop's
# accessibility setting instead.
# More of its environment may be given in register_env.
# Usage: start_register PROGRAM [setting]
register_env=()
start_register() {
    local always_on=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    [ "${2:-}" = setting ] && always_on=(-u QT_LINUX_ACCESSIBILITY_ALWAYS_ON)
    env -u QT_FONT_DPI -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "${always_on[@]}" QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "${register_env[@]}" \
        "$1" >"$workdir/register.log" 2>"$workdir/protocol.log" &
    register_pid=$!
}

# The register has drawn its window: its protocol traffic shows a buffer
# attached to the window's surface and committed.
window_drawn() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/wayland_protocol.py" drawn "$workdir/protocol.log" \
        "Gristlewicks Cash Register"
}

# Waits for the register to end by itself after what the caller did, and
# checks that it ended with exit code 0 and left no core behind.
expect_register_exit() {
    local after=$1 rc
    poll 20 eval '! kill -0 "$register_pid" 2>/dev/null' || fail "the program kept running after $after"
    set +e
    wait "$register_pid"
    rc=$?
    set -e
    register_pid=""
    [ "$rc" -eq 0 ] || fail "the program ended with exit code $rc after $after"
}
