#!/usr/bin/env bash
# The program itself on a real X display, clicked with real X events: the
# window comes up navy with its headings and its icon, a plus click changes
# a count, and Exit ends the program with exit code 0.
program=$1
source "$(dirname "$0")/xvfb_session.sh"

start_display 120
start_register "$program"

screenshot before
yellow=$(count_colour before 128 24 307 30 ffff00)
[ "$yellow" -gt 100 ] || fail "the heading shows $yellow yellow pixels"
navy=$(count_colour before 0 0 583 604 000080)
[ "$navy" -gt 200000 ] || fail "only $navy navy pixels in the window"

# The window manager's icon, the embedded 32 by 32 one, follows the window.
for _ in $(seq 50); do
    icon=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -n2)
    [[ $icon == *"Icon (32 x 32)"* ]] && break
    sleep 0.1
done
[[ $icon == *"Icon (32 x 32)"* ]] || fail "the window has no 32 x 32 icon: $icon"

# The burger count label, before and after a click on its plus button.
white_before=$(count_colour before 80 128 20 19 ffffff)
click_at 52 140
click_at 52 140
for _ in $(seq 50); do
    screenshot after
    white_after=$(count_colour after 80 128 20 19 ffffff)
    [ "$white_after" != "$white_before" ] && break
    sleep 0.1
done
[ "$white_after" != "$white_before" ] || fail "the burger count did not change on screen"
red=$(count_colour after 416 392 60 19 ff0000)
[ "$red" -gt 20 ] || fail "the order total is not drawn in red"

# Real key presses: Alt+digit and the numeric keypad type, other characters
# do not.
tendered_before=$(count_colour after 416 448 80 19 ffff00)
xdotool windowfocus --sync "$window"
xdotool key --delay 30 alt+7 KP_3 plus e KP_Decimal
for _ in $(seq 50); do
    screenshot typed
    tendered_after=$(count_colour typed 416 448 80 19 ffff00)
    [ "$tendered_after" -gt "$tendered_before" ] && break
    sleep 0.1
done
[ "$tendered_after" -gt "$tendered_before" ] || fail "the typed keys did not reach the tendered amount"

click_at 173 508
expect_register_exit "Exit was clicked"
echo "real window test passed"
