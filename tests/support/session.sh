# The start every test that runs the register itself shares: strict mode, a
# private working folder, the register and the display server it runs on
# ended and the folder removed on every way out, and helpers to fail and to
# wait with a bound. The display's own helpers set server_pid.

set -euo pipefail

workdir=$(mktemp -d)
server_pid=""
register_pid=""

cleanup() {
    [ -n "$register_pid" ] && kill "$register_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Fails the test, with the end of what the register said.
fail() {
    echo "FAIL: $*" >&2
    [ -f "$workdir/register.log" ] && tail -n 20 "$workdir/register.log" >&2
    exit 1
}

# Polls a command until it succeeds, for at most the given seconds.
poll() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}
