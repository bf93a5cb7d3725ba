#!/usr/bin/env bash
# The state a window manager gives the register at launch is kept: under
# openbox with a rule that starts it maximised the window stays maximised
# over the work area with its controls where they are stored; with a rule
# that starts it minimised it stays an unmapped icon; with no rule it opens
# normally. Leaving the maximised or minimised state shows the window in its
# normal state: the frame at (192, 120) and the outer size 583 x 604.
# Usage: window_manager_rules_test.sh PROGRAM CASE, CASE one of the rows below.
program=$1
case_name=$2
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/openbox.sh"
source "$here/managed_window.sh"

# case       openbox rule for the register's window class
rule_for() {
    case $1 in
    none) echo "" ;;
    maximized) echo '<application class="cashreg"><maximized>yes</maximized></application>' ;;
    iconic) echo '<application class="cashreg"><iconic>yes</iconic></application>' ;;
    *) fail "unknown case $1" ;;
    esac
}

normal_frame=(192 120 583 604)

# Usage: expect_normal WHEN DRAWINGS
expect_normal() {
    local when=$1
    wait_frame "${normal_frame[@]}"
    # Drawn, as the register says, that many times since it started.
    wait_drawn "$2"
    wait_stable
    [ "$(frame_geometry)" = "${normal_frame[*]}" ] || fail "$when: the frame moved on: $(describe_window)"
    [ "$(frame_window_geometry)" = "${normal_frame[*]}" ] ||
        fail "$when: the frame window is not at [${normal_frame[*]}]: $(describe_window)"
    [ "$(map_state)" = IsViewable ] || fail "$when: the window is not shown: $(describe_window)"
    local state
    for state in _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_HIDDEN; do
        if has_net_wm_state "$state"; then fail "$when: the window is still $state: $(describe_window)"; fi
    done
}

# The register has taken and handled every event sent to it before the
# click on the burger's plus button once the count shows the change.
click_burger_plus_and_wait() {
    screenshot before_click
    local before after
    before=$(count_colour before_click 80 128 20 19 ffffff)
    click_at 52 140
    for _ in $(seq 100); do
        screenshot after_click
        after=$(count_colour after_click 80 128 20 19 ffffff)
        [ "$after" != "$before" ] && return 0
        sleep 0.1
    done
    fail "a click on the burger's plus button at its stored place did not change the count"
}

expect_maximized() {
    local when=$1
    has_net_wm_state _NET_WM_STATE_MAXIMIZED_VERT && has_net_wm_state _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "$when: the window is not maximised: $(describe_window)"
    [ "$(frame_geometry)" = "$(work_area)" ] ||
        fail "$when: the frame does not cover the work area [$(work_area)]: $(describe_window)"
    [ "$(map_state)" = IsViewable ] || fail "$when: the window is not shown: $(describe_window)"
}

start_display 120
start_openbox "$(rule_for "$case_name")"
launch_register "$program"

case $case_name in
none)
    expect_normal "opened with no rule" 1
    ;;
maximized)
    for _ in $(seq 150); do
        has_net_wm_state _NET_WM_STATE_MAXIMIZED_HORZ && break
        sleep 0.1
    done
    wait_drawn 1
    click_burger_plus_and_wait
    wait_stable
    expect_maximized "opened under the maximise rule"
    # The layout is not stretched: the heading stays at its stored place,
    # and the area the larger window exposes is plain navy.
    screenshot maximized
    yellow=$(count_colour maximized 128 24 307 30 ffff00)
    [ "$yellow" -gt 100 ] || fail "the heading shows $yellow yellow pixels at its stored place"
    navy=$(count_colour maximized 600 0 600 900 000080)
    [ "$navy" -eq $((600 * 900)) ] || fail "the area right of the stored layout is not all navy ($navy pixels)"
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    expect_normal "restored from maximised" 1
    ;;
iconic)
    # The icon is set once the register's loop has run through its start.
    for _ in $(seq 150); do
        [[ $(xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -n2) == *"Icon ("* ]] && break
        sleep 0.1
    done
    wait_stable
    has_net_wm_state _NET_WM_STATE_HIDDEN || fail "the window is not hidden: $(describe_window)"
    [ "$(icccm_state)" = Iconic ] || fail "the window is not iconic: $(describe_window)"
    [ "$(map_state)" = IsUnMapped ] || fail "the minimised window is mapped: $(describe_window)"
    # Never mapped yet, so never drawn.
    [ -z "$(drawn_count)" ] || fail "the register says it drew its minimised window: $(drawn_count)"
    wmctrl -i -a "$window"
    expect_normal "restored from minimised" 1
    ;;
esac

echo "window manager rules test ($case_name) passed"
