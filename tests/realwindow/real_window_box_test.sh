#!/usr/bin/env bash
# The boxes under a real window manager: the notice and the error box are
# transient for the register window, and their frames stand centred on the
# screen once the window manager has framed them.
program=$1
source "$(dirname "$0")/xvfb_session.sh"

source "$(dirname "$0")/openbox.sh"

# The box's outer rectangle, frame included, as "X Y W H".
outer_of() {
    local id=$1 left right top bottom
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *//p' | tr -d ',') || return 1
    [ -n "$bottom" ] || return 1
    # xwininfo, not xdotool: xdotool counts a reparented window's offset in
    # its frame twice.
    local info x y w h
    info=$(xwininfo -id "$id") || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}


# Whether a rectangle "X Y W H" stands centred in the work area, to two pixels.
centred() {
    local x=$1 y=$2 w=$3 h=$4 dx dy
    dx=$(((x - area_x) - (area_x + area_w - x - w)))
    dy=$(((y - area_y) - (area_y + area_h - y - h)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

start_display 120
start_openbox
# The work area, which the window manager publishes once it has looked at
# the screen.
area=""
for _ in $(seq 100); do
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
    [ -n "$area" ] && break
    sleep 0.1
done
[ -n "$area" ] || fail "openbox published no work area"
read -r area_x area_y area_w area_h <<<"$area"
launch_register "$program"
await_register_window
register_id=$(printf '0x%x' "$window")

# Each case: the keys typed first, and what opens.
for keys in "" "5 period period"; do
    what=${keys:+the error box}
    what=${what:-the notice}
    if [ -n "$keys" ]; then
        xdotool windowfocus --sync "$window"
        xdotool key --delay 50 $keys
    fi
    click_at 173 412
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^cashreg$' | head -n1) ||
        fail "Serve opened no box for $what"

    transient=$(xprop -id "$box" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
    [ "$((transient))" -eq "$((register_id))" ] ||
        fail "$what is transient for ${transient:-nothing}, not the register window $register_id"

    # The box moves once more when its true frame is known; wait until it
    # stands centred, or report where it stood last.
    outer=""
    for _ in $(seq 100); do
        outer=$(outer_of "$box" || true)
        # shellcheck disable=SC2086
        [ -n "$outer" ] && centred $outer && break
        sleep 0.1
    done
    # shellcheck disable=SC2086
    [ -n "$outer" ] && centred $outer ||
        fail "$what stands at ${outer:-an unknown place} (x y w h), not centred in $area_x $area_y $area_w $area_h"

    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^cashreg$" >/dev/null 2>&1 || break; sleep 0.1; done
    xdotool search --onlyvisible --name "^cashreg$" >/dev/null 2>&1 && fail "Enter did not close $what"
done

click_at 173 508
expect_register_exit "Exit was clicked"
echo "real window box test passed"
