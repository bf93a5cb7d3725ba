# Sourced first by the Orca tests, before anything else they do: runs the
# calling script again inside a session of its own. Everything is private:
# the session bus and the accessibility bus it starts on demand put their
# sockets under the runtime folder, and nothing in the user's own folders (a
# speech server set to start itself, Orca's settings) is read.
if [ -z "${CASHREG_ORCA_SESSION:-}" ]; then
    private=$(mktemp -d)
    trap 'rm -rf "$private"' EXIT
    mkdir -p "$private/home" "$private/runtime"
    chmod 700 "$private/runtime"
    CASHREG_ORCA_SESSION=1 HOME="$private/home" XDG_RUNTIME_DIR="$private/runtime" \
        XDG_CONFIG_HOME="$private/home/.config" XDG_DATA_HOME="$private/home/.local/share" \
        XDG_CACHE_HOME="$private/home/.cache" dbus-run-session -- bash "$0" "$@"
    exit
fi
