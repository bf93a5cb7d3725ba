#!/usr/bin/env bash
# The register program under Wine, driven with real X input (xdotool) and
# read back by another process through window texts and Active
# Accessibility, one case a run.
# Usage: register_program_test.sh REGISTER CASE
register=$1
case_name=$2
source "$(dirname "$0")/register_session.sh"

counts=("${menu_names[@]/%/ count}")
costs=("${menu_names[@]/%/ cost}")
# The rows the cases press: the first, the second and the fourth.
burger=${menu_names[0]} flies=${menu_names[1]} tuna=${menu_names[3]}
burger_cents=$(cents_of "${menu_prices[0]}") flies_cents=$(cents_of "${menu_prices[1]}")
tuna_cents=$(cents_of "${menu_prices[3]}")

# Every count 0, every money text the zero amount's, nothing tendered and no
# change: all read at once, until they are so.
expect_cleared() {
    local after=$1 zero=$2 d want="" seen=""
    for d in "${counts[@]}"; do want+="$d|0"$'\n'; done
    for d in "${costs[@]}"; do want+="$d|$zero"$'\n'; done
    want+="Order total|$zero"$'\n'"Amount tendered|"$'\n'"Change|"
    want=$(sort <<<"$want")
    for _ in $(seq 20); do
        seen=$(label_texts | grep -v '^|' | sort)
        [ "$seen" = "$want" ] && return 0
        sleep 0.2
    done
    wine_fail "after $after the values are:"$'\n'"$seen"$'\n'"not:"$'\n'"$want"
}

start_register() {
    start_wine_session "${1:-120}" "${2:-en_US.UTF-8}"
    start_program "$register" "${3:-normal}"
    if [ "${3:-}" = min ]; then await_program_window "$title" iconic; else await_program_window "$title"; fi
}

case $case_name in
first_view)
    start_register
    expect_cleared "start-up" '$0.00'
    texts=$(wintool texts "$title")
    [ "$(grep -c 'class=Button' <<<"$texts")" -eq 25 ] || wine_fail "not 25 buttons: $texts"
    grep -q '^window rect=192,120,583,604 .* show=normal .*title=Gristlewicks Cash Register$' <<<"$texts" ||
        wine_fail "the window is not the stored one: $(head -n1 <<<"$texts")"
    # The first button in the focus order has the focus, drawn as default.
    grep -q "^child id=100 .* default=1 focus=1 text=+$" <<<"$texts" ||
        wine_fail "the burger's plus button has not got the focus: $(grep 'focus=1' <<<"$texts")"
    labels=$(label_texts)
    for caption in "Welcome to Gristlewicks" "Things that make you go erk...." "Order Total" "Amount tendered" \
        "Change" "${menu_names[@]}"; do
        grep -qxF "|$caption" <<<"$labels" || wine_fail "no label \"$caption\": $labels"
    done
    grep -qxF '|$' <<<"$labels" || wine_fail "no \"\$\" before the tendered amount"
    # Drawn: the navy surface, the yellow heading, the white bevels' edges.
    screenshot first
    [ "$(count_colour first 0 0 560 560 000080)" -gt 200000 ] || wine_fail "the window is not navy"
    [ "$(count_colour first 128 24 307 30 ffff00)" -gt 100 ] || wine_fail "the heading is not drawn in yellow"
    ;;
plus_minus)
    start_register
    press "${menu_plus[0]}"
    await_value "$burger count" 1 "a plus click"
    press "${menu_plus[0]}"
    press "${menu_minus[0]}"
    press "${menu_plus[3]}"
    press "${menu_minus[1]}"
    await_value "$tuna count" 1 "plus, plus, minus"
    await_value "$burger count" 1 "plus, plus, minus"
    await_value "$burger cost" "$(dollars "$burger_cents")"
    await_value "$tuna cost" "$(dollars "$tuna_cents")"
    await_value "$flies count" 0 "a minus click at nought"
    await_value "Order total" "$(dollars $((burger_cents + tuna_cents)))"
    ;;
keypad_serve)
    start_register
    press change
    box=$(await_box TMessageForm)
    grep -q "^window .*title=$application_title$" <<<"$box" || wine_fail "the notice's caption: $(head -n1 <<<"$box")"
    grep -q "text=Please enter some funds!$" <<<"$box" || wine_fail "the notice for no funds: $box"
    grep -q "class=Button .* default=1 .*text=OK$" <<<"$box" || wine_fail "the notice has no default OK: $box"
    # Centred on the screen (1280 x 1024).
    IFS=, read -r box_left box_top box_width box_height <<<"$(sed -n '1s/^window rect=\([0-9,-]*\) .*/\1/p' <<<"$box")"
    [ $((2 * box_left + box_width - 1280)) -ge -1 ] && [ $((2 * box_left + box_width - 1280)) -le 1 ] &&
        [ $((2 * box_top + box_height - 1024)) -ge -1 ] && [ $((2 * box_top + box_height - 1024)) -le 1 ] ||
        wine_fail "the notice is not centred on the screen: $(head -n1 <<<"$box")"
    [ "$(wintool texts "$title" | sed -n '1s/.* enabled=\([01]\) .*/\1/p')" = 0 ] ||
        wine_fail "the register window takes input while the notice is open"
    xdotool key Return
    wintool wait-gone class:TMessageForm 10000 >/dev/null || wine_fail "Enter did not close the notice"
    await_focus change "the notice closed"
    press "${menu_plus[0]}"
    press one
    await_value "Amount tendered" 1 "a click on 1"
    press change
    box=$(await_box TMessageForm)
    grep -q "text=Please enter sufficient funds!$" <<<"$box" || wine_fail "the notice for too little: $box"
    xdotool key Escape
    wintool wait-gone class:TMessageForm 10000 >/dev/null || wine_fail "Escape did not close the notice"
    await_focus change "the second notice closed"
    press zero
    await_value "Amount tendered" 10 "a click on 0"
    press change
    await_value "Change" "$(dollars $((1000 - burger_cents)))" "Serve with 10 for one $burger"
    press wipe
    await_value "Amount tendered" "" "Clear"
    await_value "Change" "" "Clear"
    press three
    press point
    press seven
    press point
    press zero
    await_value "Amount tendered" 3.7.0 "3.7.0 typed on the keypad"
    press change
    box=$(await_box '#32770')
    grep -q "^window .*title=$application_title$" <<<"$box" || wine_fail "the error box's caption: $(head -n1 <<<"$box")"
    grep -qF "text='3.7.0' is not a valid floating point value." <<<"$box" || wine_fail "the error box says: $box"
    xdotool key Return
    wintool wait-gone 'class:#32770' 10000 >/dev/null || wine_fail "Enter did not close the error box"
    await_focus change "the error box closed"
    await_value "Change" "" "the failed Serve"
    ;;
keyboard)
    start_register
    await_focus a "start-up"
    xdotool key Return
    await_value "$burger count" 1 "Enter at start-up"
    xdotool key Tab
    await_focus b "Tab"
    xdotool key shift+Tab shift+Tab
    await_focus change "Shift+Tab twice"
    xdotool key Right
    await_focus a "Right on Serve"
    xdotool key Left Left Up
    await_focus new "Left, Left, Up"
    xdotool key 7 period KP_5 alt+2
    await_value "Amount tendered" 7.52 "7, full stop, keypad 5 and Alt+2"
    await_focus new "typed digits"
    # Characters that are nobody's accelerator, and keys that do nothing,
    # with an amount tendered that a key clearing it would take away.
    xdotool key plus minus e n s Escape ctrl+Return shift+Return ctrl+Tab
    xdotool key 1
    await_value "Amount tendered" 7.521 "keys that press nothing, then 1"
    await_focus new "keys that press nothing"
    await_value "$burger count" 1 "keys that press nothing"
    for _ in $(seq 25); do xdotool key Tab; done
    await_focus new "Tab 25 times"
    press seven
    await_focus seven "a click on 7"
    xdotool key Return space
    await_value "Amount tendered" 7.521777 "a click on 7, Enter and Space"
    # Alt+Space is the window menu's, never an accelerator.
    xdotool key alt+space
    wintool wait-window "class:#32768" 10000 >/dev/null || wine_fail "Alt+Space did not open the window menu"
    xdotool key Escape
    wintool wait-gone "class:#32768" 10000 >/dev/null || wine_fail "Escape did not close the window menu"
    await_value "Amount tendered" 7.521777 "Alt+Space"
    ;;
new_order)
    start_register
    press "${menu_plus[0]}"
    press "${menu_plus[1]}"
    press five
    press change
    await_value "Change" "$(dollars $((500 - burger_cents - flies_cents)))" "Serve with 5 for one $burger and one $flies"
    press new
    expect_cleared "New Order" '$0.00'
    ;;
exit_button | alt_f4 | way_out.*)
    # Every way out closes the main form and ends the program with exit code
    # 0, with no box open, with the notice open or with the error box open:
    # way_out.WAY.BOX.
    way=$case_name box=none
    if [[ $case_name == way_out.* ]]; then
        IFS=. read -r _ way box <<<"$case_name"
    fi
    start_register
    await_focus a "start-up"
    case $box in
    none) ;;
    notice)
        press change
        await_box TMessageForm >/dev/null
        ;;
    error)
        press point
        press point
        await_value "Amount tendered" .. "two points"
        press change
        await_box '#32770' >/dev/null
        ;;
    *) wine_fail "no box $box" ;;
    esac
    case $way in
    exit_button) press done ;;
    alt_f4) xdotool key alt+F4 ;;
    # WM_CLOSE to the form, and to every other top-level window of the
    # program (the hidden application window, the box).
    wm_close) wintool close "$title" ;;
    wm_close_others) wintool close-others "$title" >/dev/null || wine_fail "nothing to close but the form" ;;
    sc_close) wintool syscommand-close "$title" ;;
    # The end of the session told by Wine to every program, or to one of
    # its windows alone.
    end_session) "$WINE64" wineboot --end-session </dev/null >/dev/null 2>&1 ;;
    end_session_form | end_session_application)
        target=$title
        [ "$way" = end_session_application ] && target=class:TApplication
        agreed=$(wintool end-session "$target") || wine_fail "the register did not answer the end of the session"
        [ "$agreed" = "query-end-session 1" ] || wine_fail "the register said \"$agreed\" to the end of the session"
        ;;
    taskkill) "$WINE64" taskkill /im cashreg.exe </dev/null >>"$workdir/wine.log" 2>&1 ;;
    *) wine_fail "no way out $way" ;;
    esac
    expect_program_exit "$case_name"
    ;;
notice_whole_96 | notice_whole_144)
    # The notice's text area holds its text as the text control lays it
    # out in the desktop's message font: one line, as wide as the text.
    dpi=${case_name#notice_whole_}
    start_register "$dpi"
    press a
    press one
    for step in insufficient none; do
        if [ "$step" = none ]; then press wipe && await_value "Amount tendered" "" "Clear"; fi
        press change
        await_box TMessageForm >/dev/null
        fit=$(wintool text-fit class:TMessageForm) || wine_fail "the notice has no text"
        # Drawn in its area as the text control draws it, the text has the
        # ink it has with all the room it could want: no character lost.
        read -r width height needs laid ink whole <<<"$(sed -n 's/^static width=\([0-9]*\) height=\([0-9]*\) needs=\([0-9]*\),[0-9]* laid-out-height=\([0-9]*\) ink=\([0-9-]*\) whole-ink=\([0-9-]*\) .*/\1 \2 \3 \4 \5 \6/p' <<<"$fit")"
        [ -n "$width" ] && [ "$width" -ge "$needs" ] && [ "$laid" -le "$height" ] && [ "$ink" -eq "$whole" ] ||
            wine_fail "at $dpi dpi the notice's text is not drawn whole in its area: $fit"
        xdotool key Return
        wintool wait-gone class:TMessageForm 10000 >/dev/null || wine_fail "Enter did not close the notice"
    done
    ;;
long_tender_*)
    # A conversion failure with a long tender of DIGITS nines (long_tender_DIGITS;
    # 3,000 are too many for the screen, as the 5,000 reported were, but
    # take minutes to type, since every digit measures the whole tender
    # again): the error box wraps it within
    # half the screen's width (1280 x 1024 here), and one too long for the
    # screen keeps its beginning and its whole ending around an ellipsis; the
    # box and its button stand on the screen.
    digits=${case_name#long_tender_}
    start_register
    press nine
    await_value "Amount tendered" 9 "a click on 9"
    wintool type-chars "$title" 9 $((digits - 1)) || wine_fail "could not type the nines"
    press point
    press point
    nines=$(printf '9%.0s' $(seq "$digits"))
    await_value "Amount tendered" "$nines.." "$digits nines and two points"
    press change
    box=$(await_box '#32770')
    IFS=, read -r left top width height <<<"$(sed -n '1s/^window rect=\([0-9,-]*\) .*/\1/p' <<<"$box")"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1280 ] && [ $((top + height)) -le 1024 ] &&
        [ "$width" -le 800 ] || wine_fail "the error box does not fit the screen: $(head -n1 <<<"$box")"
    IFS=, read -r bx by bw bh <<<"$(child_field 'class:#32770' 'class=Button .*text=OK$' rect)"
    [ $((left + bx + bw)) -le 1280 ] && [ $((top + by + bh)) -le 1024 ] ||
        wine_fail "the error box's OK button is off the screen: $box"
    # The line breaks left out, and the no-break spaces that end the text.
    shown=$(grep -m1 "class=Static .*text='9" <<<"$box" | sed 's/.* text=//; s/\\n//g; s/\(\xc2\xa0\)*$//')
    ending="' is not a valid floating point value."
    if [ "$digits" = 300 ]; then
        [ "$shown" = "'$nines..$ending" ] || wine_fail "the error box shows \"$shown\""
    else
        [[ $shown == "'9"*"…"*"9..$ending" ]] || wine_fail "the error box shows \"$shown\", not a shortened tender"
    fi
    xdotool key Return
    wintool wait-gone 'class:#32770' 10000 >/dev/null || wine_fail "Enter did not close the error box"
    ;;
show_requests)
    # Only 7 (minimised without activation) starts it minimised and 3
    # maximised; the other minimising requests open it normally.
    start_wine_session 120 en_US.UTF-8
    for show in 2 6 11 1 5; do
        start_program "$register" "$show"
        await_program_window "$title"
        poll 10 sh -c "\"$WINE64\" \"$WINTOOL\" texts \"$title\" 2>/dev/null | head -n1 | grep -q 'rect=192,120,583,604 .* show=normal'" ||
            wine_fail "started with show request $show, the window is $(wintool texts "$title" | head -n1)"
        wintool close "$title"
        expect_program_exit "show request $show"
    done
    ;;
space_separator)
    # Where Space is the decimal separator, a Space press presses the
    # focused button alone, and the point key types the separator.
    start_wine_session 120 en_US.UTF-8
    wintool set-locale-info sDecimal " " || wine_fail "could not set the decimal separator"
    start_program "$register"
    await_program_window "$title"
    await_focus a "start-up"
    xdotool key space
    await_value "Chunder Burger count" 1 "Space on the burger's plus button"
    press one
    press point
    press two
    await_value "Amount tendered" "1 2" "1, the point key, 2"
    await_value "Chunder Burger count" 1 "the point key"
    ;;
show_max)
    start_register 120 en_US.UTF-8 max
    poll 10 sh -c "xprop -id $window _NET_WM_STATE | grep MAXIMIZED_VERT | grep -q MAXIMIZED_HORZ" ||
        wine_fail "openbox does not show the register maximised"
    [ "$(child_field "$title" '^window' show)" = maximized ] || wine_fail "started with /max, not maximised"
    await_focus a "a maximised start"
    ;;
show_min)
    start_register 120 en_US.UTF-8 min
    poll 10 sh -c "xprop -id $window WM_STATE | grep -q Iconic" || wine_fail "openbox does not show the register iconic"
    [ "$(child_field "$title" '^window' show)" = minimized ] || wine_fail "started with /min, not minimised"
    [ "$(child_field "$title" '^window' foreground)" = 0 ] || wine_fail "a /min start activated the register"
    # Restored, it stands at its stored place in its normal state.
    xdotool windowactivate "$window"
    poll 10 sh -c "\"$WINE64\" \"$WINTOOL\" texts \"$title\" 2>/dev/null | head -n1 | grep -q 'rect=192,120,583,604 .* show=normal'" ||
        wine_fail "restored, the window is $(wintool texts "$title" | head -n1)"
    await_focus a "the register restored"
    ;;
layout_96 | layout_120 | layout_144)
    dpi=${case_name#layout_}
    start_register "$dpi"
    # The form's font follows the display; the layout scales by the zero's
    # height in it against the 16 pixels it was drawn for.
    form_font=$(((-13 * dpi - 60) / 120))
    H=$(wintool zero-height "MS Sans Serif" "$form_font")
    [ "$(child_field "$title" '^window' rect)" = 192,120,583,604 ] || wine_fail "the window moved or changed size"
    for design in "a 40 128 25 25" "change 136 400 75 25" "point 72 496 25 25"; do
        read -r name left top width height <<<"$design"
        want="$(scaled "$left"),$(scaled "$top"),$(($(scaled $((left + width))) - $(scaled "$left")))"
        want+=",$(($(scaled $((top + height))) - $(scaled "$top")))"
        seen=$(child_field "$title" "^child id=${button_id[$name]} " rect)
        [ "$seen" = "$want" ] || wine_fail "at $dpi dpi (H $H) $name stands at $seen, not $want"
    done
    # A scroll bar comes exactly when the layout (out to the row frames'
    # right edge and the change frame's bottom) passes the client area,
    # whose size depends on the frame Wine draws at that resolution.
    read -r client_width client_height < <(child_field "$title" '^window' client | tr , ' ')
    hscroll=$(child_field "$title" '^window' hscroll)
    vscroll=$(child_field "$title" '^window' vscroll)
    [ $(($(scaled 521) > client_width)) = "$hscroll" ] ||
        wine_fail "at $dpi dpi (H $H, client $client_width x $client_height) the horizontal scroll bar is $hscroll"
    [ $(($(scaled 537) > client_height)) = "$vscroll" ] ||
        wine_fail "at $dpi dpi (H $H, client $client_width x $client_height) the vertical scroll bar is $vscroll"
    ;;
money_de_DE | money_fr_FR)
    locale=${case_name#money_}.UTF-8
    start_register 120 "$locale"
    expect_cleared "start-up in $locale" '0,00 €'
    press "${menu_plus[0]}"
    await_value "$burger cost" "${menu_prices[0]/./,} €" "a plus click in $locale"
    # The region's separator and the full stop both press the point key,
    # which types the separator.
    xdotool key 1 comma 5 period 0
    await_value "Amount tendered" "1,5,0" "1, comma, 5, full stop, 0 in $locale"
    ;;
settings_to_the_form)
    # The register changes the user's currency symbol to "kr" in its own
    # process once its window is up (settings_change_register.cpp).
    start_register 120 de_DE.UTF-8
    press a
    await_value "Chunder Burger cost" '2,50 €' "a plus click before any window was told of the change"
    # Told to the form's window alone; shown from the next refresh on.
    wintool settings-changed "$title" || wine_fail "the register's window did not take WM_SETTINGCHANGE"
    [ "$(value_of "Chunder Burger cost")" = '2,50 €' ] || wine_fail "the labels changed before a refresh"
    press a
    await_value "Chunder Burger cost" '5,00 kr' "WM_SETTINGCHANGE for \"intl\" to the form's window and a plus click"
    await_value "Order total" '5,00 kr'
    ;;
*)
    echo "no case $case_name" >&2
    exit 2
    ;;
esac
