// What a screen reader says for the register's controls, where the caption
// alone would not tell them apart: "+" and "-" say which item they add or
// remove, and the value labels say what their amount is. And what it says
// after a press, read from the labels as the press left them, since a
// screen reader does not read out a label that changes beside the focus.
#pragma once

#include <string>

class TButton;
class TCashreg;

void nameControlsForScreenReaders(TCashreg &form);

// "Chunder Burger 1, $2.50, order total $2.50" after a plus or minus press;
// empty for a button of no item row.
std::string spokenItemLine(const TCashreg &form, const TButton *pressed);
// "$10.5 tendered", or "Nothing tendered".
std::string spokenTendered(const TCashreg &form);
// "Change $1.85".
std::string spokenChange(const TCashreg &form);
