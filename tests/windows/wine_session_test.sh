#!/usr/bin/env bash
# The Wine session on a plain Win32 window, in each show state a shell can
# start it in: it opens where and how it was asked to, X pointer and key
# input reach its child windows where the helper says they are, the helper
# reads the focus back, and Exit (or WM_CLOSE, for the minimised one) ends
# it with exit code 0.
# Usage: wine_session_test.sh PROGRAM normal|max|min
program=$1
show=$2
source "$(dirname "$0")/wine_session.sh"
title="Gristlewicks Cash Register"

start_wine_session 120
start_program "$program" "$show"
if [ "$show" = min ]; then await_program_window "$title" iconic; else await_program_window "$title"; fi

texts=$(wintool texts "$title")
buttons=$(grep -c 'class=Button' <<<"$texts" || true)
[ "$buttons" -eq 25 ] || wine_fail "the window has $buttons buttons, not 25"
case $show in
normal) want=normal ;;
max) want=maximized ;;
min) want=minimized ;;
esac
# The state as the window has it once the start has settled.
show_state() { wintool texts "$title" | sed -n '1s/.* show=\([a-z]*\) .*/\1/p'; }
shown_as() { [ "$(show_state)" = "$1" ]; }
poll 10 shown_as "$want" || wine_fail "started with $show, the window is $(show_state)"

if [ "$show" = min ]; then
    # The window manager has it as an icon too.
    poll 10 sh -c "xprop -id $window WM_STATE | grep -q Iconic" || wine_fail "openbox does not show the window iconic"
    wintool close "$title" || wine_fail "the helper could not close the window"
    expect_program_exit "WM_CLOSE"
    exit 0
fi
if [ "$show" = max ]; then
    # The window manager has it maximised too, and has done moving it.
    poll 10 sh -c "xprop -id $window _NET_WM_STATE | grep MAXIMIZED_VERT | grep -q MAXIMIZED_HORZ" ||
        wine_fail "openbox does not show the window maximised"
fi
if [ "$show" = normal ]; then
    rect=$(sed -n '1s/.* rect=\([0-9,-]*\) .*/\1/p' <<<"$texts")
    [ "$rect" = "192,120,583,604" ] || wine_fail "the window stands at $rect, not 192,120,583,604"
fi

# The pointer lands where the helper places the button: a click gives it
# the focus, and Tab moves the focus on to the next button.
focused_text() { wintool texts "$title" | sed -n 's/.* focus=1 text=//p'; }
focus_on() { [ "$(focused_text)" = "$1" ]; }
click_child "$title" 'text=&7$'
poll 10 focus_on "&7" ||
    wine_fail "a click on 7 left the focus on \"$(focused_text)\"; the window: $(wintool texts "$title" | head -n1)"
xdotool key Tab
poll 10 focus_on "&6" || wine_fail "Tab after 7 left the focus on \"$(focused_text)\""

# The window is drawn: navy around the controls, the heading in yellow.
screenshot drawn
navy=$(count_colour drawn 0 0 560 560 000080)
[ "$navy" -gt 200000 ] || wine_fail "only $navy navy pixels in the window"
yellow=$(count_colour drawn 128 24 307 30 ffff00)
[ "$yellow" -gt 100 ] || wine_fail "the heading shows $yellow yellow pixels"

click_child "$title" 'text=Exit$'
expect_program_exit "a click on Exit"
