// The register's keyboard, one case a row: the table the recording
// platform's test holds the framework's rules to, and the Qt test holds the
// widgets to that hand the keys over. Both start every row from the same
// order, made by the handlers themselves so that the focus stays on the
// first plus button: one Chunder Burger, 10 tendered and served (the change
// $7.50 shown), then a 2 typed, so that the change shown is not the one
// Serve would give now. A key that pressed any button it should not would
// show: the count, the tendered text, the change or the window itself.
//
// Keys are written as an optional modifier prefix ("S-" Shift, "C-" Ctrl,
// "A-" Alt, "KP-" the numeric keypad) and a key name (Tab, Backtab, Right,
// Left, Up, Down, Enter, KEnter for the keypad's, Esc, Space) or a single
// character; a step is a press and its release.
#pragma once

namespace keyboard_cases {

// Makes the order every row starts from, with the handlers themselves, so
// that the focus stays where it is: for either test's register.
template <class Register> void makeStartOrder(Register &r) {
    r.form().onemore(r.button("a"));
    r.form().numpad(r.button("one"));
    r.form().numpad(r.button("zero"));
    r.form().changeClick(r.button("change"));
    r.form().numpad(r.button("two"));
}

// What the order every row starts from shows.
inline constexpr const char *startTendered = "102";
inline constexpr const char *startChange = "$7.50";
inline constexpr const char *startBurgers = "1";

struct KeyCase {
    const char *what;
    const char *start; // a button clicked first with the mouse, or none
    const char *keys;
    const char *focus; // the button with the focus afterwards
    const char *tendered;
    const char *burgers;
};

// clang-format off
inline constexpr KeyCase keys[] = {
    {"focus starts on the first plus", "", "", "a", "102", "1"},
    {"Enter presses the focused plus", "", "Enter", "a", "102", "2"},
    {"keypad Enter too", "", "KEnter", "a", "102", "2"},
    {"Space presses on release", "", "Space Space", "a", "102", "3"},
    {"Enter with a modifier does nothing", "", "S-Enter C-Enter A-Enter", "a", "102", "1"},
    {"Escape does nothing", "", "Esc", "a", "102", "1"},
    {"Escape presses no focused keypad button", "seven", "Esc", "seven", "1027", "1"},
    {"Alt+Space is not an accelerator", "", "A-Space", "a", "102", "1"},
    {"digits and point type without moving focus", "", "7 . 5", "a", "1027.5", "1"},
    {"Alt+digit is the same", "", "A-7 A-. A-0", "a", "1027.0", "1"},
    {"numeric keypad digits", "", "KP-1 KP-2", "a", "10212", "1"},
    {"Ctrl+digit and Ctrl+point do nothing", "", "C-0 C-1 C-2 C-3 C-4 C-5 C-6 C-7 C-8 C-9 C-.", "a", "102", "1"},
    {"nor on the numeric keypad", "", "C-KP-1 C-KP-9 C-KP-.", "a", "102", "1"},
    {"nor with Alt as well", "", "C-A-7 C-A-.", "a", "102", "1"},
    {"other characters do nothing", "", "+ - E N C S e x", "a", "102", "1"},
    {"Tab moves on", "", "Tab", "b", "102", "1"},
    {"Shift+Tab from the first wraps to Serve", "", "S-Tab", "change", "102", "1"},
    {"Ctrl+Tab and Alt+Tab do nothing", "", "C-Tab A-Tab", "a", "102", "1"},
    {"Left from the first wraps to Serve", "", "Left", "change", "102", "1"},
    {"Up goes back too", "b", "Up", "a", "102", "1"},
    {"Right goes by focus order, not position", "nine", "Right", "eight", "1029", "1"},
    {"Down too", "nine", "Down", "eight", "1029", "1"},
    {"arrows with Shift or Ctrl still move", "nine", "S-Right C-Down", "seven", "1029", "1"},
    {"arrows with Alt do nothing", "nine", "A-Right A-Left", "nine", "1029", "1"},
    {"after the keypad comes Exit", "point", "Tab", "done", "102.", "1"},
    {"command column runs upwards", "point", "Tab Tab Tab Tab", "change", "102.", "1"},
    {"Tab from Serve wraps to the first plus", "point", "Tab Tab Tab Tab Tab", "a", "102.", "1"},
    {"twenty-five tabs come round", "",
     "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab", "a", "102", "1"},
    {"a clicked button takes the focus; Enter presses it again", "seven", "Enter", "seven", "10277", "1"},
    {"an accelerator leaves the focus", "b", "3", "b", "1023", "1"},
};
// clang-format on

// The regional decimal separator typed on the keyboard presses the point
// key, which types it, as the full stop does. The settings change after the
// window is built: the key goes by those of the moment.
struct SeparatorCase {
    const char *what;
    const char *settings; // "us", "de" or "arabic" (separators "٫" and "٬")
    const char *keys;
    const char *tendered;
};

// clang-format off
inline constexpr SeparatorCase separators[] = {
    {"comma presses point where it is the separator", "de", "1 , 5", "1021,5"},
    {"full stop still does, typing the comma", "de", "1 . 5", "1021,5"},
    {"keypad decimal key typing a comma", "de", "KP-1 KP-2 KP-, KP-5 KP-0", "10212,50"},
    {"Alt+comma too", "de", "A-, A-.", "102,,"},
    {"Ctrl+comma does nothing", "de", "C-, C-KP-,", "102"},
    {"comma presses nothing where the full stop is the separator", "us", "1 , 5", "10215"},
    {"keypad comma neither", "us", "KP-1 KP-, KP-. KP-5", "1021.5"},
    {"another separator presses point, the comma nothing", "arabic", "1 \u066b 5 , .", "1021\u066b5\u066b"},
    {"the thousands separator presses nothing", "arabic", "1 \u066c 5", "10215"},
};
// clang-format on

} // namespace keyboard_cases
