#!/usr/bin/env bash
# The register on a real X display with the desktop's accessibility bus, read
# and driven by an AT-SPI client as a screen reader would.
# Usage: accessibility_test.sh PROGRAM
set -euo pipefail
if [ -z "${CASHREG_A11Y_SESSION:-}" ]; then
    # A private session bus, on which the accessibility bus is started on demand.
    CASHREG_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
source "$(dirname "$0")/../realwindow/xvfb_session.sh"

start_display 120
# The accessibility bridge serves clients only when told that one listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_register "$program"
# The title the program file's name gives it: "CASHREG.EXE" would give "Cashreg".
title=$(basename "$program")
title=${title%%.*}
title="${title:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${title:1}")"
# Debian's own interpreter, which the python3-pyatspi package installs into.
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$register_pid" "$title"
expect_register_exit "Exit was pressed"
echo "accessibility test passed"
