#include "mymenu.h"

#include "forms/accelerator_text.h"
#include "forms/application.h"
#include "menu_items.h"
#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"
#include "rtl/extended.h"
#include "rtl/money_text.h"
#include "rtl/money_value.h"
#include "rtl/nearest_extended.h"
#include "rtl/regional_settings.h"
#include "spoken_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using rtl::Extended;
using namespace rtl::literals;

TCashreg *Cashreg = nullptr;

namespace {

// The order tally, in storage order: counts, then cost totals, then the
// total as the last refresh computed it.
std::uint8_t burgernum, fliesnum, tunanum, roachnum, tripenum;
double burgercost, fliescost, tunacost, roachcost, tripecost;
double subtotal;

constexpr std::uint8_t maxCount = 255;

void addOne(const MenuItem &item) {
    // A full count stays full, and so does its cost: the two move together.
    if (*item.count == maxCount) return;
    ++*item.count;
    *item.cost = rtl::storedSum(*item.cost, item.price);
}

void removeOne(const MenuItem &item) {
    if (*item.count == 0) return;
    --*item.count;
    *item.cost = rtl::storedDifference(*item.cost, item.price);
}

// The minus button is drawn above the labels, and a count of 100 or more
// would run under it: such a count stands just far enough left to end
// before the button, and goes back to its place once it is short again.
void placeBeforeMinus(TLabel &count, const TButton &minus) {
    const int left = std::min(count.BoundsLeft(), minus.Left() - count.Width());
    if (left != count.Left()) count.setLeft(left);
}

// Money texts and the tender carry the locale's symbol and separators, which
// are shown as they are, an "&" included.
void showMoney(TLabel *label, const std::string &moneyText) {
    label->setCaption(literalCaption(moneyText));
}

// A field's published name: its own, without the underscore that keeps a
// keyword from being a field's name.
std::string publishedName(std::string_view field) {
    if (field.ends_with('_')) field.remove_suffix(1);
    return std::string(field);
}

// The point key's accelerator, which it types as the regional decimal
// separator.
constexpr char pointKey = '.';

// That separator typed on the keyboard presses the point key as well, so that
// the keyboard types what the point key on the screen does.
void separatorPressesPoint(TObject *, std::string &character) {
    if (character == rtl::currentRegionalSettings().decimalSeparator) character = pointKey;
}

TButton *senderButton(TObject *Sender) {
    auto *button = dynamic_cast<TButton *>(Sender);
    if (!button) throw rtl::EInvalidCast("Invalid class typecast");
    return button;
}

} // namespace

const std::array<MenuItem, 5> menuItems = {{
    {"Chunder Burger", 2.5_extended, 'a', 'f', &TCashreg::a, &TCashreg::f, &TCashreg::lburgernum,
     &TCashreg::lburgercost, &burgernum, &burgercost},
    {"French Flies", 1.2_extended, 'b', 'g', &TCashreg::b, &TCashreg::g, &TCashreg::lfliesnum,
     &TCashreg::lfliescost, &fliesnum, &fliescost},
    {"Tuna Thickshake", 1.35_extended, 'd', 'i', &TCashreg::d, &TCashreg::i, &TCashreg::ltunanum,
     &TCashreg::ltunacost, &tunanum, &tunacost},
    {"Cockroach Cluster", 1.5_extended, 'e', 'j', &TCashreg::e, &TCashreg::j, &TCashreg::lroachnum,
     &TCashreg::lroachcost, &roachnum, &roachcost},
    {"Fillet Of Tripe", 2.1_extended, 'c', 'h', &TCashreg::c, &TCashreg::h, &TCashreg::ltripenum,
     &TCashreg::ltripecost, &tripenum, &tripecost},
}};

namespace {

// The names and descriptions a screen reader gives the controls.
void nameControlsForScreenReaders(TCashreg &form) {
    for (const MenuItem &row : menuItems) {
        (form.*row.plus)->setSpokenName(addItemName(row.name));
        (form.*row.minus)->setSpokenName(removeItemName(row.name));
        (form.*row.countLabel)->setSpokenDescription(countDescription(row.name));
        (form.*row.costLabel)->setSpokenDescription(costDescription(row.name));
    }
    form.lsubtotal->setSpokenDescription("Order total");
    form.ltendered->setSpokenDescription("Amount tendered");
    form.lchange->setSpokenDescription("Change");
}

// What a screen reader says after a plus or minus press, from the labels as
// the press left them; nothing for a button of no item row.
std::string spokenAfterItemPress(const TCashreg &form, const TButton *pressed) {
    for (const MenuItem &row : menuItems) {
        if (pressed != form.*row.plus && pressed != form.*row.minus) continue;
        return spokenItemLine(row.name, (form.*row.countLabel)->ShownCaption(),
                              (form.*row.costLabel)->ShownCaption(), form.lsubtotal->ShownCaption());
    }
    return {};
}

std::string spokenTender(const TCashreg &form) {
    return spokenTendered(form.Label4->ShownCaption(), form.ltendered->ShownCaption());
}

} // namespace

TCashreg::TCashreg(TApplication *Owner) : TForm(Owner->Platform()) {
    OnDialogChar = separatorPressesPoint;
    loadDescription("TCASHREG", published());
    nameControlsForScreenReaders(*this);
}

TPublished TCashreg::published() {
    TPublished p;
    p.className = "TCashreg";
#define CASHREG_PUBLISH(Class, name) p.field(publishedName(#name), name);
    CASHREG_CONTROLS(CASHREG_PUBLISH)
#undef CASHREG_PUBLISH

    p.method("doneClick", this, &TCashreg::doneClick);
    p.method("changeClick", this, &TCashreg::changeClick);
    p.method("newClick", this, &TCashreg::newClick);
    p.method("numpad", this, &TCashreg::numpad);
    p.method("onemore", this, &TCashreg::onemore);
    p.method("wipeClick", this, &TCashreg::wipeClick);
    return p;
}

void TCashreg::doneClick(TObject *) {
    Close();
}

void TCashreg::changeClick(TObject *) {
    const std::string tendered = shownCaption(ltendered->Caption());
    if (tendered.empty()) {
        ShowMessage("Please enter some funds!");
        return;
    }
    const rtl::RegionalSettings &settings = rtl::currentRegionalSettings();
    const Extended amount = rtl::textToAmount(tendered, settings);
    // A customer who hands over exactly the total on the screen has paid,
    // even where the stored total lies a hair above that decimal.
    if (amount >= rtl::shownMoneyValue(subtotal)) {
        const Extended changeDue = amount - static_cast<Extended>(subtotal);
        showMoney(lchange, rtl::moneyText(changeDue, settings));
        announce([this] { return spokenChange(lchange->ShownCaption()); });
    } else {
        ShowMessage("Please enter sufficient funds!");
    }
}

void TCashreg::newClick(TObject *) {
    clobber();
    display();
}

void TCashreg::numpad(TObject *Sender) {
    const std::string caption = senderButton(Sender)->Caption();
    if (caption.size() < 2) return;
    const char key = caption[1];
    // The point key types the regional decimal separator, so amounts with
    // cents can be entered whatever the locale.
    if (key == pointKey)
        ltendered->setCaption(ltendered->Caption() +
                              literalCaption(rtl::currentRegionalSettings().decimalSeparator));
    else
        ltendered->setCaption(ltendered->Caption() + key);
    announce([this] { return spokenTender(*this); });
}

void TCashreg::clobber() {
    for (const MenuItem &item : menuItems) {
        *item.count = 0;
        *item.cost = 0;
    }
    ltendered->setCaption("");
    lchange->setCaption("");
}

void TCashreg::display() {
    const rtl::RegionalSettings &settings = rtl::currentRegionalSettings();
    for (const MenuItem &item : menuItems)
        (this->*item.countLabel)->setCaption(rtl::countText(*item.count));
    for (const MenuItem &item : menuItems)
        placeBeforeMinus(*(this->*item.countLabel), *(this->*item.minus));
    // The total adds the costs in the tally's storage order, in extended.
    Extended sum = 0;
    for (const MenuItem &item : menuItems) {
        showMoney(this->*item.costLabel, rtl::moneyText(*item.cost, settings));
        sum += *item.cost;
    }
    subtotal = static_cast<double>(sum);
    showMoney(lsubtotal, rtl::moneyText(subtotal, settings));
}

void TCashreg::onemore(TObject *Sender) {
    const TButton *pressed = senderButton(Sender);
    const std::string name = pressed->Name();
    const char letter = name.empty() ? '\0' : name.front();
    for (const MenuItem &item : menuItems) {
        if (letter == item.plusLetter) addOne(item);
        if (letter == item.minusLetter) removeOne(item);
    }
    display();
    announce([this, pressed] { return spokenAfterItemPress(*this, pressed); });
}

void TCashreg::wipeClick(TObject *) {
    ltendered->setCaption("");
    lchange->setCaption("");
    announce([this] { return spokenTender(*this); });
}
