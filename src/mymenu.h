// The register window: five menu items with plus and minus buttons, their
// counts and costs, the order total, a keypad for the amount tendered, and
// Serve, Clear, New Order and Exit.
#pragma once

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"

class TApplication;

// The form's 58 published controls in declaration order, each by its class
// and field: the fields and the table published to the form description are
// both made from this one list. A field whose name is a C++ keyword carries a
// trailing underscore that its published name does not ("new").
// clang-format off
#define CASHREG_CONTROLS(X) \
    X(TButton, a) X(TButton, b) X(TButton, c) X(TButton, d) X(TButton, e) \
    X(TButton, f) X(TButton, g) X(TButton, h) X(TButton, i) X(TButton, j) \
    X(TLabel, lburgernum) X(TLabel, lfliesnum) X(TLabel, ltripenum) X(TLabel, ltunanum) X(TLabel, lroachnum) \
    X(TBevel, Bevel2) \
    X(TLabel, Label7) X(TLabel, Label8) X(TLabel, Label9) X(TLabel, Label10) X(TLabel, Label11) \
    X(TLabel, lburgercost) X(TLabel, lfliescost) X(TLabel, ltripecost) X(TLabel, ltunacost) X(TLabel, lroachcost) \
    X(TLabel, Label16) X(TLabel, Label17) \
    X(TBevel, Bevel1) X(TBevel, Bevel3) X(TBevel, Bevel4) X(TBevel, Bevel5) X(TBevel, Bevel6) X(TBevel, Bevel7) \
    X(TBevel, Bevel8) \
    X(TLabel, Label1) X(TLabel, Label2) X(TLabel, Label3) \
    X(TButton, nine) X(TButton, eight) X(TButton, seven) X(TButton, six) X(TButton, five) X(TButton, four) \
    X(TButton, three) X(TButton, two) X(TButton, one) X(TButton, zero) X(TButton, point) \
    X(TLabel, lchange) X(TLabel, ltendered) X(TLabel, lsubtotal) \
    X(TBevel, Bevel9) \
    X(TButton, done) X(TButton, new_) X(TButton, wipe) X(TButton, change) \
    X(TLabel, Label4)
// clang-format on

class TCashreg : public TForm {
public:
    explicit TCashreg(TApplication *Owner);

    // Published controls, in declaration order.
#define CASHREG_FIELD(Class, name) Class *name = nullptr;
    CASHREG_CONTROLS(CASHREG_FIELD)
#undef CASHREG_FIELD

    // Published methods, in declaration order.
    void doneClick(TObject *Sender);
    void changeClick(TObject *Sender);
    void newClick(TObject *Sender);
    void numpad(TObject *Sender);
    void clobber();
    void display();
    void onemore(TObject *Sender);
    void wipeClick(TObject *Sender);

private:
    TPublished published();
};

extern TCashreg *Cashreg;
