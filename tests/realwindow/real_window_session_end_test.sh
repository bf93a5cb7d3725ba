#!/usr/bin/env bash
# The end of the desktop session: the display goes away under the running
# register, which ends at once with exit code 0.
program=$1
source "$(dirname "$0")/xvfb_session.sh"

start_display 120
start_register "$program"
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=""
expect_register_exit "its display went away"
echo "session end test passed"
