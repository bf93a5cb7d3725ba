# Shared by the real-window tests: a private Xvfb display at a given DPI,
# the register started on it and awaited as it reports itself drawn, and
# small helpers to look at its pixels.
# Usage: source xvfb_session.sh; start_display DPI [XVFB_OPTIONS...];
# start_register PROGRAM [VARIABLE=VALUE...]

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"

start_display() {
    local dpi=$1
    shift
    exec 3>"$workdir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi "$dpi" -nolisten tcp -noreset "$@" >"$workdir/xvfb.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
    [ -s "$workdir/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$workdir/display")"
    # Qt reads the desktop's logical DPI from the X resources, as a desktop
    # session sets them.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
}

# Starts the register and finds its window, whether or not it is shown.
# Usage: launch_register PROGRAM [VARIABLE=VALUE...]
launch_register() {
    local program=$1
    shift
    env -u QT_QPA_PLATFORM -u QT_FONT_DPI LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
        XDG_RUNTIME_DIR="$workdir" "$@" "$program" >"$workdir/register.log" 2>&1 &
    register_pid=$!
    window=$(timeout 20 xdotool search --sync --name 'Cash Register$' | head -n1) ||
        fail "the register window was not created"
}

# How many times the register says it has drawn its window after it was
# mapped (its _CASHREG_DRAWN property); empty before the first.
drawn_count() {
    xprop -id "$window" _CASHREG_DRAWN 2>/dev/null | sed -n 's/^_CASHREG_DRAWN(CARDINAL) = \([0-9]*\)$/\1/p'
}

# Waits until the register says it has drawn its window, at least the given
# number of times (once unless given); what is given second goes into the
# failure.
wait_drawn() {
    local want=${1:-1} seen=""
    for _ in $(seq 300); do
        seen=$(drawn_count)
        [ "${seen:-0}" -ge "$want" ] && return 0
        sleep 0.1
    done
    fail "the register did not say its window was drawn ${want} times (it said ${seen:-nothing})${2:+ ($2)}"
}

# Waits until the register's window is mapped and the register says it has
# drawn it; what is given goes into the failure.
await_register_window() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Cash Register$' | head -n1) ||
        fail "the register window did not appear${1:+ ($1)}"
    wait_drawn 1 "${1:-}"
}

# Usage: start_register PROGRAM [VARIABLE=VALUE...]
start_register() {
    launch_register "$@"
    await_register_window
}

# The top-left corner of the window's client area on the screen (inside
# the frame, when a window manager has framed it).
window_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

screenshot() { import -window root "$workdir/$1.png"; }

# The colour of a pixel of the window's client area in a screenshot, as
# RRGGBB.
colour_at() {
    local shot=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(window_origin)
    convert "$workdir/$shot.png" -crop "1x1+$((ox + x))+$((oy + y))" -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}

# How many pixels of a rectangle of a screenshot have a colour.
count_colour() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 ox oy
    read -r ox oy < <(window_origin)
    convert "$workdir/$shot.png" -crop "${w}x${h}+$((ox + x))+$((oy + y))" -depth 8 rgb:- |
        od -An -v -tx1 -w3 | tr -d ' ' | grep -c "^$colour\$" || true
}

# A non-negative number of the layout at the zero height H the register's
# form font has on this display (16 at the design's 120 dpi): v * H / 16,
# halves rounded up, as the register scales its layout.
scaled() { echo $(((2 * $1 * H + 16) / 32)); }

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Waits for the register to end by itself after what the caller did, and
# checks its exit code: 0 unless another is given.
# Usage: expect_register_exit WHAT_WAS_DONE [EXIT_CODE]
expect_register_exit() {
    local after=$1 want=${2:-0} rc
    for _ in $(seq 100); do kill -0 "$register_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$register_pid" 2>/dev/null; then fail "the program kept running after $after"; fi
    set +e
    wait "$register_pid"
    rc=$?
    set -e
    register_pid=""
    [ "$rc" -eq "$want" ] || fail "the program ended with exit code $rc after $after, not $want"
}
