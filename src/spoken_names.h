// What a screen reader says for the register's controls, where the caption
// alone would not tell them apart: "+" and "-" say which item they add or
// remove, and the value labels say what their amount is. And what it says
// after a press, worded from the label texts as the press left them, since a
// screen reader does not read out a label that changes beside the focus.
#pragma once

#include <string>

// "Add Chunder Burger" and "Remove Chunder Burger".
std::string addItemName(const std::string &item);
std::string removeItemName(const std::string &item);
// "Chunder Burger count" and "Chunder Burger cost".
std::string countDescription(const std::string &item);
std::string costDescription(const std::string &item);

// "Chunder Burger 1, $2.50, order total $2.50" after a plus or minus press.
std::string spokenItemLine(const std::string &item, const std::string &count, const std::string &cost,
                           const std::string &total);
// "$10.5 tendered" (the fixed dollar sign, then the typed text), or "Nothing
// tendered".
std::string spokenTendered(const std::string &dollar, const std::string &tendered);
// "Change $1.85".
std::string spokenChange(const std::string &change);
