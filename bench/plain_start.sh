# Sourced by the start-up benchmarks: the real-window tests' display session
# (a private folder, a private Xvfb and their clean-up) and what a plain
# start on a fresh display meets: no session bus, no desktop settings, no
# Qt platform or font settings of the test suite's, US English.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/realwindow/xvfb_session.sh"
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_FONT_DPI
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
