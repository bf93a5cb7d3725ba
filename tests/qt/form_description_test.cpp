// A form description read on the Qt platform: a good one builds and binds its
// controls and shows them in widgets; a form whose description is refused
// while it is constructed is not kept. The refusals themselves are the
// framework's (tests/forms/form_description_test.cpp).
#include "test_application_main.h"

#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/form_description.h"
#include "forms/label.h"
#include "qt/widget_of.h"

#include <QTest>

#include <string>

namespace {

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

    TPublished published() {
        TPublished p;
        p.className = "TSmallForm";
        p.field("go", go);
        p.field("lcount", lcount);
        p.method("goClick", this, &TSmallForm::goClick);
        p.method("formCreate", this, &TSmallForm::formCreate);
        return p;
    }

    void load(const std::string &text) { loadDescriptionText(text, "SMALL", published()); }
};

const char *const goodDescription = R"(object Small: TSmallForm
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

// A form class whose description is refused while it is being constructed.
class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(TApplication *owner) : TForm(owner->Platform()) {
        TPublished p;
        p.className = "TBrokenForm";
        loadDescriptionText("object Broken: TBrokenForm\n  Flavour = 1\nend\n", "BROKEN", p);
    }
};

} // namespace

class FormDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void goodDescriptionBuildsAndBinds() {
        TSmallForm form(Application);
        form.load(goodDescription);
        QVERIFY(form.go);
        QVERIFY(form.lcount);
        QCOMPARE(form.creates, 1);
        QCOMPARE(widgetOf(form)->windowTitle(), QStringLiteral("It's small"));
        QCOMPARE(QString::fromStdString(form.lcount->Caption()), QString::fromUtf8("n\u00fcmber"));
        QCOMPARE(widgetOf(*form.go)->objectName(), QStringLiteral("go"));
        QCOMPARE(widgetOf(*form.go)->parentWidget(), widgetOf(form)->surface());
        QCOMPARE(widgetOf(*form.lcount)->parentWidget(), widgetOf(form)->surface());
        QCOMPARE(QString::fromStdString(form.go->Accelerator()), QStringLiteral("G"));
        form.go->Click();
        QCOMPARE(QString::fromStdString(form.lcount->Caption()), QStringLiteral("1"));
    }

    // The application keeps neither the half-built form nor a reference to
    // it; the sanitizer run sees that its memory is freed.
    void formWhoseConstructionThrowsIsNotKept() {
        TBrokenForm *reference = nullptr;
        QVERIFY_THROWS_EXCEPTION(EFormDescriptionError, Application->CreateForm(reference));
        QCOMPARE(reference, nullptr);
        QCOMPARE(Application->MainForm(), nullptr);
    }
};

CASHREG_TEST_MAIN(FormDescriptionTest)
#include "form_description_test.moc"
