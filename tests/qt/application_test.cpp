// The application object alone: its title taken from the program file, and
// a silent abort that shows no box. The error box's full-stop rule is the
// framework's (tests/forms).
#include "box_closer.h"
#include "test_application_main.h"

#include "forms/dispatch.h"
#include "rtl/exceptions.h"

#include <QTest>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromProgramFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain") << "/usr/bin/cashreg" << "cashreg";
        QTest::newRow("upper case with extension") << "C:/SHOP/CASHREG.EXE" << "Cashreg";
        QTest::newRow("first character kept") << "/opt/cashReg" << "cashreg";
        QTest::newRow("cut at the first full stop") << "/x/Till.v2.bin" << "Till";
        QTest::newRow("non-ASCII lowered") << "/x/K\u00c4SSE" << "K\u00e4sse";
        QTest::newRow("nothing before the stop") << "/x/.hidden" << "";
        // clang-format on
    }

    void titleFromProgramFile() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::titleFromProgramPath(path), title);
    }

    void silentAbortShowsNoBox() {
        BoxCloser closer(Qt::Key_Return);
        dispatchEvent([] { throw rtl::EAbort("quietly"); });
        QTest::qWait(50);
        QVERIFY(!closer.seen().opened);
    }
};

CASHREG_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
