# Shared by the Orca tests: a speech server of our own whose only voice is
# silent, Orca started on the display listening to it, and helpers to wait
# until Orca has said a text. Sourced after xvfb_session.sh, inside a private
# session bus; sets SPEECHD_ADDRESS and ends both helpers on every way out.
# Usage: start_speech_server; start_orca; press TEXT KEY...

orca_pid=""
speechd_pid=""
stop_helpers() {
    [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null || true
    [ -n "$speechd_pid" ] && kill "$speechd_pid" 2>/dev/null || true
    cleanup
}
trap stop_helpers EXIT

speech=$workdir/speech

# A speech server with the silent voice only, on a socket of our own: Orca
# must neither find another one nor start one of its own.
start_speech_server() {
    mkdir -p "$speech/config" "$speech/log"
    cat >"$speech/config/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    # The silent voice still opens a sound device; this one plays nowhere.
    echo "default_driver=null" >"$HOME/.libao"
    local socket=$speech/socket
    speech-dispatcher -s -t 0 -l 5 -c unix_socket -S "$socket" -C "$speech/config" -L "$speech/log" \
        >"$speech/server.out" 2>&1 &
    speechd_pid=$!
    for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.1; done
    [ -S "$socket" ] || fail "the speech server did not start"
    export SPEECHD_ADDRESS=unix_socket:$socket
}

# Every text the speech server has received so far, one a line, with Orca's
# speech marks taken out.
heard() {
    sed -n 's/.*Queueing message |\(.*\)| with priority.*/\1/p' "$speech/log/speech-dispatcher.log" 2>/dev/null |
        sed 's/<[^>]*>//g'
}
# How many of those are the text, or with a third argument "within", hold it.
times_heard() {
    if [ "${2:-}" = within ]; then heard | grep -cF -- "$1" || true; else heard | grep -cxF -- "$1" || true; fi
}

# Waits until the speech server has received the text once more than before.
wait_heard() {
    local text=$1 before=$2 how=${3:-}
    for _ in $(seq 600); do
        [ "$(times_heard "$text" "$how")" -gt "$before" ] && return 0
        sleep 0.1
    done
    fail "Orca did not say '$text'; it said: $(heard | tail -n 5 | tr '\n' '|')"
}

# Presses keys on the register and waits until Orca has said the text.
press() {
    local text=$1 before
    shift
    before=$(times_heard "$text")
    xdotool key --delay 50 "$@"
    wait_heard "$text" "$before"
}

# Orca runs alone in a process namespace of its own: it looks for other
# instances of itself by name, and must not see, or stop, anybody else's.
# It says so once it listens to the accessibility bus.
start_orca() {
    local before
    before=$(times_heard "Screen reader on.")
    unshare --pid --fork --mount-proc orca --replace -u "$workdir/orca-settings" \
        --debug-file "$workdir/orca.debug" >>"$workdir/orca.out" 2>&1 &
    orca_pid=$!
    wait_heard "Screen reader on." "$before"
}

# Ends Orca as a terminate signal does, after it has said goodbye, and waits
# until it has ended: nothing of it is left writing into the session's
# folders.
stop_orca() {
    local child
    child=$(pgrep -P "$orca_pid" || true)
    [ -n "$child" ] || fail "Orca had already ended"
    kill -TERM "$child"
    poll 30 eval '! kill -0 "$orca_pid" 2>/dev/null' || fail "Orca did not end on a terminate signal"
    orca_pid=""
}
