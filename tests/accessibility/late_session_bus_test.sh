#!/usr/bin/env bash
# A session bus that is stopped when the register starts (it accepts
# connections and answers nothing) and answers 1.2 s after the register
# first reached it: the register starts without waiting for it, says so in
# one line, and joins the accessibility bus once the session bus answers,
# within the run; an AT-SPI client then finds it and presses a button.
# Usage: late_session_bus_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../realwindow/xvfb_session.sh"

# A session bus of the test's own, whose accessibility service keeps its
# socket in a runtime folder of its own.
bus="$workdir/bus"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --address="unix:path=$bus" --print-address=1 >"$workdir/bus.address" \
    2>"$workdir/bus.log" &
bus_pid=$!
trap 'kill -CONT "$bus_pid" 2>/dev/null; kill "$bus_pid" 2>/dev/null; cleanup' EXIT
poll 10 test -s "$workdir/bus.address" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
# The accessibility service runs before the bus stops, as in a session.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null ||
    fail "the accessibility service did not start"
start_display 120

# The sockets bound to the bus's path: its own and one for each connection
# the stopped bus has accepted but not taken.
backlog() { awk -v path="$bus" '$NF == path' /proc/net/unix | wc -l; }
kill -STOP "$bus_pid"
before=$(backlog)
launch_register "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
poll 30 eval '[ "$(backlog)" -gt "$before" ]' || fail "the register never reached the session bus"
sleep 1.2
kill -CONT "$bus_pid"
/usr/bin/python3 - "$register_pid" "$here" <<'PY' || fail "the register did not join the accessibility bus once the session bus answered"
import sys
sys.path.insert(0, sys.argv[2])
import pyatspi
from atspi_nodes import application, descendants, press_node, wait_for
app = wait_for("the register on the accessibility bus", lambda: application(int(sys.argv[1])), timeout=30)
nodes = list(descendants(app))
count = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.description == "Chunder Burger count"][0]
press_node([n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Add Chunder Burger"][0])
wait_for("the count to read 1", lambda: count.name == "1")
press_node([n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Exit"][0])
PY
expect_register_exit "Exit was pressed"
[ "$(grep -c "" "$workdir/register.log")" -eq 1 ] || fail "not one line on standard error: $(cat "$workdir/register.log")"
grep -q "session bus .* does not answer" "$workdir/register.log" || fail "no word of the silent bus"
echo "late session bus test passed"
