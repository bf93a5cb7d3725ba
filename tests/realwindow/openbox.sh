# Shared by the real-window tests that need a window manager: openbox on
# the private display, with a configuration of its own.
# Usage: source xvfb_session.sh; source openbox.sh; start_display DPI;
#        start_openbox [APPLICATIONS_RULES [MORE_CONFIGURATION]]; start_register PROGRAM

openbox_pid=""

stop_openbox() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    openbox_pid=""
}
# Openbox goes before the display it runs on.
trap 'stop_openbox; cleanup' EXIT

# Starts openbox with the given body of its <applications> section (per-window
# rules such as <application class="cashreg"><maximized>yes</maximized>) and
# waits until it has taken over the display. Its home, configuration and
# cache are private, so no desktop setting of the machine reaches it. More
# sections of the configuration may follow the rules (<mouse></mouse>).
start_openbox() {
    local rules=${1:-} more=${2:-}
    local home="$workdir/openbox-home"
    mkdir -p "$home/config/openbox" "$home/cache" "$home/data"
    cat >"$home/config/openbox/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
$more
  <applications>
$rules
  </applications>
</openbox_config>
EOF
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_DIRS="$home/config" \
        openbox --config-file "$home/config/openbox/rc.xml" >"$workdir/openbox.log" 2>&1 &
    openbox_pid=$!
    # The window manager has taken the display once the root window names
    # its check window and that window names the root back.
    local check=""
    for _ in $(seq 100); do
        kill -0 "$openbox_pid" 2>/dev/null || fail "openbox ended at start: $(cat "$workdir/openbox.log")"
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
        if [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"; then
            return 0
        fi
        sleep 0.1
    done
    fail "openbox did not take the display"
}
