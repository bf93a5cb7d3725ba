// A small form class with two published controls and one handler, and the
// good description it is read from: the refusal rows put one fault each into
// it, and the Qt test reads it into widgets.
#pragma once

#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"

#include <string>

// A small form class with two published controls and one handler.
class TSmallForm : public TForm {
public:
    explicit TSmallForm(TApplication *owner) : TForm(owner->Platform()) {}

    TButton *go = nullptr;
    TLabel *lcount = nullptr;
    int clicks = 0;
    int creates = 0;

    void goClick(TObject *) { lcount->setCaption(std::to_string(++clicks)); }
    void formCreate(TObject *) { ++creates; }

    // A second button, published only for the descriptions that hold one.
    TButton *stop = nullptr;
    bool publishesStop = false;

    TPublished published() {
        TPublished p;
        p.className = "TSmallForm";
        p.field("go", go);
        if (publishesStop) p.field("stop", stop);
        p.field("lcount", lcount);
        p.method("goClick", this, &TSmallForm::goClick);
        p.method("formCreate", this, &TSmallForm::formCreate);
        return p;
    }

    void load(const std::string &text) { loadDescriptionText(text, "SMALL", published()); }
};

inline const std::string goodDescription = R"(object Small: TSmallForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'It''s small'
  Color = clNavy
  OnCreate = formCreate
  PixelsPerInch = 120
  TextHeight = 16
  object lcount: TLabel
    Left = 8
    Top = 40
    Width = 9
    Height = 19
    Caption = 'n'#252'mber'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object go: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Go'
    TabOrder = 0
    OnClick = goClick
  end
end
)";
