# Shared by the tests that run a Windows program's window under Wine: a
# private Xvfb display with openbox, a private copy of the test run's Wine
# prefix with its own persistent wine server, the program started the way a
# Windows shell starts it, real X input through xdotool, and the tests' own
# Win32 helper (wintool.c) to read the program back from another process.
# Everything is ended and removed on every way out.
#
# Usage: source wine_session.sh; start_wine_session DPI;
#        start_program EXE [normal|max|min]; wintool COMMAND...
# The environment names WINE64, WINESERVER, WINTOOL (the helper's .exe) and
# CASHREG_WINE_TEMPLATE (the prefix the wine_prefix fixture made).

source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/openbox.sh"

: "${WINE64:?}" "${WINESERVER:?}" "${WINTOOL:?}" "${CASHREG_WINE_TEMPLATE:?}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_started=""
program_pid=""

# The program and every Wine process of the prefix go first, then the
# window manager, then the display; the folder, prefix included, last.
stop_wine() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    program_pid=""
    if [ -n "$wine_started" ]; then
        "$WINESERVER" --kill 2>/dev/null || true
        timeout 20 "$WINESERVER" --wait 2>/dev/null || true
    fi
    wine_started=""
}
trap 'stop_wine; stop_openbox; cleanup' EXIT

# Fails the test with the end of what the program and the helper said.
wine_fail() {
    echo "FAIL: $*" >&2
    for log in program wintool; do
        if [ -s "$workdir/$log.log" ]; then
            echo "--- $log:" >&2
            tail -n 20 "$workdir/$log.log" >&2
        fi
    done
    exit 1
}

# A copy of the template prefix: its files linked, its registry files
# copied, since the wine server rewrites those in place.
make_prefix() {
    export WINEPREFIX="$workdir/prefix"
    cp -a --link "$CASHREG_WINE_TEMPLATE" "$WINEPREFIX"
    local file
    for file in "$CASHREG_WINE_TEMPLATE"/*.reg; do
        rm -f "$WINEPREFIX/${file##*/}"
        cp -p "$file" "$WINEPREFIX/${file##*/}"
    done
}

# The logical pixels per inch Wine gives its programs: the desktop's
# setting and the display configuration's, which is what winecfg sets.
set_logpixels() {
    local dpi=$1 key
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        "$WINE64" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >>"$workdir/wine.log" 2>&1 ||
            wine_fail "could not set LogPixels in $key"
    done
}

# Every Wine program of the session runs under one locale, the user's
# (Wine sets the user's regional settings from LANG, anew whenever a program
# starts under another).
# Usage: start_wine_session DPI [LOCALE]
start_wine_session() {
    local dpi=$1
    export LANG=${2:-${LANG:-en_US.UTF-8}}
    unset LC_ALL LANGUAGE
    start_display "$dpi"
    start_openbox
    make_prefix
    "$WINESERVER" --persistent=120 </dev/null >/dev/null 2>&1
    wine_started=1
    # Wine's own background programs (services, the desktop) come up with
    # the first program; they are started here with nothing of a test's
    # output to hold on to.
    "$WINE64" wineboot </dev/null >/dev/null 2>&1
    set_logpixels "$dpi"
    local seen
    local rc=0
    seen=$(wintool dpi) || rc=$?
    if [ "$rc" -ne 0 ]; then
        # Say what Wine itself made of it: the test's own runs keep it quiet.
        WINEDEBUG=err+all,warn+server "$WINE64" "$WINTOOL" dpi </dev/null >>"$workdir/wintool.log" 2>&1 || true
        ls -la "/tmp/.wine-$(id -u)" >>"$workdir/wintool.log" 2>&1 || true
        wine_fail "the helper did not run (exit code $rc)"
    fi
    [ "$seen" = "$dpi" ] || wine_fail "Wine gives programs $seen pixels per inch, not $dpi"
}

# A file's path as Windows programs of the prefix see it.
winepath_of() { "$WINE64" winepath -w "$1" </dev/null 2>/dev/null; }

# The tests' helper; what it prints is its standard output, what it
# complains about goes to wintool.log.
wintool() {
    "$WINE64" "$WINTOOL" "$@" </dev/null 2>>"$workdir/wintool.log"
}

# Starts a program as the shell would, in the given show state, which the
# helper passes in the program's STARTUPINFO as a shortcut's "Run" setting
# does: "max" is SW_SHOWMAXIMIZED (3), "min" SW_SHOWMINNOACTIVE (7), a
# number that request itself. The exit code is the program's either way.
# Usage: start_program EXE [normal|max|min|NUMBER] [VARIABLE=VALUE...]
start_program() {
    local exe=$1 show=${2:-normal}
    shift $(($# > 1 ? 2 : 1))
    case $show in
    normal) env "$@" "$WINE64" "$exe" </dev/null >"$workdir/program.log" 2>&1 & ;;
    max) show=3 ;;
    min) show=7 ;;
    [0-9] | 1[0-9]) ;;
    *) wine_fail "no show state $show" ;;
    esac
    if [ "$show" != normal ]; then
        env "$@" "$WINE64" "$WINTOOL" run-shown "$show" "$(winepath_of "$exe")" </dev/null \
            >"$workdir/program.log" 2>&1 &
    fi
    program_pid=$!
}

# Waits until the program's top-level window TITLE is shown to Windows
# programs and mapped on X (or, with "iconic", is there minimised), and
# sets window to its X window.
# Usage: await_program_window TITLE [iconic]
await_program_window() {
    local title=$1 mapped=--onlyvisible
    [ "${2:-}" = iconic ] && mapped=""
    wintool wait-window "$title" 30000 >/dev/null || wine_fail "no window \"$title\" appeared"
    window=$(timeout 20 xdotool search --sync $mapped --name "^$title\$" | head -n1) ||
        wine_fail "X shows no window \"$title\""
}

# Waits for the program to end by itself after what the caller did, and
# checks its exit code: 0 unless another is given.
# Usage: expect_program_exit WHAT_WAS_DONE [EXIT_CODE]
expect_program_exit() {
    local after=$1 want=${2:-0} rc
    for _ in $(seq 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$program_pid" 2>/dev/null; then wine_fail "the program kept running after $after"; fi
    set +e
    wait "$program_pid"
    rc=$?
    set -e
    program_pid=""
    [ "$rc" -eq "$want" ] || wine_fail "the program ended with exit code $rc after $after, not $want"
}

# One field (name=value) of the line of `wintool texts TITLE` that matches
# a pattern: child_field TITLE PATTERN FIELD.
child_field() {
    wintool texts "$1" | grep -m1 -- "$2" | tr ' ' '\n' | sed -n "s/^$3=//p"
}

# Clicks the centre of a child window with the X pointer, by its rectangle
# in the window's client area as the helper reads it (FIELD rect=x,y,w,h).
click_child() {
    local title=$1 pattern=$2 rect x y w h
    rect=$(child_field "$title" "$pattern" rect)
    [ -n "$rect" ] || wine_fail "no child of \"$title\" matches \"$pattern\""
    IFS=, read -r x y w h <<<"$rect"
    click_at $((x + w / 2)) $((y + h / 2))
}
