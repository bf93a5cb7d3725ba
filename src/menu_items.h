// The five items on the menu, in the tally's storage order: what each is
// called, what it costs, the first letters of its plus and minus buttons'
// names, its buttons and labels on the window, and where the tally keeps its
// count and cost. The handlers, the refresh and the screen-reader names all
// go by this one table.
#pragma once

#include "rtl/extended.h"

#include <array>
#include <cstdint>

class TButton;
class TCashreg;
class TLabel;

struct MenuItem {
    const char *name;
    // Enters the arithmetic as the nearest extended value.
    rtl::Extended price;
    char plusLetter;
    char minusLetter;
    TButton *TCashreg::*plus;
    TButton *TCashreg::*minus;
    TLabel *TCashreg::*countLabel;
    TLabel *TCashreg::*costLabel;
    std::uint8_t *count;
    double *cost;
};

extern const std::array<MenuItem, 5> menuItems;
