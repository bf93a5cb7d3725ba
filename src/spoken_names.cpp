#include "spoken_names.h"

#include "mymenu.h"

namespace {

struct ItemRow {
    const char *item;
    TButton *TCashreg::*plus;
    TButton *TCashreg::*minus;
    TLabel *TCashreg::*count;
    TLabel *TCashreg::*cost;
};

constexpr ItemRow rows[] = {
    {"Chunder Burger", &TCashreg::a, &TCashreg::f, &TCashreg::lburgernum, &TCashreg::lburgercost},
    {"French Flies", &TCashreg::b, &TCashreg::g, &TCashreg::lfliesnum, &TCashreg::lfliescost},
    {"Fillet Of Tripe", &TCashreg::c, &TCashreg::h, &TCashreg::ltripenum, &TCashreg::ltripecost},
    {"Tuna Thickshake", &TCashreg::d, &TCashreg::i, &TCashreg::ltunanum, &TCashreg::ltunacost},
    {"Cockroach Cluster", &TCashreg::e, &TCashreg::j, &TCashreg::lroachnum, &TCashreg::lroachcost},
};

} // namespace

void nameControlsForScreenReaders(TCashreg &form) {
    for (const ItemRow &row : rows) {
        const std::string item = row.item;
        (form.*row.plus)->setSpokenName("Add " + item);
        (form.*row.minus)->setSpokenName("Remove " + item);
        (form.*row.count)->setSpokenDescription(item + " count");
        (form.*row.cost)->setSpokenDescription(item + " cost");
    }
    form.lsubtotal->setSpokenDescription("Order total");
    form.ltendered->setSpokenDescription("Amount tendered");
    form.lchange->setSpokenDescription("Change");
}

std::string spokenItemLine(const TCashreg &form, const TButton *pressed) {
    for (const ItemRow &row : rows) {
        if (pressed != form.*row.plus && pressed != form.*row.minus) continue;
        return std::string(row.item) + " " + (form.*row.count)->ShownCaption() + ", " +
               (form.*row.cost)->ShownCaption() + ", order total " + form.lsubtotal->ShownCaption();
    }
    return {};
}

std::string spokenTendered(const TCashreg &form) {
    const std::string tendered = form.ltendered->ShownCaption();
    if (tendered.empty()) return "Nothing tendered";
    // As on the screen, the typed text after the fixed dollar sign; a word
    // after it, so that a point typed last is not heard as the sentence's
    // end.
    return form.Label4->ShownCaption() + tendered + " tendered";
}

std::string spokenChange(const TCashreg &form) {
    return "Change " + form.lchange->ShownCaption();
}
