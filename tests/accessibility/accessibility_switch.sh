# Sourced by the tests and benchmarks that turn the desktop's accessibility
# setting on or off while the register runs.
# Usage: switch_accessibility true|false

# Both properties of the setting, as the desktop's switch sets them, on the
# session's accessibility service.
switch_accessibility() {
    local name
    for name in IsEnabled ScreenReaderEnabled; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$name" "<$1>" >/dev/null
    done
}
