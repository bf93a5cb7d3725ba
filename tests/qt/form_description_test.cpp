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
#include "small_form.h"

#include <QTest>

#include <string>

namespace {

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
        QCOMPARE(qt::widgetOf(form)->windowTitle(), QStringLiteral("It's small"));
        QCOMPARE(QString::fromStdString(form.lcount->Caption()), QString::fromUtf8("n\u00fcmber"));
        QCOMPARE(qt::widgetOf(*form.go)->objectName(), QStringLiteral("go"));
        QCOMPARE(qt::widgetOf(*form.go)->parentWidget(), qt::widgetOf(form)->surface());
        QCOMPARE(qt::widgetOf(*form.lcount)->parentWidget(), qt::widgetOf(form)->surface());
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
