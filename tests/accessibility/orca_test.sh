#!/usr/bin/env bash
# The register worked from the keyboard with the Orca screen reader
# listening, as a blind clerk would: Orca must say the focused button, the
# new count, cost and total after each plus or minus, the amount tendered
# after each keypad key and Clear, the change after Serve, and a box's text
# once. The speech goes to a speech server of our own whose only voice is
# silent; what Orca spoke is read from its debug file once it has ended.
# Usage: orca_test.sh PROGRAM
set -euo pipefail
if [ -z "${CASHREG_ORCA_SESSION:-}" ]; then
    # Everything private: the session bus and the accessibility bus it starts
    # on demand put their sockets under the runtime folder, and nothing in
    # the user's own folders (a speech server set to start itself, Orca's
    # settings) is read.
    private=$(mktemp -d)
    trap 'rm -rf "$private"' EXIT
    mkdir -p "$private/home" "$private/runtime"
    chmod 700 "$private/runtime"
    CASHREG_ORCA_SESSION=1 HOME="$private/home" XDG_RUNTIME_DIR="$private/runtime" \
        XDG_CONFIG_HOME="$private/home/.config" XDG_DATA_HOME="$private/home/.local/share" \
        XDG_CACHE_HOME="$private/home/.cache" dbus-run-session -- bash "$0" "$@"
    exit
fi
program=$1
source "$(dirname "$0")/../realwindow/xvfb_session.sh"

orca_pid=""
speechd_pid=""
stop_helpers() {
    [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null || true
    [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null || true
    cleanup
}
trap stop_helpers EXIT

# A speech server with the silent voice only, on a socket of our own: Orca
# must neither find another one nor start one of its own.
speech=$workdir/speech
mkdir -p "$speech/config" "$speech/log"
cat >"$speech/config/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
# The silent voice still opens a sound device; this one plays nowhere.
echo "default_driver=null" >"$HOME/.libao"
socket=$speech/socket
speech-dispatcher -s -t 0 -l 5 -c unix_socket -S "$socket" -C "$speech/config" -L "$speech/log" \
    >"$speech/server.out" 2>&1 &
speechd_pid=$!
for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || fail "the speech server did not start"
export SPEECHD_ADDRESS=unix_socket:$socket

# Every text the speech server has received so far, one a line, with Orca's
# speech marks taken out.
heard() {
    sed -n 's/.*Queueing message |\(.*\)| with priority.*/\1/p' "$speech/log/speech-dispatcher.log" 2>/dev/null |
        sed 's/<[^>]*>//g'
}
# How many of those are the text, or with a third argument "within", hold it.
times_heard() {
    if [ "${2:-}" = within ]; then heard | grep -cF -- "$1" || true; else heard | grep -cxF -- "$1" || true; fi
}

# Waits until the speech server has received the text once more than before.
wait_heard() {
    local text=$1 before=$2 how=${3:-}
    for _ in $(seq 600); do
        [ "$(times_heard "$text" "$how")" -gt "$before" ] && return 0
        sleep 0.1
    done
    fail "Orca did not say '$text'; it said: $(heard | tail -n 5 | tr '\n' '|')"
}

# Presses keys on the register and waits until Orca has said the text.
press() {
    local text=$1 before
    shift
    before=$(times_heard "$text")
    xdotool key --delay 50 "$@"
    wait_heard "$text" "$before"
}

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
# Orca runs alone in a process namespace of its own: it looks for other
# instances of itself by name, and must not see, or stop, anybody else's.
unshare --pid --fork --mount-proc orca --replace -u "$workdir/orca-settings" --debug-file "$workdir/orca.debug" \
    >"$workdir/orca.out" 2>&1 &
orca_pid=$!
# Orca says so once it listens to the accessibility bus.
wait_heard "Screen reader on." 0

start_register "$program"
xdotool windowfocus --sync "$window"
wait_heard "Add Chunder Burger push button." 0

# Tab moves the focus, and Orca says where it went.
press "Add French Flies push button." Tab
press "Add Chunder Burger push button." shift+Tab
# Each press says the item's count and cost and the order total.
press "notification Chunder Burger 1, \$2.50, order total \$2.50." Return
press "notification Chunder Burger 2, \$5.00, order total \$5.00." Return
press "Remove Chunder Burger push button." Tab Tab Tab Tab Tab
press "notification Chunder Burger 1, \$2.50, order total \$2.50." Return
# A minus press on an empty line says that nothing is left there.
press "Remove French Flies push button." Tab
press "notification French Flies 0, \$0.00, order total \$2.50." Return
# The digits type into the amount tendered wherever the focus is.
press "notification \$1 tendered." 1
press "notification \$10 tendered." 0
press "notification \$10. tendered." period
press "notification \$10.5 tendered." 5
# Serve is the last button in focus order, before the first.
press "Serve push button." Left Left Left Left Left Left Left
press "notification Change \$8.00." Return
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
expected="notification Chunder Burger 1, \$2.50, order total \$2.50.
notification Chunder Burger 2, \$5.00, order total \$5.00.
notification Chunder Burger 1, \$2.50, order total \$2.50.
notification French Flies 0, \$0.00, order total \$2.50.
notification \$1 tendered.
notification \$10 tendered.
notification \$10. tendered.
notification \$10.5 tendered.
notification Change \$8.00.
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
