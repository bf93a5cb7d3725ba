#!/usr/bin/env bash
# The register started under hostile conditions comes up or ends cleanly,
# and never hangs:
#   stalled_bus       a session bus that accepts connections but never answers
#   address_limit     an address space of about 100 MB
#   blocked_signals   SIGTERM, SIGINT and SIGHUP while start-up waits on that bus
#   box_signals       the same signals while the Serve notice box is open
#   broken_pipe       SIGPIPE, and standard error into a pipe nobody reads
#   no_display        no display, or no platform plug-in: one line, exit code 1
#   loader_signals    SIGTERM, SIGINT and SIGHUP while the loader is still
#                     loading Qt, before the register's code runs; and a Qt
#                     library that cannot be loaded: one line, exit code 1
#   no_thread         no thread can be started (the library given is
#                     preloaded): one line, exit code 1
#   closed_streams    standard input, output and error closed, and no
#                     XDG_RUNTIME_DIR, so that Qt has a warning to print
#   refused_display   a display that refuses the connection for want of
#                     authorisation: one line that says so, exit code 1
#   x_out_of_memory   the X connection out of memory in the middle of the
#                     run (the library given is preloaded): one line, exit
#                     code 1, not the display gone away with exit code 0
#   stalled_system_bus  a system bus that accepts connections but never
#                     answers: the window answers all the same
#   no_session_bus    no session bus at all, with dbus-launch there to start
#                     one: none is started, nothing is left behind
#   window_destroyed  the window destroyed by another client: one line, exit
#                     code 0
#   no_proc           no /proc: the program finds its library all the same;
#                     started from a descriptor, whose name leads nowhere
#                     without /proc, one line that says so, exit code 1
# Every start runs in a folder of its own with core files allowed, and no
# core file may appear.
# Usage: hostile_start_test.sh PROGRAM CASE [THREAD_REFUSAL_LIBRARY | X_MEMORY_FAILURE_LIBRARY]
program=$(realpath "$1")
case_name=$2
thread_refusal=${3:-}
x_memory_failure=${3:-}
source "$(dirname "$0")/xvfb_session.sh"

runtime="$workdir/runtime"
mkdir -m 700 "$runtime"
bus_pid=""
holder_pid=""
# A register that hangs does not take SIGTERM; it must not outlive the test.
trap '[ -n "$register_pid" ] && kill -KILL "$register_pid" 2>/dev/null
      if [ -n "$bus_pid" ]; then kill -CONT "$bus_pid"; kill "$bus_pid"; fi 2>/dev/null
      [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null
      cleanup' EXIT

# Where core files would go: "core" patterns without a pipe land in the
# current folder; a piped pattern hands them to another program, and then
# only the exit status tells an abort (134).
cores_in_folder=true
[[ $(cat /proc/sys/kernel/core_pattern) == \|* ]] && cores_in_folder=false

# Starts the register in the background in a fresh folder, with the given
# extra environment, no session bus unless given, and default signal
# dispositions (a shell starts background jobs with SIGINT ignored).
# --closed-stderr gives it a standard error nobody reads, --closed-streams
# no standard input, output or error at all.
#   launch [--closed-stderr | --closed-streams] [--vm-limit KB] [-u NAME | NAME=VALUE]...
launch() {
    local closed=0 vm=unlimited unset=() set=() runtime_dir=(XDG_RUNTIME_DIR="$runtime")
    while [ $# -gt 0 ]; do
        case $1 in
        --closed-stderr) closed=1 ;;
        --closed-streams) closed=all ;;
        --vm-limit) vm=$2; shift ;;
        -u)
            unset+=(-u "$2")
            [ "$2" = XDG_RUNTIME_DIR ] && runtime_dir=()
            shift
            ;;
        *) set+=("$1") ;;
        esac
        shift
    done
    rundir=$(mktemp -d "$workdir/run.XXXXXX")
    (
        cd "$rundir"
        ulimit -c unlimited
        ulimit -v "$vm"
        exec python3 - "$closed" env -u QT_QPA_PLATFORM -u QT_FONT_DPI -u DBUS_SESSION_BUS_ADDRESS \
            -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${unset[@]}" LANG=en_US.UTF-8 \
            LC_ALL=en_US.UTF-8 "${runtime_dir[@]}" "${set[@]}" "$program" <<'PY'
import os, shutil, signal, sys
for sig in (signal.SIGPIPE, signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
    signal.signal(sig, signal.SIG_DFL)
if sys.argv[1] == "1":
    # Standard error is a pipe whose reader has already gone.
    reader, writer = os.pipe()
    os.close(reader)
    os.dup2(writer, 2)
elif sys.argv[1] == "all":
    # The program is found before the descriptors go, so that nothing is
    # printed once they are closed.
    path = shutil.which(sys.argv[2])
    for fd in (0, 1, 2):
        os.close(fd)
    os.execv(path, sys.argv[2:])
os.execvp(sys.argv[2], sys.argv[2:])
PY
    ) >"$rundir/out" 2>"$rundir/err" &
    register_pid=$!
}

no_core_file() {
    if $cores_in_folder && compgen -G "$rundir/core*" >/dev/null; then fail "a core file appeared after $1"; fi
}

# A plus click on the burger row changes the count label on screen.
click_changes_burger_count() {
    local before after
    screenshot count.before
    before=$(count_colour count.before 80 128 20 19 ffffff)
    click_at 52 140
    for _ in $(seq 50); do
        screenshot count.after
        after=$(count_colour count.after 80 128 20 19 ffffff)
        [ "$after" != "$before" ] && return 0
        sleep 0.1
    done
    fail "the burger count did not change on screen after $1"
}

exit_button_ends_with_zero() {
    click_at 173 508
    expect_register_exit "Exit was clicked $1" 0
    no_core_file "Exit $1"
}

# A private session bus, stopped once it listens: connections are accepted
# by the kernel and never answered.
start_stalled_bus() {
    bus_path=$(mktemp -u "$workdir/bus.XXXXXX")
    # A fresh file, so that an earlier bus's address is never taken for this one's.
    # A session of its own: the kernel continues the stopped members of a
    # process group that is left without a parent in its session, and the
    # test's own group may be one.
    setsid dbus-daemon --session --nofork --address="unix:path=$bus_path" --print-address=1 \
        >"$bus_path.address" 2>"$bus_path.log" &
    bus_pid=$!
    for _ in $(seq 100); do [ -s "$bus_path.address" ] && break; sleep 0.1; done
    [ -s "$bus_path.address" ] || fail "the private session bus did not start"
    kill -STOP "$bus_pid"
    for _ in $(seq 100); do grep -q '^State:.*stopped' "/proc/$bus_pid/status" && return 0; sleep 0.05; done
    fail "the private session bus did not stop"
}

stop_stalled_bus() {
    kill -CONT "$bus_pid"
    kill "$bus_pid"
    wait "$bus_pid" 2>/dev/null || true
    bus_pid=""
}

# The sockets bound to the bus's path: its listening socket and one for each
# connection the stopped bus has accepted but not taken.
bus_backlog() { awk -v path="$bus_path" '$NF == path' /proc/net/unix | wc -l; }

# A library Qt needs, put first in the loader's search path as a FIFO: the
# loader's open of it waits for a writer, and then its read for data. The
# holder opens it for writing as soon as it has a reader (a non-blocking open
# succeeds only then), says so by creating the file given, and holds it open,
# so the loader waits in its read, until it is ended; then the loader reads
# an empty file.
start_fifo_holder() {
    local fifo=$1 ready=$2
    python3 - "$fifo" "$ready" <<'PY' &
import errno, os, signal, sys, time
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
deadline = time.monotonic() + 20
while True:
    try:
        fd = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
        break
    except OSError as e:
        if e.errno != errno.ENXIO or time.monotonic() > deadline:
            sys.exit(1)
        time.sleep(0.02)
open(sys.argv[2], "w").close()
time.sleep(60)
PY
    holder_pid=$!
}

# Ends the holder, which closes its end of the FIFO.
release_fifo() {
    kill "$holder_pid" 2>/dev/null || true
    wait "$holder_pid" 2>/dev/null || true
    holder_pid=""
}

# Waits until the program's loader has opened the FIFO.
await_loader_on_fifo() {
    local ready=$1
    for _ in $(seq 200); do
        [ -e "$ready" ] && return 0
        kill -0 "$holder_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "the loader never opened the FIFO in its search path ($(head -c 300 "$rundir/err"))"
}

# Whether the process catches each given signal (its SigCgt mask).
catches_signals() {
    local pid=$1 mask sig
    mask=$(awk '$1 == "SigCgt:" {print $2}' "/proc/$pid/status") || return 1
    for sig in "${@:2}"; do
        (((0x$mask >> ($(kill -l "$sig") - 1)) & 1)) || return 1
    done
}

case $case_name in
stalled_bus)
    start_display 120
    start_stalled_bus
    launch DBUS_SESSION_BUS_ADDRESS="unix:path=$bus_path" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    await_register_window "$(head -c 300 "$rundir/err")"
    grep -q "session bus .* does not answer" "$rundir/err" ||
        fail "no word of the silent bus on standard error: $(cat "$rundir/err")" \
            "(the bus: $(grep State "/proc/$bus_pid/status"), $(($(bus_backlog) - 1)) connections waiting)"
    [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "more than one line on standard error: $(cat "$rundir/err")"
    click_changes_burger_count "the bus was found silent"
    exit_button_ends_with_zero "with a silent bus"
    ;;
address_limit)
    start_display 120
    launch --vm-limit 100000
    await_register_window "$(head -c 300 "$rundir/err")"
    click_changes_burger_count "starting in 100 MB"
    exit_button_ends_with_zero "in 100 MB"
    ;;
blocked_signals)
    start_display 120
    for sig in TERM INT HUP; do
        start_stalled_bus
        backlog=$(bus_backlog)
        launch DBUS_SESSION_BUS_ADDRESS="unix:path=$bus_path" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
        # Start-up has reached the bus once the bus holds one more connection.
        for _ in $(seq 200); do [ "$(bus_backlog)" -gt "$backlog" ] && break; sleep 0.05; done
        [ "$(bus_backlog)" -gt "$backlog" ] || fail "the program never reached the session bus"
        kill -"$sig" "$register_pid"
        expect_register_exit "SIG$sig while start-up waited on the bus" 0
        no_core_file "SIG$sig while start-up waited on the bus"
        stop_stalled_bus
    done
    ;;
box_signals)
    start_display 120
    for sig in TERM INT HUP; do
        launch
        await_register_window "$(head -c 300 "$rundir/err")"
        click_at 173 412
        timeout 10 xdotool search --sync --onlyvisible --name '^cashreg$' >/dev/null ||
            fail "Serve opened no notice box"
        kill -"$sig" "$register_pid"
        expect_register_exit "SIG$sig while the notice box was open" 0
        no_core_file "SIG$sig while the notice box was open"
    done
    ;;
broken_pipe)
    start_display 120
    # Qt's plug-in report is written to standard error while the platform
    # starts; here nobody reads it.
    launch --closed-stderr QT_DEBUG_PLUGINS=1
    await_register_window "$(head -c 300 "$rundir/err")"
    kill -PIPE "$register_pid"
    click_changes_burger_count "SIGPIPE"
    # The end of the session: Qt's last words go into the closed pipe too.
    kill "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
    expect_register_exit "the display went away with standard error closed" 0
    no_core_file "the display went away"
    ;;
no_display)
    missing_socket="$workdir/no-such-wayland-socket"
    while IFS='|' read -r label settings expected; do
        # shellcheck disable=SC2086
        launch $settings
        expect_register_exit "starting with $label" 1
        no_core_file "starting with $label"
        [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "with $label, not one line: $(cat "$rundir/err")"
        grep -qF "$expected" "$rundir/err" || fail "with $label, the line does not say $expected: $(cat "$rundir/err")"
    done <<EOF_CASES
DISPLAY unset|-u DISPLAY|DISPLAY is not set
a display that does not exist|DISPLAY=:65519|the X display ":65519" cannot be reached
a Wayland socket that is not there|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$missing_socket|the Wayland display "$missing_socket" cannot be reached
a platform plug-in that does not exist|QT_QPA_PLATFORM=nosuch DISPLAY=:65519|there is no Qt platform plug-in "nosuch"
EOF_CASES
    ;;
loader_signals)
    libraries="$workdir/libraries"
    mkdir "$libraries"
    fifo="$libraries/libQt6Core.so.6"
    mkfifo "$fifo"
    for sig in TERM INT HUP -; do
        ready=$(mktemp -u "$workdir/ready.XXXXXX")
        start_fifo_holder "$fifo" "$ready"
        launch -u DISPLAY LD_LIBRARY_PATH="$libraries"
        await_loader_on_fifo "$ready"
        # The loader waits on the FIFO, so the program has not got past
        # loading its libraries: its handlers are in place already or never
        # were in time.
        late=""
        catches_signals "$register_pid" TERM INT HUP PIPE || late=" (its handlers were not in place yet)"
        if [ "$sig" = - ]; then
            release_fifo
            expect_register_exit "a Qt library could not be loaded$late" 1
            no_core_file "a Qt library could not be loaded"
            [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$rundir/err")"
            grep -q "^cashreg: the register cannot be loaded: .*libQt6Core\.so\.6" "$rundir/err" ||
                fail "the line does not say which library could not be loaded: $(cat "$rundir/err")"
        else
            kill -"$sig" "$register_pid"
            expect_register_exit "SIG$sig while the loader was loading Qt$late" 0
            no_core_file "SIG$sig while the loader was loading Qt"
            release_fifo
        fi
        [ -z "$late" ] || fail "the program's signal handlers were not in place while the loader was loading Qt"
    done
    ;;
no_thread)
    [ -f "$thread_refusal" ] || fail "no library to refuse threads given"
    start_display 120
    launch LD_PRELOAD="$(realpath "$thread_refusal")"
    expect_register_exit "starting where no thread can be started" 1
    no_core_file "starting where no thread can be started"
    [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$rundir/err")"
    grep -qF "cannot go on without a thread Qt needs" "$rundir/err" ||
        fail "the line does not say a thread is missing: $(cat "$rundir/err")"
    ;;
refused_display)
    # Cookie files whose one entry stands for any display: the display's
    # own, and one it does not know.
    cookie_file() {
        local name
        name=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
        echo "ffff 0000  0000  0012 $name 0010 $(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" |
            xauth -q -f "$1" nmerge - 2>/dev/null
    }
    cookie_file "$workdir/cookies"
    cookie_file "$workdir/wrong-cookies"
    export XAUTHORITY="$workdir/cookies"
    start_display 120 -auth "$workdir/cookies"
    while IFS='|' read -r label settings; do
        launch "$settings"
        expect_register_exit "starting with $label" 1
        no_core_file "starting with $label"
        [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "with $label, not one line: $(cat "$rundir/err")"
        grep -qF "the X display \"$DISPLAY\" refused the connection for want of authorisation" "$rundir/err" ||
            fail "with $label, the line does not say the display refused: $(cat "$rundir/err")"
    done <<EOF_CASES
a cookie the display does not know|XAUTHORITY=$workdir/wrong-cookies
no cookie at all|XAUTHORITY=$workdir/no-such-cookies
EOF_CASES
    # With the display's own cookie the register comes up.
    launch
    await_register_window "$(head -c 300 "$rundir/err")"
    exit_button_ends_with_zero "with the display's cookie"
    ;;
x_out_of_memory)
    [ -f "$x_memory_failure" ] || fail "no library to fail the X connection given"
    start_display 120
    failure_flag="$workdir/out-of-memory"
    launch LD_PRELOAD="$(realpath "$x_memory_failure")" X_MEMORY_FAILURE_AFTER="$failure_flag"
    await_register_window "$(head -c 300 "$rundir/err")"
    click_changes_burger_count "starting with the X connection's failure preloaded"
    touch "$failure_flag"
    # The next event the register takes meets the failed connection.
    click_at 52 140
    expect_register_exit "the X connection ran out of memory" 1
    no_core_file "the X connection ran out of memory"
    [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$rundir/err")"
    grep -qF "cannot go on: out of memory for the X connection" "$rundir/err" ||
        fail "the line does not say the memory ran out: $(cat "$rundir/err")"
    ;;
closed_streams)
    # The first file the program opened would take descriptor 2, and
    # whatever it printed to standard error would go there.
    start_display 120
    launch --closed-streams -u XDG_RUNTIME_DIR
    await_register_window "started with standard input, output and error closed"
    click_changes_burger_count "starting with standard input, output and error closed"
    exit_button_ends_with_zero "with standard input, output and error closed"
    ;;
stalled_system_bus)
    start_display 120
    start_stalled_bus
    backlog=$(bus_backlog)
    launch DBUS_SYSTEM_BUS_ADDRESS="unix:path=$bus_path"
    await_register_window "$(head -c 300 "$rundir/err")"
    # The register has reached for the bus once the bus holds one more
    # connection; the window answers while the bus stays silent.
    poll 10 eval '[ "$(bus_backlog)" -gt "$backlog" ]' || fail "the program never reached the system bus"
    click_changes_burger_count "the system bus was reached"
    exit_button_ends_with_zero "with a silent system bus"
    ;;
no_session_bus)
    command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is not installed"
    start_display 120
    launch
    await_register_window "$(head -c 300 "$rundir/err")"
    exit_button_ends_with_zero "with no session bus"
    # A bus libdbus starts for a program keeps the program's display.
    left=""
    for pid in $(pgrep -x dbus-daemon; pgrep -x dbus-launch); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && left+=" $pid"
    done
    if [ -n "$left" ]; then
        # shellcheck disable=SC2086
        kill $left 2>/dev/null
        fail "a session bus was started for the register and left running:$left"
    fi
    ;;
window_destroyed)
    start_display 120
    launch
    await_register_window "$(head -c 300 "$rundir/err")"
    xdotool windowclose "$window"
    expect_register_exit "another client destroyed the window" 0
    no_core_file "another client destroyed the window"
    [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$rundir/err")"
    grep -qF "the register window was destroyed by another program" "$rundir/err" ||
        fail "the line does not say the window was destroyed: $(cat "$rundir/err")"
    ;;
no_proc)
    start_display 120
    # A mount namespace of its own with an empty /proc, as in a sandbox
    # that mounts none; root may make one, anybody else through a user
    # namespace.
    without_proc=(unshare --mount --propagation private)
    [ "$(id -u)" -eq 0 ] || without_proc=(unshare --map-root-user --mount --propagation private)
    rundir=$(mktemp -d "$workdir/run.XXXXXX")
    "${without_proc[@]}" sh -c 'mount -t tmpfs none /proc && cd "$1" && exec env -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$2" DBUS_SESSION_BUS_ADDRESS=disabled: LANG=en_US.UTF-8 "$3"' \
        sh "$rundir" "$runtime" "$program" >"$rundir/out" 2>"$rundir/err" &
    register_pid=$!
    await_register_window "$(head -c 300 "$rundir/err")"
    exit_button_ends_with_zero "started without /proc"
    # Started from a descriptor, the program's name is one under /dev/fd,
    # which leads to its file only through /proc.
    set +e
    "${without_proc[@]}" sh -c 'mount -t tmpfs none /proc && exec python3 -c "
import os, sys
os.execve(os.open(sys.argv[1], os.O_RDONLY), [\"cashreg\"], os.environ)" "$1"' sh "$program" \
        >"$rundir/out" 2>"$rundir/err"
    rc=$?
    set -e
    [ "$rc" -eq 1 ] || fail "started from a descriptor without /proc, the program ended with $rc, not 1"
    [ "$(grep -c "" "$rundir/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$rundir/err")"
    grep -qF "its own file is found neither from /proc/self/exe" "$rundir/err" ||
        fail "the line does not say the program's own file cannot be found: $(cat "$rundir/err")"
    ;;
*) fail "no such case: $case_name" ;;
esac
echo "hostile start test $case_name passed"
