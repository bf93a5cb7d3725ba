// The one line for a platform that could not start, from what Qt and the X
// client library said: a display that refused the connection is told from
// one that cannot be reached.
#include "qt/session/qt_messages.h"

#include <QTest>

class PlatformLineTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the display Qt failed to reach, what the X client library wrote, and the
    // reason expected. Written text that is empty or only blank lines reads as a display that
    // cannot be reached. The three authorisation messages read as a refusal for want of
    // authorisation, and any other message as a plain refusal, each quoting the first line it
    // wrote. An empty display name gives the DISPLAY reason.
    void xDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("nothing said: not reached") << ":5" << "" << "the X display \":5\" cannot be reached";
        QTest::newRow("blank lines only") << ":5" << "\n\n" << "the X display \":5\" cannot be reached";
        QTest::newRow("a cookie it does not know") << ":5" << "Invalid MIT-MAGIC-COOKIE-1 key\n" << "the X display \":5\" refused the connection for want of authorisation (Invalid MIT-MAGIC-COOKIE-1 key)";
        QTest::newRow("no cookie") << ":5" << "Authorization required, but no authorization protocol specified\n\n" << "the X display \":5\" refused the connection for want of authorisation (Authorization required, but no authorization protocol specified)";
        QTest::newRow("older servers without a cookie") << ":5" << "No protocol specified\n" << "the X display \":5\" refused the connection for want of authorisation (No protocol specified)";
        QTest::newRow("another refusal") << ":5" << "Maximum number of clients reached\n" << "the X display \":5\" refused the connection (Maximum number of clients reached)";
        QTest::newRow("no display named") << "" << "" << "no X display is named (DISPLAY is not set)";
        // clang-format on
    }

    void xDisplay() {
        QFETCH(QString, display);
        QFETCH(QString, written);
        QFETCH(QString, reason);
        // These are the two lines Qt logs when the xcb plugin cannot start: the failed connection
        // naming the display, then the plugin failure.
        const QStringList messages{
            QStringLiteral("could not connect to display %1").arg(display),
            QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."),
        };
        QCOMPARE(qt::qtmessages::missingPlatformLine(messages, display, {}, QStringLiteral("fatal"), written),
                 QStringLiteral("cashreg: cannot open the register window: ") + reason);
    }
};

// No QApplication is created, because the function under test only reads the strings it is given.
QTEST_APPLESS_MAIN(PlatformLineTest)
#include "platform_line_test.moc"
