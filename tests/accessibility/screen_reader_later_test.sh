#!/usr/bin/env bash
# The screen reader turned on after the register has started, as a blind
# clerk does when the register starts with the desktop session: the session
# runs its accessibility service from the start (which names the
# accessibility bus on the X root window), the register starts while the
# desktop's accessibility setting is off, then the setting is switched on and
# Orca started. Orca must find the register and say what a plus press did.
# The setting switched off (which ends Orca) and on again while it runs
# breaks nothing: the register goes on counting, and Orca started again hears
# it again.
# Usage: screen_reader_later_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/private_session.sh"
program=$1
here=$(dirname "$0")
source "$here/../realwindow/xvfb_session.sh"
source "$here/orca_session.sh"
source "$here/accessibility_switch.sh"
source "$here/../support/menu_table.sh"
# The first two rows of the menu, and the first one's price times three.
first=${menu_names[0]} second=${menu_names[1]}
one=${menu_prices[0]}
three=$(printf '%d.%02d' $((3 * 10#${one/./} / 100)) $((3 * 10#${one/./} % 100)))
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
start_speech_server
start_display 120

launcher_pid=""
stop_launcher() {
    [ -n "$launcher_pid" ] || return 0
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    launcher_pid=""
}
trap 'stop_launcher; stop_helpers' EXIT
# The desktop session starts the accessibility service at login, and it
# names its bus on the root window at once.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/launcher.log" 2>&1 &
launcher_pid=$!
poll 30 eval 'xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix:' ||
    fail "the accessibility service named no bus on the root window"

switch_accessibility false
start_register "$program"
switch_accessibility true
/usr/bin/python3 "$here/await_listed.py" "$register_pid" 30 >/dev/null ||
    fail "the register did not join the accessibility bus once the setting was on"
start_orca

# The focus moves and Orca says where it went; a plus press says the item's
# new count and cost and the order total.
xdotool windowfocus --sync "$window"
press "Add $second push button." Tab
press "Add $first push button." shift+Tab
press "notification $first 1, \$$one, order total \$$one." Return

# Switched off, the screen reader ends itself, and a press still counts.
before=$(times_heard "Screen reader off.")
switch_accessibility false
wait_heard "Screen reader off." "$before"
poll 30 eval '! kill -0 "$orca_pid" 2>/dev/null' || fail "Orca kept running once the setting was off"
orca_pid=""
xdotool key Return
# Switched on again with the screen reader started again, the register tells
# again from a moment that only Orca sees: the focus is moved away and back
# until Orca says it. On a busy machine the accessibility registry can still
# be waiting on the Orca that ended, and Qt holds each key for the
# registry's answer until its bus call gives up; the tries span that.
switch_accessibility true
start_orca
spoken=""
for _ in $(seq 20); do
    before=$(times_heard "Add $first push button.")
    xdotool key --delay 50 Tab shift+Tab
    if poll 3 eval '[ "$(times_heard "Add $first push button.")" -gt "$before" ]'; then
        spoken=yes
        break
    fi
done
[ -n "$spoken" ] || fail "Orca said nothing of the register once the setting was on again: $(heard | tail -n 5 | tr '\n' '|')"
press "notification $first 3, \$$three, order total \$$three." Return

press "Exit push button." shift+Tab shift+Tab shift+Tab shift+Tab
# Orca ends while the register it reads still runs, as at the end of
# orca_test.sh.
stop_orca
xdotool key Return
expect_register_exit "Exit was pressed"
stop_launcher
echo "screen reader later test passed"
