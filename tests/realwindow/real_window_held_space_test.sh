#!/usr/bin/env bash
# Space held down on a real X display whose server repeats held keys: each
# hold presses the focused button once, when the key is released, on a plus
# button and on a keypad button alike; a held Enter still repeats.
program=$1
source "$(dirname "$0")/xvfb_session.sh"

# Repeats start 200 ms into a hold and come about 30 a second.
start_display 120 r -ardelay 200 -arinterval 33
start_register "$program"
xdotool windowfocus --sync "$window"

# Where each button is clicked and where its effect shows: the plus of the
# burger row and its count; seven and the tendered amount.
declare -A button_at=([a]="52 140" [seven]="52 412" [new]="173 476")
declare -A shown_in=([a]="80 128 30 19" [seven]="424 448 120 19")

# A fingerprint of what a region of a screenshot shows.
region() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5 ox oy
    read -r ox oy < <(window_origin)
    convert "$workdir/$shot.png" -crop "${w}x${h}+$((ox + x))+$((oy + y))" -depth 8 rgb:- | md5sum | cut -c1-32
}

# Waits until the region of a button shows what it showed at a count.
wait_for() {
    local name=$1 expected=$2 why=$3
    for _ in $(seq 100); do
        screenshot now
        [ "$(region now ${shown_in[$name]})" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$why"
}

click() { click_at ${button_at[$1]}; }

# What each count looks like, from plain mouse clicks.
declare -A look count
screenshot start
for name in a seven; do
    look[$name,0]=$(region start ${shown_in[$name]})
    count[$name]=0
done
for n in $(seq 9); do
    for name in a seven; do
        click "$name"
        for _ in $(seq 100); do
            screenshot now
            look[$name,$n]=$(region now ${shown_in[$name]})
            [ "${look[$name,$n]}" != "${look[$name,$((n - 1))]}" ] && break
            sleep 0.1
        done
        [ "${look[$name,$n]}" != "${look[$name,$((n - 1))]}" ] || fail "click $n on $name showed nothing"
    done
done
click new
for name in a seven; do wait_for "$name" "${look[$name,0]}" "New Order did not clear $name's count"; done

# Clicks a button with the mouse, which gives it the focus, and waits until
# the click shows.
click_and_wait() {
    local name=$1
    click "$name"
    count[$name]=$((count[$name] + 1))
    wait_for "$name" "${look[$name,${count[$name]}]}" "the click on $name did not show"
}

for round in 1 2; do
    for name in a seven; do
        other=$([ "$name" = a ] && echo seven || echo a)
        click_and_wait "$name"
        xdotool keydown space
        sleep 1.3
        screenshot held
        xdotool keyup space
        [ "$(region held ${shown_in[$name]})" = "${look[$name,${count[$name]}]}" ] ||
            fail "holding Space on $name pressed it before the key was released (hold $round)"
        # A click on the other button comes after the release; once it shows,
        # the release has been handled.
        click_and_wait "$other"
        count[$name]=$((count[$name] + 1))
        screenshot after
        [ "$(region after ${shown_in[$name]})" = "${look[$name,${count[$name]}]}" ] ||
            fail "holding Space on $name did not press it exactly once (hold $round)"
    done
done

# The server really repeats held keys here: a held Enter presses a many times.
click_and_wait a
xdotool keydown Return
sleep 0.6
xdotool keyup Return
click_and_wait seven
screenshot enter
shown=$(region enter ${shown_in[a]})
[ "$shown" != "${look[a,$((count[a] + 1))]}" ] && [ "$shown" != "${look[a,$((count[a] + 2))]}" ] ||
    fail "a held Enter did not repeat"
echo "held Space test passed"
