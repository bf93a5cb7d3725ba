#!/usr/bin/env bash
# The program on a real X display of a given resolution: a three-digit count
# shows whole, between its row's plus and minus buttons, as a label that
# nothing covers draws it.
program=$1
height_probe=$2
ink_probe=$3
dpi=$4
source "$(dirname "$0")/xvfb_session.sh"

start_display "$dpi"
read -r P H < <(env -u QT_QPA_PLATFORM -u QT_FONT_DPI XDG_RUNTIME_DIR="$workdir" "$height_probe")
[ "$P" -eq "$dpi" ] || fail "the display reports $P pixels per inch, not $dpi"
whole=$(env -u QT_QPA_PLATFORM -u QT_FONT_DPI XDG_RUNTIME_DIR="$workdir" "$ink_probe" 255)
[ "$whole" -gt 0 ] || fail "a label showing 255 has no white pixels"
start_register "$program"


# The first row between its plus button's right edge and its minus button's
# left edge, over the height of the buttons.
left=$(scaled 65) top=$(scaled 128)
width=$(($(scaled 104) - left)) height=$(($(scaled 153) - top))

# The focus starts on the first row's plus button: Enter presses it.
xdotool windowfocus --sync "$window"
xdotool key --delay 5 --repeat 255 --repeat-delay 5 Return
for _ in $(seq 100); do
    screenshot count
    shown=$(count_colour count "$left" "$top" "$width" "$height" ffffff)
    [ "$shown" -eq "$whole" ] && break
    sleep 0.1
done
[ "$shown" -eq "$whole" ] ||
    fail "the count shows $shown white pixels before its minus button; 255 drawn whole has $whole (H = $H)"
echo "real window count test passed at $dpi dpi (H = $H)"
