// The register window: five menu items with plus and minus buttons, their
// counts and costs, the order total, a keypad for the amount tendered, and
// Serve, Clear, New Order and Exit.
#pragma once

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"

class TApplication;

class TCashreg : public TForm {
public:
    explicit TCashreg(TApplication *Owner);

    // Published controls, in declaration order.
    TButton *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    TButton *f = nullptr, *g = nullptr, *h = nullptr, *i = nullptr, *j = nullptr;
    TLabel *lburgernum = nullptr, *lfliesnum = nullptr, *ltripenum = nullptr, *ltunanum = nullptr,
           *lroachnum = nullptr;
    TBevel *Bevel2 = nullptr;
    TLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    TLabel *lburgercost = nullptr, *lfliescost = nullptr, *ltripecost = nullptr, *ltunacost = nullptr,
           *lroachcost = nullptr;
    TLabel *Label16 = nullptr, *Label17 = nullptr;
    TBevel *Bevel1 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr, *Bevel6 = nullptr,
           *Bevel7 = nullptr, *Bevel8 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TButton *nine = nullptr, *eight = nullptr, *seven = nullptr, *six = nullptr, *five = nullptr,
            *four = nullptr, *three = nullptr, *two = nullptr, *one = nullptr, *zero = nullptr,
            *point = nullptr;
    TLabel *lchange = nullptr, *ltendered = nullptr, *lsubtotal = nullptr;
    TBevel *Bevel9 = nullptr;
    TButton *done = nullptr, *new_ = nullptr, *wipe = nullptr, *change = nullptr;
    TLabel *Label4 = nullptr;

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
