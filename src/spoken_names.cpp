#include "spoken_names.h"

#include "menu_items.h"
#include "mymenu.h"

void nameControlsForScreenReaders(TCashreg &form) {
    for (const MenuItem &row : menuItems) {
        const std::string item = row.name;
        (form.*row.plus)->setSpokenName("Add " + item);
        (form.*row.minus)->setSpokenName("Remove " + item);
        (form.*row.countLabel)->setSpokenDescription(item + " count");
        (form.*row.costLabel)->setSpokenDescription(item + " cost");
    }
    form.lsubtotal->setSpokenDescription("Order total");
    form.ltendered->setSpokenDescription("Amount tendered");
    form.lchange->setSpokenDescription("Change");
}

std::string spokenItemLine(const TCashreg &form, const TButton *pressed) {
    for (const MenuItem &row : menuItems) {
        if (pressed != form.*row.plus && pressed != form.*row.minus) continue;
        return std::string(row.name) + " " + (form.*row.countLabel)->ShownCaption() + ", " +
               (form.*row.costLabel)->ShownCaption() + ", order total " + form.lsubtotal->ShownCaption();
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
