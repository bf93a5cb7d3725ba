// The application object alone: its title taken from the program file, the
// error box's full-stop rule, and a silent abort that shows no box.
#include "modal_closer.h"
#include "test_application_main.h"

#include "forms/dispatch.h"
#include "rtl/exceptions.h"

#include <QTest>

// Each slot ending in _data adds named rows, and Qt runs the slot of the same name without that
// suffix once per row, reading the columns with QFETCH.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromProgramFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain") << "/usr/bin/cashreg" << "cashreg";
        // The title comes from "CASHREG.EXE" cut at its first full stop to "CASHREG", then the "C"
        // is kept and the rest lowered, giving "Cashreg".
        QTest::newRow("upper case with extension") << "C:/SHOP/CASHREG.EXE" << "Cashreg";
        QTest::newRow("first character kept") << "/opt/cashReg" << "cashreg";
        QTest::newRow("cut at the first full stop") << "/x/Till.v2.bin" << "Till";
        QTest::newRow("non-ASCII lowered") << "/x/K\u00c4SSE" << "K\u00e4sse";
        // When the name starts with its full stop, the cut leaves nothing, so the title is empty.
        QTest::newRow("nothing before the stop") << "/x/.hidden" << "";
        // clang-format on
    }

    void titleFromProgramFile() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::titleFromProgramPath(path), title);
    }

    void errorBoxFullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "Invalid class typecast" << "Invalid class typecast.";
        QTest::newRow("digit") << "code 5" << "code 5.";
        // A quote (0x27), "!" (0x21) and ")" (0x29) all sit below "." (0x2E) in code, so these
        // messages get no added stop.
        QTest::newRow("quote") << "'x' bad'" << "'x' bad'";
        QTest::newRow("exclamation") << "Stop!" << "Stop!";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("parenthesis") << "(none)" << "(none)";
        // "/" is 0x2F, one above ".", so it is treated like a letter or digit and gets a stop.
        QTest::newRow("slash is above the stop") << "a/b/" << "a/b/.";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void errorBoxFullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(TApplication::errorBoxText(message), shown);
    }

    // The closer is set to answer with Return, and its record of whether a box opened is what the
    // check at the end reads.
    void silentAbortShowsNoBox() {
        ModalCloser closer(Qt::Key_Return);
        dispatchEvent([] { throw rtl::EAbort("quietly"); });
        // The wait lets the event loop run, so any box the dispatch showed would have opened
        // before the check.
        QTest::qWait(50);
        QVERIFY(!closer.seen().opened);
    }
};

CASHREG_TEST_MAIN(ApplicationTest)
#include "application_test.moc"
