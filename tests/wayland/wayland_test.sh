#!/usr/bin/env bash
# The register running natively on a Wayland compositor (weston, headless),
# read and driven through AT-SPI, its protocol traffic held to what a shell
# needs; or the compositor ending under it.
# Usage: wayland_test.sh PROGRAM APP_ID CASE SCALE
#   CASE session, boxes: see wayland_client.py; the client ends with Exit
#   CASE compositor_killed, compositor_ended: weston is killed (SIGKILL) or
#   told to end (SIGTERM) under the running register
#   CASE setting_later: started with the accessibility setting off, which is
#   switched on, off and on again: see setting_client.py
#   CASE protocol_error: the compositor ends the connection for a protocol
#   error (the library given, preloaded, makes one once told): exit code 0
#   and one line that says so, not Qt's
# Usage: wayland_test.sh PROGRAM APP_ID CASE SCALE [PROTOCOL_ERROR_LIBRARY]
set -euo pipefail
if [ -z "${CASHREG_WAYLAND_SESSION:-}" ]; then
    # A private session bus, on which the accessibility bus is started on
    # demand. The bus and what it starts keep their sockets in a runtime
    # folder of their own: without one the accessibility bus would sit in the
    # home folder, where every other session's would replace it.
    bus_runtime=$(mktemp -d)
    set +e
    XDG_RUNTIME_DIR="$bus_runtime" CASHREG_WAYLAND_SESSION=1 dbus-run-session -- bash "$0" "$@"
    rc=$?
    rm -rf "$bus_runtime"
    exit "$rc"
fi
program=$(realpath "$1")
app_id=$2
case=$3
scale=$4
protocol_error=${5:-}
here=$(dirname "$(realpath "$0")")
source "$here/weston_session.sh"

start_compositor "$scale"
# A crash would leave its core in the folder the program runs in.
mkdir "$workdir/run"
cd "$workdir/run"
ulimit -c unlimited 2>/dev/null || true
if [ "$case" = setting_later ]; then
    # Started while the desktop's accessibility setting is off.
    for name in IsEnabled ScreenReaderEnabled; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$name" "<false>" >/dev/null
    done
    start_register "$program" setting
elif [ "$case" = protocol_error ]; then
    register_env=(LD_PRELOAD="$(realpath "$protocol_error")" WAYLAND_PROTOCOL_ERROR_AFTER="$workdir/break")
    start_register "$program"
else
    start_register "$program"
fi
poll 30 window_drawn || fail "the register did not draw its window (no buffer committed to its surface)"

if [[ "$case" = compositor_* ]]; then
    case $case in
    compositor_killed) kill -KILL "$server_pid" ;;
    compositor_ended) kill -TERM "$server_pid" ;;
    *) fail "no case '$case'" ;;
    esac
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
    expect_register_exit "the compositor went away"
elif [ "$case" = protocol_error ]; then
    touch "$workdir/break"
    # The next events the register takes meet the error: a press through
    # its accessible action repaints the window, and the compositor answers.
    /usr/bin/python3 - "$register_pid" "$here/../accessibility" <<'PY' || true
import sys
sys.path.insert(0, sys.argv[2])
import pyatspi
from atspi_nodes import application, descendants, press_node, wait_for
app = wait_for("the register on the accessibility bus", lambda: application(int(sys.argv[1])), timeout=30)
for node in descendants(app):
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Add Chunder Burger":
        press_node(node)
        break
PY
    expect_register_exit "the compositor ended the connection for a protocol error"
    said=$(grep -v '^\[' "$workdir/protocol.log" || true)
    grep -q "The Wayland connection experienced a fatal error" <<<"$said" && fail "Qt's own line came: $said"
    [ "$(grep -c "^cashreg: the Wayland compositor broke off the connection (Protocol error)$" <<<"$said")" -eq 1 ] ||
        fail "not one line that says the compositor broke off the connection: $said"
elif [ "$case" = setting_later ]; then
    /usr/bin/python3 "$here/setting_client.py" "$register_pid" || fail "the AT-SPI client failed"
    expect_register_exit "Exit was pressed"
else
    # The title the program file's name gives it, which both boxes carry.
    title=$(basename "$program")
    title=${title%%.*}
    title="${title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${title:1}")"
    # Debian's own interpreter, which the python3-pyatspi package installs into.
    /usr/bin/python3 "$here/wayland_client.py" "$case" "$register_pid" "$title" "$workdir/protocol.log" \
        "$app_id" "$scale" || fail "the AT-SPI client failed"
    expect_register_exit "Exit was pressed"
fi
cores=$(find "$workdir/run" -name 'core*')
[ -z "$cores" ] || fail "the program left a core: $cores"
echo "wayland $case test at scale $scale passed"
