# What a window manager reports about the register window ($window), for
# the real-window tests that run one. Sourced after xvfb_session.sh.

# The frame's top-left corner and outer size, "X Y WIDTH HEIGHT": the
# client area's place and size grown by the frame extents the window
# manager announces.
frame_geometry() {
    local extents left right top bottom
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    xwininfo -id "$window" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {print x - l, y - t, w + l + r, h + t + b}'
}

# The same read off the frame window itself: the register window's
# ancestor just below the root.
frame_window_geometry() {
    local current=$window parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while :; do
        parent=$(xwininfo -id "$current" -tree | awk '/Parent window id:/ {print $4}')
        [ -z "$parent" ] || [ "$((parent))" -eq "$((root))" ] && break
        current=$parent
    done
    xwininfo -id "$current" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {print x, y, w, h}'
}

# The work area of the first desktop, "X Y WIDTH HEIGHT".
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',' | awk '{print $1, $2, $3, $4}'; }

net_wm_state() { xprop -id "$window" _NET_WM_STATE | sed -n 's/.*= *//p'; }

# Normal, Iconic or Withdrawn, as the window manager last set it.
icccm_state() { xprop -id "$window" WM_STATE | awk '/window state:/ {print $NF}'; }

map_state() { xwininfo -id "$window" | awk '/Map State:/ {print $NF}'; }

has_net_wm_state() { [[ " $(net_wm_state | tr -d ',') " == *" $1 "* ]]; }

# One line with everything the tests compare, for stability checks and
# failure messages.
describe_window() {
    echo "map=$(map_state) wm_state=$(icccm_state) net_wm_state=[$(net_wm_state)]" \
        "frame=[$(frame_geometry)] frame_window=[$(frame_window_geometry)]"
}

# Waits until the description has stayed the same over several looks in a
# row: the window manager and the register have settled.
wait_stable() {
    local last="" now same=0
    for _ in $(seq 150); do
        now=$(describe_window)
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && return 0
        else
            same=0
            last=$now
        fi
        sleep 0.2
    done
    fail "the window never settled; last: $now"
}

# Waits until the frame is at a given place and size.
wait_frame() {
    local expected="$1 $2 $3 $4"
    for _ in $(seq 150); do
        [ "$(frame_geometry)" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "the frame is not at [$expected]: $(describe_window)"
}
