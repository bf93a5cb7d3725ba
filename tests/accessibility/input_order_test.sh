#!/usr/bin/env bash
# Keys and clicks reach the register in the order they were made while an
# accessibility listener hears the keys: the Orca screen reader, or a
# listener that takes 0.1 s or 1 s over each key. Input is sent through
# XTEST from one client with no pauses but those asked for; what the
# register did is read over AT-SPI (input_order_client.py). Whatever the
# listener's delay, "100" typed and Serve clicked right after shows the
# change of $97.50 on one Chunder Burger, and a digit typed the moment an
# accessible Clear returns stays typed. The register says at most one line
# on standard error however slow the listener is.
# Usage: input_order_test.sh PROGRAM XTEST_INPUT orca|slow:SECONDS
set -euo pipefail
source "$(dirname "$0")/private_session.sh"
program=$1
xtest=$2
listener=$3
here=$(dirname "$0")
source "$here/../realwindow/xvfb_session.sh"
source "$here/orca_session.sh"

listener_pid=""
trap '[ -n "$listener_pid" ] && kill "$listener_pid" 2>/dev/null; stop_helpers' EXIT

client() { /usr/bin/python3 "$here/input_order_client.py" "$register_pid" "$xtest" "$@"; }

# The register on the display with the keyboard's focus; under Orca, once
# Orca has said where the focus is.
start_focused_register() {
    if [ "$listener" = orca ]; then
        start_register "$program"
        xdotool windowfocus --sync "$window"
        wait_heard "Add Chunder Burger push button." "$(times_heard "Add Chunder Burger push button.")"
    else
        start_register "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
        xdotool windowfocus --sync "$window"
        # The listener hears the register's keys: a Shift press that types
        # nothing reaches it.
        local before
        before=$(grep -c "^heard press" "$workdir/listener.log" || true)
        "$xtest" key:Shift_L
        poll 30 eval '[ "$(grep -c "^heard press" "$workdir/listener.log" || true)" -gt "$before" ]' ||
            fail "the slow listener never heard the register's keys: $(tail -n 3 "$workdir/listener.log")"
    fi
}

# At most one line on standard error from the register's run.
at_most_one_line() {
    local lines
    lines=$(grep -c "" "$workdir/register.log" || true)
    [ "$lines" -le 1 ] || fail "$lines lines on standard error with the $listener listener: $(head -n 3 "$workdir/register.log")"
}

start_display 120
case $listener in
orca)
    start_speech_server
    start_orca
    ;;
slow:*)
    /usr/bin/python3 "$here/slow_key_listener.py" "${listener#slow:}" >"$workdir/listener.log" 2>&1 &
    listener_pid=$!
    poll 30 grep -q '^listening' "$workdir/listener.log" || fail "the slow listener did not register"
    ;;
*) fail "no such listener: $listener" ;;
esac

start_focused_register
client race 0 10 20 40 || fail "the keys and the click did not arrive in order"
expect_register_exit "Exit was pressed"
at_most_one_line

start_focused_register
client clear_then_digit || fail "an accessible Clear and a digit did not arrive in order"
expect_register_exit "Exit was pressed"
at_most_one_line
# Orca is ended, and waited for, so that nothing of it is left writing into
# the session's folders: a terminate signal first, as a desktop ends it;
# one busy with what it was told lately may not get to it in time.
if [ "$listener" = orca ]; then
    orca_child=$(pgrep -P "$orca_pid" || true)
    if [ -n "$orca_child" ]; then
        kill -TERM "$orca_child" 2>/dev/null || true
        poll 10 eval '! kill -0 "$orca_child" 2>/dev/null' || kill -KILL "$orca_child" 2>/dev/null || true
    fi
    poll 10 eval '! kill -0 "$orca_pid" 2>/dev/null' || fail "Orca did not end"
    orca_pid=""
fi
echo "input order test with the $listener listener passed"
