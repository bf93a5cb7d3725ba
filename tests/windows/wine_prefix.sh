#!/bin/sh
# The Wine prefix the Windows tests of one test run share.
#   wine_prefix.sh start DIR   makes DIR/run and starts its wine server
#   wine_prefix.sh stop DIR    stops that server and removes DIR/run
# A new prefix takes Wine a while to make, so one is made once, as
# DIR/template, and each run gets its own copy of it: the files linked,
# the registry files (*.reg) copied, since Wine rewrites those in place and
# a link would carry one run's changes into the template and every later run.
# The server is kept running (wineserver -p) so that each test's program
# starts without bringing a new server up (a second instead of several).
set -eu
action=$1
dir=$2
wine64=${WINE64:-/usr/lib/wine/wine64}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}
export WINEDEBUG=-all
# No Mono or Gecko set-up when the prefix is made: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

template=$dir/template
run=$dir/run
stamp=$template/.cashreg-wine-version

case $action in
start)
    version=$("$wine64" --version)
    if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$version" ]; then
        rm -rf "$template"
        mkdir -p "$dir"
        WINEPREFIX=$template "$wine64" wineboot --init
        WINEPREFIX=$template "$wineserver" --wait
        echo "$version" >"$stamp"
    fi
    if [ -d "$run" ]; then WINEPREFIX=$run "$wineserver" --kill 2>/dev/null || true; fi
    rm -rf "$run"
    cp -a --link "$template" "$run"
    for file in "$template"/*.reg; do
        rm -f "$run/${file##*/}"
        cp -p "$file" "$run/${file##*/}"
    done
    # It would keep test runs that ctest lets go of waiting on its output;
    # and it ends by itself two minutes after its last program, should the
    # stop step never come.
    WINEPREFIX=$run "$wineserver" --persistent=120 </dev/null >/dev/null 2>&1
    # The first program of a session starts Wine's own background programs
    # (services, the desktop), which inherit its output; were that a test's,
    # the test would not end before they do. So they are started here, with
    # nothing to hold on to.
    WINEPREFIX=$run "$wine64" wineboot </dev/null >/dev/null 2>&1
    ;;
stop)
    if [ -d "$run" ]; then
        WINEPREFIX=$run "$wineserver" --kill 2>/dev/null || true
        rm -rf "$run"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
