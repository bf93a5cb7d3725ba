// The register inside the application's message loop: how a handler's
// failure is reported while the loop goes on, the boxes' caption, and Exit
// and the window's close ending the loop.
#include "box_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include "forms/application_title.h"
#include "forms/dispatch.h"
#include "rtl/exceptions.h"

#include <QTest>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

class ApplicationLoopTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    // Kind 0 raises a real invalid cast through the form's own handler, and kinds 1 to 4 are
    // thrown directly. The expected texts end in a full stop unless the message already ends in
    // "!".
    void handlerFailuresAreReportedAndTheLoopGoesOn_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("invalid cast") << 0 << "Invalid class typecast.";
        QTest::newRow("conversion error") << 1 << "'x' is not a valid floating point value.";
        QTest::newRow("out of memory") << 2 << "std::bad_alloc.";
        QTest::newRow("standard exception") << 3 << "broken!";
        QTest::newRow("unknown throw") << 4 << "An exception of an unknown kind was raised.";
    }

    void handlerFailuresAreReportedAndTheLoopGoesOn() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        RegisterFixture r;
        // This click puts the burger count at 1 before the failure, so the test can later see that
        // the failed handler left it alone.
        r.click("a");
        // The closer answers the box with Return and records what it showed, so the handler
        // returns and the loop goes on.
        BoxCloser closer(Qt::Key_Return);
        // The lambda runs as a handler in the loop's dispatch, which catches the failure and
        // reports it in an error box.
        dispatchEvent([&] {
            switch (kind) {
            case 0:
                // Handing onemore a label as its sender makes its cast fail.
                r.form().onemore(r.label("Label7"));
                break;
            case 1:
                throw rtl::EConvertError("'x' is not a valid floating point value");
            case 2:
                throw std::bad_alloc();
            case 3:
                throw std::runtime_error("broken!");
            default:
                throw 42;
            }
        });
        QVERIFY(closer.seen().opened);
        QVERIFY(closer.seen().isErrorBox);
        QCOMPARE(closer.seen().caption, QString::fromStdString(Application->Title()));
        QCOMPARE(closer.seen().text, shown);
        // The count is unchanged after the failure, and the next click still adds to it.
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
        r.click("a");
        QCOMPARE(r.text("lburgernum"), QStringLiteral("2"));
    }

    void numpadChecksItsSender() {
        RegisterFixture r;
        BoxCloser closer(Qt::Key_Return);
        dispatchEvent([&] { r.form().numpad(r.label("Label4")); });
        QCOMPARE(closer.seen().text, QStringLiteral("Invalid class typecast."));
        // The cast fails before numpad touches the tendered amount, so it stays empty.
        QCOMPARE(r.text("ltendered"), QString());
    }

    void messageBoxCaptionIsTheApplicationTitle() {
        RegisterFixture r;
        BoxCloser closer(Qt::Key_Return);
        r.click("change");
        QCOMPARE(closer.seen().caption, QString::fromStdString(Application->Title()));
        const FormsPlatform &platform = Application->Platform();
        // The title is the program's file name turned to lower case by the platform's own
        // lowerCase.
        const std::string title =
            titleFromProgramPath(QCoreApplication::applicationFilePath().toStdString(),
                                 [&platform](std::string_view text) { return platform.lowerCase(text); });
        QCOMPARE(QString::fromStdString(Application->Title()), QString::fromStdString(title));
    }

    void exitAndCloseEndTheLoop_data() {
        QTest::addColumn<bool>("viaExitButton");
        QTest::newRow("Exit button") << true;
        QTest::newRow("window close") << false;
    }

    void exitAndCloseEndTheLoop() {
        QFETCH(bool, viaExitButton);
        // The first form the application creates is its main form; later
        // rows run the loop again with the same one.
        static TCashreg *form = nullptr;
        // Only the first form created becomes the main form. The pointer is static so that the
        // second row reuses it instead of creating a form that would not be the main one.
        if (!form) Application->CreateForm(form);
        QCOMPARE(static_cast<TForm *>(form), Application->MainForm());
        QTimer::singleShot(50, [&] {
            if (viaExitButton)
                QTest::mouseClick(qt::widgetOf(*form->done), Qt::LeftButton);
            else
                qt::widgetOf(*form)->close();
        });
        bool timedOut = false;
        // This is a watchdog. If Run has not returned within ten seconds, it ends the loop with
        // code 3 and the test fails instead of hanging.
        QTimer::singleShot(10000, [&] {
            timedOut = true;
            QCoreApplication::exit(3);
        });
        Application->Run();
        QVERIFY(!timedOut);
        QVERIFY(!qt::widgetOf(*form)->isVisible());
    }
};

CASHREG_TEST_MAIN(ApplicationLoopTest)
#include "application_loop_test.moc"
