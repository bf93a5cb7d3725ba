#!/usr/bin/env bash
# The end of the desktop session: the display goes away under the running
# register, which ends at once with exit code 0.
program=$1
source "$(dirname "$0")/xvfb_session.sh"

start_display 120
start_register "$program"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
for _ in $(seq 100); do kill -0 "$register_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$register_pid" 2>/dev/null && fail "the register kept running without its display"
set +e
wait "$register_pid"
rc=$?
set -e
register_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc when its display went away"
echo "session end test passed"
