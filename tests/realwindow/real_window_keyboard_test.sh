#!/usr/bin/env bash
# Real key events under a keyboard layout and its locale: whatever key types
# the regional decimal separator, on the numeric keypad with Num Lock on or
# on the main row, presses the point key, and the full stop still does; a
# comma types nothing where the full stop is the separator. Ctrl with any of
# these keys types nothing, though X makes control characters of Ctrl with 2
# to 8 only; Alt with a digit types it. What the keys type is compared with
# what the buttons on the screen type.
# Usage: real_window_keyboard_test.sh PROGRAM LAYOUT (de or us)
program=$1
layout=$2
source "$(dirname "$0")/xvfb_session.sh"

case $layout in
de) locale=de_DE.UTF-8 ;;
us) locale=en_US.UTF-8 ;;
*) fail "no such layout: $layout" ;;
esac

start_display 120
# The display keeps its keyboard map, as it runs without resets.
setxkbmap -layout "$layout"
[ "$(setxkbmap -query | awk '$1 == "layout:" {print $2}')" = "$layout" ] ||
    fail "the display did not take the $layout layout"
start_register "$program" LANG="$locale" LC_ALL="$locale"

# Centres of the buttons on the screen.
declare -A button=(
    [one]="52 476" [two]="84 476" [three]="116 476" [five]="84 444" [seven]="52 412"
    [zero]="116 508" [point]="84 508" [wipe]="173 444"
)

# The tendered amount as the screen shows it: a fingerprint of its pixels.
tendered() {
    local ox oy
    read -r ox oy < <(window_origin)
    import -window root -crop "160x24+$((ox + 416))+$((oy + 446))" -depth 8 rgb:- | md5sum
}

tendered_is() { [ "$(tendered)" = "$1" ]; }
tendered_is_not() { [ "$(tendered)" != "$1" ]; }

# Waits until the tendered amount shows what it showed when fingerprinted.
await_tendered() { poll 10 tendered_is "$1" || fail "$2"; }

press() {
    local x y
    read -r x y <<<"${button[$1]}"
    click_at "$x" "$y"
}

empty=$(tendered)

# What the named buttons type on the screen, one after another: each click
# adds a character, so each is awaited by the change it makes.
typed_by_buttons() {
    local name before
    press wipe
    await_tendered "$empty" "Clear left the tendered amount as it was"
    for name in "$@"; do
        before=$(tendered)
        press "$name"
        poll 10 tendered_is_not "$before" || fail "the $name button typed nothing"
    done
    tendered
}

# Checks that the keys, given as X key codes so that the layout decides
# what each types, type what the buttons do.
keys_type_as_buttons() {
    local what=$1 keys=$2 want
    shift 2
    want=$(typed_by_buttons "$@")
    press wipe
    await_tendered "$empty" "Clear left the tendered amount as it was"
    xdotool windowfocus --sync "$window"
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
    await_tendered "$want" "$what did not type what the buttons $* type"
}

# X key codes of the keys used: the main row's 1, 2, 3, 5, 7, comma and full
# stop (its digits 1 to 9 and 0 run from 10 to 19); the numeric keypad's 1,
# 2, 5, 0 and decimal key, and Num Lock.
main_1=10 main_2=11 main_3=12 main_5=14 main_7=16 main_comma=59 main_stop=60
pad_1=87 pad_2=88 pad_5=84 pad_0=90 pad_decimal=91 num_lock=77

xdotool windowfocus --sync "$window"
xdotool key $num_lock
case $layout in
de)
    # The keypad's decimal key types a comma with Num Lock on.
    keys_type_as_buttons "the keypad's 12,50" "$pad_1 $pad_2 $pad_decimal $pad_5 $pad_0" \
        one two point five zero
    keys_type_as_buttons "the main row's 1,2.3" "$main_1 $main_comma $main_2 $main_stop $main_3" \
        one point two point three
    ;;
us)
    keys_type_as_buttons "the keypad's 1.5" "$pad_1 $pad_decimal $pad_5" one point five
    keys_type_as_buttons "the main row's 1,5." "$main_1 $main_comma $main_5 $main_stop" one five point
    ;;
esac

with_ctrl=""
for key in $(seq 10 19) $main_stop $main_comma $pad_1 $pad_decimal; do with_ctrl+=" ctrl+$key"; done
# After a 7, so that a key that cleared the amount would show.
keys_type_as_buttons "7, Ctrl with the digits, the full stop, the comma and the keypad's keys, then Alt+7 and 7" \
    "$main_7 $with_ctrl alt+$main_7 $main_7" seven seven seven

press wipe
click_at 173 508
expect_register_exit "Exit was clicked"
echo "real window keyboard test $layout passed"
