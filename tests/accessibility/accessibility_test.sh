#!/usr/bin/env bash
# The register on a real X display with the desktop's accessibility bus, read
# and driven by an AT-SPI client as a screen reader would, one named case on
# a freshly started register. Without a case, runs every case in turn, each
# on its own register, and names the ones that failed.
# Usage: accessibility_test.sh PROGRAM [CASE]
set -euo pipefail
here=$(dirname "$0")
# Debian's own interpreter, which the python3-pyatspi package installs into.
client() { /usr/bin/python3 "$here/atspi_client.py" "$@"; }

if [ $# -lt 2 ]; then
    failed=()
    for case in $(client --list); do
        bash "$0" "$1" "$case" || failed+=("$case")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "FAIL: ${failed[*]}" >&2
        exit 1
    fi
    echo "every accessibility case passed"
    exit 0
fi

if [ -z "${CASHREG_A11Y_SESSION:-}" ]; then
    # A private session bus, on which the accessibility bus is started on
    # demand. The bus and what it starts keep their sockets in a runtime
    # folder of their own: without one the accessibility bus would sit in the
    # home folder, where every other session's would replace it.
    bus_runtime=$(mktemp -d)
    trap 'rm -rf "$bus_runtime"' EXIT
    XDG_RUNTIME_DIR="$bus_runtime" CASHREG_A11Y_SESSION=1 dbus-run-session -- bash "$0" "$@"
    exit
fi
program=$1
case=$2
source "$here/../realwindow/xvfb_session.sh"

start_display 120
# The accessibility bridge serves clients only when told that one listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_register "$program"
# The title the program file's name gives it: "CASHREG.EXE" would give "Cashreg".
title=$(basename "$program")
title=${title%%.*}
title="${title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${title:1}")"
client "$register_pid" "$title" "$case"
expect_register_exit "Exit was pressed"
echo "accessibility case $case passed"
