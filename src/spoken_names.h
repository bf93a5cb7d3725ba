// What a screen reader says for the register's controls, where the caption
// alone would not tell them apart: "+" and "-" say which item they add or
// remove, and the value labels say what their amount is.
#pragma once

class TCashreg;

void nameControlsForScreenReaders(TCashreg &form);
