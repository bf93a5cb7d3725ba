// Reading form descriptions: a good one builds and binds its controls; a bad
// one stops with a message that names the fault and its line.
#include "test_application_main.h"

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/form_description.h"
#include "forms/label.h"

#include <QTest>

namespace {

// A small form class with two published controls and one handler.
class TSmallForm : public TForm {
public:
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

    void load(const QByteArray &text) { loadDescriptionText(text, QStringLiteral("SMALL"), published()); }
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

QByteArray replaced(const char *from, const char *to) {
    QByteArray text(goodDescription);
    const qsizetype at = text.indexOf(from);
    if (at < 0) qFatal("no '%s' in the good description", from);
    return text.replace(at, qstrlen(from), to);
}

// The good description with the text from `from` through the first
// `through` after it replaced.
QByteArray replacedBlock(const char *from, const char *through, const char *to) {
    QByteArray text(goodDescription);
    const qsizetype at = text.indexOf(from);
    const qsizetype end = at < 0 ? -1 : text.indexOf(through, at);
    if (end < 0) qFatal("no '%s' ... '%s' in the good description", from, through);
    return text.replace(at, end + qstrlen(through) - at, to);
}

// The good description with a second published button, stop, whose tab
// order is given.
QByteArray withSecondButton(int tabOrder) {
    QByteArray text(goodDescription);
    const QByteArray stop =
        "  object stop: TButton\n    Left = 8\n    Top = 60\n    Width = 75\n    Height = 25\n"
        "    Caption = 'Stop'\n    TabOrder = " +
        QByteArray::number(tabOrder) + "\n  end\n";
    return text.insert(text.lastIndexOf("end\n"), stop);
}

// A form class whose description is refused while it is being constructed.
class TBrokenForm : public TForm {
public:
    explicit TBrokenForm(TApplication *) {
        TPublished p;
        p.className = "TBrokenForm";
        loadDescriptionText("object Broken: TBrokenForm\n  Flavour = 1\nend\n", QStringLiteral("BROKEN"), p);
    }
};

} // namespace

class FormDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void goodDescriptionBuildsAndBinds() {
        TSmallForm form;
        form.load(goodDescription);
        QVERIFY(form.go);
        QVERIFY(form.lcount);
        QCOMPARE(form.creates, 1);
        QCOMPARE(form.windowTitle(), QStringLiteral("It's small"));
        QCOMPARE(QString::fromStdString(form.lcount->Caption()), QString::fromUtf8("n\u00fcmber"));
        QCOMPARE(form.go->objectName(), QStringLiteral("go"));
        QCOMPARE(form.go->accelerator(), QStringLiteral("G"));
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

    void badDescriptionsNameTheirFault_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("mentions");

        QTest::newRow("empty") << QByteArray("") << 0 << "empty";
        QTest::newRow("unknown class") << replaced("go: TButton", "go: TCheckBox") << 26 << "TCheckBox";
        QTest::newRow("unknown property")
            << replaced("    TabOrder = 0", "    Flavour = 0") << 32 << "Flavour";
        QTest::newRow("unknown colour")
            << replaced("Font.Color = clYellow", "Font.Color = clMauve") << 19 << "clMauve";
        QTest::newRow("unknown handler")
            << replaced("OnClick = goClick", "OnClick = stopClick") << 33 << "stopClick";
        QTest::newRow("unknown field")
            << replaced("object go: TButton", "object halt: TButton") << 26 << "halt";
        // A bevel that carries only what a bevel reads, so that the field's
        // class check is what refuses it.
        QTest::newRow("field of another class")
            << replacedBlock(
                   "  object go: TButton", "  end\nend\n",
                   "  object go: TBevel\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                   "  end\nend\n")
            << 26 << "not of class TBevel";
        QTest::newRow("unbound field")
            << replacedBlock("  object lcount: TLabel", "  end\n", "") << 1 << "'lcount' has no control";
        QTest::newRow("duplicate tab order") << withSecondButton(0) << 35 << "second control with TabOrder 0";
        QTest::newRow("gap in tab order") << withSecondButton(2) << 1 << "gap before 2";
        QTest::newRow("wrong form class")
            << replaced("Small: TSmallForm", "Small: TBigForm") << 1 << "TBigForm";
        QTest::newRow("missing end") << QByteArray(goodDescription).replace("\nend\n", "\n") << 34 << "end";
        QTest::newRow("text after the end") << QByteArray(goodDescription) + "junk\n" << 36 << "junk";
        QTest::newRow("not a property") << replaced("  Top = 20", "  Top 20") << 3 << "Top 20";
        QTest::newRow("bad integer") << replaced("Left = 10", "Left = 1O") << 2 << "1O";
        QTest::newRow("unclosed string") << replaced("'It''s small'", "'It''s small") << 6 << "quote";
        QTest::newRow("bad set") << replaced("[fsBold]", "[fsBold") << 22 << "]";
        QTest::newRow("unsupported style") << replaced("[fsBold]", "[fsBold, fsWavy]") << 22 << "fsWavy";
        QTest::newRow("string for an integer") << replaced("Width = 300", "Width = '300'") << 4 << "integer";
        QTest::newRow("missing tab order") << replaced("    TabOrder = 0\n", "") << 26 << "TabOrder";
        QTest::newRow("duplicate name")
            << replaced("object go: TButton", "object lcount: TButton") << 26 << "second";
        QTest::newRow("nested control")
            << replaced("  end\n  object go", "    object x: TBevel\n    end\n  end\n  object go") << 25
            << "cannot hold";
    }

    void badDescriptionsNameTheirFault() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, mentions);
        TSmallForm form;
        form.publishesStop = text.contains("object stop:");
        try {
            form.load(text);
            QFAIL("the description was accepted");
        } catch (const EFormDescriptionError &e) {
            const QString message = QString::fromStdString(e.Message());
            QVERIFY2(message.contains(mentions), qPrintable(message));
            QVERIFY2(message.startsWith(QStringLiteral("SMALL line %1:").arg(line)), qPrintable(message));
            QCOMPARE(e.line(), line);
        }
        QCOMPARE(form.creates, 0);
    }
};

CASHREG_TEST_MAIN(FormDescriptionTest)
#include "form_description_test.moc"
