#!/usr/bin/env bash
# The program on a real X display of a given resolution: its controls stand
# where the scaling puts them for the zero's measured height, and real key
# presses type into the tendered amount.
program=$1
probe=$2
dpi=$3
source "$(dirname "$0")/xvfb_session.sh"

start_display "$dpi"
read -r P H < <(env -u QT_QPA_PLATFORM -u QT_FONT_DPI XDG_RUNTIME_DIR="$workdir" "$probe")
[ "$P" -eq "$dpi" ] || fail "the display reports $P pixels per inch, not $dpi"
start_register "$program"


# The first row's frame: its top-left and bottom-left corners drawn, the
# form's own colour just outside both (the right end may lie past a small
# window's edge). That colour is read in the top-left corner, which no
# control covers at any scale.
left=$(scaled 32) top=$(scaled 120) bottom=$(($(scaled 161) - 1))
screenshot frame
form=$(colour_at frame 8 8)
[ "$(count_colour frame "$left" "$top" 1 1 "$form")" -eq 0 ] || fail "no frame corner at ($left, $top) for H=$H"
[ "$(count_colour frame $((left - 1)) $((top - 1)) 1 1 "$form")" -eq 1 ] || fail "the frame starts before ($left, $top)"
[ "$(count_colour frame "$left" "$bottom" 1 1 "$form")" -eq 0 ] || fail "no frame corner at ($left, $bottom)"
[ "$(count_colour frame $((left - 1)) $((bottom + 1)) 1 1 "$form")" -eq 1 ] || fail "the frame reaches below ($left, $bottom)"

tendered_x=$(scaled 416) tendered_y=$(scaled 448)
yellow_before=$(count_colour frame "$tendered_x" "$tendered_y" 80 "$(scaled 19)" ffff00)

# Serve where it now stands: on an empty tender it opens the notice box,
# which Enter closes.
serve_x=$(( ($(scaled 136) + $(scaled 211)) / 2 )) serve_y=$(( ($(scaled 400) + $(scaled 425)) / 2 ))
click_at "$serve_x" "$serve_y"
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^cashreg$' | head -n1) ||
    fail "Serve at ($serve_x, $serve_y) opened no notice box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^cashreg$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^cashreg$' >/dev/null && fail "Enter did not close the notice box"

# Type 7.5 with real key presses.
xdotool windowfocus --sync "$window"
xdotool key --delay 50 7 period 5
for _ in $(seq 50); do
    screenshot typed
    yellow=$(count_colour typed "$tendered_x" "$tendered_y" 80 "$(scaled 19)" ffff00)
    [ "$yellow" -gt "$yellow_before" ] && break
    sleep 0.1
done
[ "$yellow" -gt "$yellow_before" ] || fail "the typed amount is not shown ($yellow yellow pixels, $yellow_before before)"
echo "real window scaling test passed at $dpi dpi (H = $H)"
