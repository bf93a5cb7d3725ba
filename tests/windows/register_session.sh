# Shared by the tests of the register program under Wine: its window and
# boxes, its labels read back through Active Accessibility (wintool
# accessible), its buttons by their window ids (100 onwards, in description
# order) and the application's title, which the boxes take as caption.
# Usage: source register_session.sh; start_wine_session DPI [LOCALE];
#        start_program "$register" ...; await_program_window "$title"

source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/menu_table.sh"

# A price of the menu ("2.50") in cents, and cents as the money text shows
# them with US-English settings ("$3.85").
cents_of() { echo $((10#${1/./})); }
dollars() { printf '$%d.%02d' $(($1 / 100)) $(($1 % 100)); }

title="Gristlewicks Cash Register"
application_title="cashreg"

# Window ids of the buttons.
declare -A button_id=(
    [a]=100 [b]=101 [c]=102 [d]=103 [e]=104 [f]=105 [g]=106 [h]=107 [i]=108 [j]=109
    [nine]=110 [eight]=111 [seven]=112 [six]=113 [five]=114 [four]=115 [three]=116 [two]=117
    [one]=118 [zero]=119 [point]=120 [done]=121 [new]=122 [wipe]=123 [change]=124
)

# Every label's text, a line each as "description|name" (the description
# empty for captions), as another process reads them.
label_texts() {
    wintool accessible "$title" | sed -n 's/^item id=[0-9]* role=41 state=[0-9]* description=\(.*\) name=\(.*\)$/\1|\2/p'
}

# The text of the value label described so ("Order total", "Chunder Burger
# count").
value_of() {
    label_texts | awk -F'|' -v want="$1" '$1 == want { sub(/^[^|]*\|/, ""); print; exit }'
}

# Waits until the value label shows the text.
# Usage: await_value DESCRIPTION TEXT [WHAT_WAS_DONE]
await_value() {
    local description=$1 want=$2 after=${3:-} seen=""
    for _ in $(seq 40); do
        seen=$(value_of "$description")
        [ "$seen" = "$want" ] && return 0
        sleep 0.1
    done
    wine_fail "${after:+after $after, }\"$description\" shows \"$seen\", not \"$want\""
}

# Clicks a button with the X pointer.
press() { click_child "$title" "id=${button_id[$1]} "; }

# The name of the button with the focus ("" for none).
focused_button() {
    local id
    id=$(wintool texts "$title" | sed -n 's/^child id=\([0-9]*\) .* focus=1 .*/\1/p')
    for name in "${!button_id[@]}"; do
        [ "${button_id[$name]}" = "$id" ] && echo "$name"
    done
    return 0
}

await_focus() {
    local want=$1 after=${2:-} seen=""
    for _ in $(seq 40); do
        seen=$(focused_button)
        [ "$seen" = "$want" ] && return 0
        sleep 0.1
    done
    wine_fail "${after:+after $after, }the focus is on \"$seen\", not \"$want\""
}

# Waits for a box of the window class (TMessageForm for a notice, #32770 for
# the system's error box) and prints its texts.
await_box() {
    local class=$1
    wintool wait-window "class:$class" 20000 >/dev/null || wine_fail "no $class box appeared"
    wintool texts "class:$class"
}
