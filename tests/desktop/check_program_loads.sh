#!/usr/bin/env bash
# Checks that an installed program loads the register's library, and Qt with
# it, from the tree it is installed in: its run path is relative to itself,
# and started with a platform plug-in that does not exist it gets as far as
# Qt's platform start, which says so in one line.
# Usage: check_program_loads.sh PROGRAM
set -euo pipefail
program=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
[ -n "$runpath" ] || fail "$program has no run path to find the register's library by"
tr ':' '\n' <<<"$runpath" | grep -qv '^\$ORIGIN' && fail "$program searches outside its own tree: $runpath"
set +e
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=nosuch "$program" 2>&1 >/dev/null)
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "$program ended with exit code $rc, not 1: $err"
grep -qF 'there is no Qt platform plug-in "nosuch"' <<<"$err" || fail "$program did not get to Qt's platform start: $err"
