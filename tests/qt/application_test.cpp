// The application object alone on the Qt platform: its title taken from the
// program file by the framework's rule with Qt's lower case, and a silent
// abort that shows no box. The rule itself and the error box's full-stop rule
// are the framework's (tests/forms).
#include "box_closer.h"
#include "test_application_main.h"

#include "forms/application_title.h"
#include "forms/dispatch.h"
#include "rtl/exceptions.h"

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <string_view>

namespace {

// The title the program file's name gives with the platform's lower case.
QString titleWithPlatformCase(const QString &path) {
    const FormsPlatform &platform = Application->Platform();
    return QString::fromStdString(titleFromProgramPath(
        path.toStdString(), [&platform](std::string_view text) { return platform.lowerCase(text); }));
}

} // namespace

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
        QCOMPARE(titleWithPlatformCase(path), title);
    }

    // The application's own title comes from this program's file.
    void titleIsThisProgramsFile() {
        QCOMPARE(QString::fromStdString(Application->Title()),
                 titleWithPlatformCase(QCoreApplication::applicationFilePath()));
        QCOMPARE(QString::fromStdString(Application->Title()), QStringLiteral("application_test"));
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
