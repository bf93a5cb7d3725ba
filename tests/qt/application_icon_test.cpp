// The application icon: set from the embedded PNG once the first window has
// been exposed, and after its delay when no window is.
#include "qt/application_icon.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Converted to ARGB32 so that comparisons with applicationIcon match pixel formats as well as
// pixels.
QImage embeddedIcon() {
    QImage image(QStringLiteral(":/MAINICON"));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage applicationIcon() {
    return QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot, so each one starts with no application icon.
    void init() { QApplication::setWindowIcon(QIcon()); }

    void embeddedIconIsA32By32Image() {
        const QImage icon = embeddedIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
    }

    void waitsForTheFirstExposeThenSetsTheEmbeddedIcon() {
        // The one-hour delay keeps the timer from firing during the test, so only the window's
        // expose can set the icon.
        qt::ApplicationIcon icon(nullptr, 1h);
        QCoreApplication::processEvents();
        QVERIFY(QApplication::windowIcon().isNull());

        QWidget window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(applicationIcon(), embeddedIcon());
        QCOMPARE(window.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 embeddedIcon());
    }

    void isSetAfterItsDelayWhenNoWindowIsExposed() {
        // With no window shown, only the 50 ms timer can set the icon; QTRY_VERIFY polls until it
        // does.
        qt::ApplicationIcon icon(nullptr, 50ms);
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(applicationIcon(), embeddedIcon());
    }

    void isSetOnlyOnce() {
        qt::ApplicationIcon icon(nullptr, 1h);
        icon.apply();
        QCOMPARE(applicationIcon(), embeddedIcon());
        // Cleared by hand after apply; the later expose leaving it null shows the icon is set only
        // once.
        QApplication::setWindowIcon(QIcon());
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY(QApplication::windowIcon().isNull());
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "application_icon_test.moc"
