#!/usr/bin/env bash
# The register worked from the keyboard with the Orca screen reader
# listening, as a blind clerk would: Orca must say the focused button, the
# new count, cost and total after each plus or minus, the amount tendered
# after each keypad key and Clear, the change after Serve, and a box's text
# once. The speech goes to a speech server of our own whose only voice is
# silent; what Orca spoke is read from its debug file once it has ended.
# Usage: orca_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/private_session.sh"
program=$1
source "$(dirname "$0")/../realwindow/xvfb_session.sh"

source "$(dirname "$0")/orca_session.sh"
source "$(dirname "$0")/../support/menu_table.sh"
start_speech_server

# The first two rows of the menu, which the presses below go through, and
# what Orca says after a press on the first: its count, cost and the total.
first=${menu_names[0]} second=${menu_names[1]}
first_line() { echo "notification $first $1, \$$2, order total \$$2."; }
one=${menu_prices[0]}
two=$(printf '%d.%02d' $((2 * 10#${one/./} / 100)) $((2 * 10#${one/./} % 100)))
change=$(printf '%d.%02d' $(((1050 - 10#${one/./}) / 100)) $(((1050 - 10#${one/./}) % 100)))

# Presses Serve, waits until Orca has read out the box that it opens, and
# closes the box with Enter, which brings the focus back to Serve.
open_and_close_box() {
    local text=$1 before
    before=$(times_heard "$text" within)
    xdotool key Return
    wait_heard "$text" "$before" within
    before=$(times_heard "Serve push button.")
    xdotool key Return
    wait_heard "Serve push button." "$before"
}

start_display 120
start_orca

start_register "$program"
xdotool windowfocus --sync "$window"
wait_heard "Add $first push button." 0

# Tab moves the focus, and Orca says where it went.
press "Add $second push button." Tab
press "Add $first push button." shift+Tab
# Each press says the item's count and cost and the order total.
press "$(first_line 1 "$one")" Return
press "$(first_line 2 "$two")" Return
press "Remove $first push button." Tab Tab Tab Tab Tab
press "$(first_line 1 "$one")" Return
# A minus press on an empty line says that nothing is left there.
press "Remove $second push button." Tab
press "notification $second 0, \$0.00, order total \$$one." Return
# The digits type into the amount tendered wherever the focus is.
press "notification \$1 tendered." 1
press "notification \$10 tendered." 0
press "notification \$10. tendered." period
press "notification \$10.5 tendered." 5
# Serve is the last button in focus order, before the first.
press "Serve push button." Left Left Left Left Left Left Left
press "notification Change \$$change." Return
press "Clear push button." shift+Tab
press "notification Nothing tendered." Return
press "Serve push button." Tab

# The notice box: Orca says its text once, and the focus back on Serve
# once it is closed.
notice="Please enter some funds!"
open_and_close_box "$notice"

# The error box likewise.
press "notification \$5 tendered." 5
press "notification \$5. tendered." period
press "notification \$5.. tendered." period
error="'5..' is not a valid floating point value."
open_and_close_box "$error"

# Orca writes its debug file as it ends; it ends on its own on a terminate
# signal, after saying goodbye.
orca_child=$(pgrep -P "$orca_pid" || true)
[ -n "$orca_child" ] || fail "Orca had already ended"
kill -TERM "$orca_child"
for _ in $(seq 300); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$orca_pid" 2>/dev/null && fail "Orca did not end on a terminate signal"
orca_pid=""

# What Orca's own record says it spoke.
spoken=$workdir/spoken
sed -n "s/.* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$workdir/orca.debug" >"$spoken"
[ -s "$spoken" ] || fail "Orca's debug file records no speech"
if grep -q "bad content sent to speak" "$workdir/orca.debug"; then
    fail "Orca was sent something it cannot speak: $(grep -m1 "bad content" "$workdir/orca.debug")"
fi
# The announcements, in the order of the presses.
expected="$(first_line 1 "$one")
$(first_line 2 "$two")
$(first_line 1 "$one")
notification $second 0, \$0.00, order total \$$one.
notification \$1 tendered.
notification \$10 tendered.
notification \$10. tendered.
notification \$10.5 tendered.
notification Change \$$change.
notification Nothing tendered.
notification \$5 tendered.
notification \$5. tendered.
notification \$5.. tendered."
got=$(grep '^notification ' "$spoken" || true)
[ "$got" = "$expected" ] || fail "Orca announced:
$got
expected:
$expected"
# Each box's text is said once, within what Orca says of the box.
for text in "$notice" "$error"; do
    count=$(grep -cF -- "$text" "$spoken" || true)
    [ "$count" -eq 1 ] || fail "Orca said '$text' $count times: $(grep -F -- "$text" "$spoken" | tr '\n' '|')"
done

xdotool windowfocus --sync "$window"
xdotool key --delay 50 shift+Tab shift+Tab shift+Tab Return
expect_register_exit "Exit was pressed"
echo "Orca test passed"
