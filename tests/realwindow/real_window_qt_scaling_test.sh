#!/usr/bin/env bash
# The program on a real X display under Qt's scaling variables, as scaled
# desktops set them: the window still opens at (192, 120) with its stored
# outer size, and the layout is scaled by the desktop's pixels per inch alone.
# Usage: real_window_qt_scaling_test.sh PROGRAM PROBE VARIABLE=VALUE...
program=$1
probe=$2
shift 2
source "$(dirname "$0")/xvfb_session.sh"

start_display 120
# What the desktop alone asks of the layout, measured without the variables.
read -r P H < <(env -u QT_QPA_PLATFORM -u QT_FONT_DPI XDG_RUNTIME_DIR="$workdir" "$probe")
[ "$P" -eq 120 ] || fail "the display reports $P pixels per inch, not 120"
start_register "$program" "$@"

# Without a window manager the window has no frame: its outer size is its
# size on the screen.
for _ in $(seq 50); do
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    [ "$x,$y,$w,$h" = "192,120,583,604" ] && break
    sleep 0.1
done
[ "$x,$y,$w,$h" = "192,120,583,604" ] || fail "with $* the window is at ($x, $y), $w x $h"


# The first row's frame: its top-left and top-right corners drawn, the form's
# own colour (read in the top-left corner, which no control covers) just
# outside them, in screen pixels.
left=$(scaled 32) top=$(scaled 120) right=$(($(scaled 521) - 1))
screenshot frame
form=$(colour_at frame 8 8)
[ "$(count_colour frame "$left" "$top" 1 1 "$form")" -eq 0 ] || fail "with $* no frame corner at ($left, $top)"
[ "$(count_colour frame $((left - 1)) $((top - 1)) 1 1 "$form")" -eq 1 ] || fail "with $* the frame starts before ($left, $top)"
[ "$(count_colour frame "$right" "$top" 1 1 "$form")" -eq 0 ] || fail "with $* no frame corner at ($right, $top)"
[ "$(count_colour frame $((right + 1)) $((top - 1)) 1 1 "$form")" -eq 1 ] || fail "with $* the frame reaches past ($right, $top)"
echo "real window test under $* passed (H = $H)"
