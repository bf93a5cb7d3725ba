# The instructions of one start of a program under callgrind, on the display
# already set up: up to the first flush of painted contents to the window
# (QBackingStore::flush), and from exec until the program sits idle with its
# window painted and its deferred start-up work done (2 s after the window
# shows). Sourced after tests/realwindow/xvfb_session.sh.
#   startup_instructions PROGRAM   prints "FIRST_FLUSH UNTIL_IDLE"
startup_instructions() {
    local out="$workdir/callgrind.$RANDOM" pid first total=0 f
    valgrind --tool=callgrind --dump-before='QBackingStore::flush*' --callgrind-out-file="$out" "$1" \
        >/dev/null 2>&1 &
    pid=$!
    timeout 120 xdotool search --sync --onlyvisible --name 'Cash Register$' >/dev/null
    sleep 2
    callgrind_control -d "$pid" >/dev/null
    kill "$pid"
    wait "$pid" || true
    first=$(awk '$1 == "totals:" {print $2}' "$out.1")
    # Every dump up to the one asked for; the one written at exit is not
    # start-up.
    for f in "$out".*; do total=$((total + $(awk '$1 == "totals:" {print $2}' "$f"))); done
    echo "$first $total"
}
