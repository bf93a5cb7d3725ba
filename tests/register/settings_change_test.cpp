// The system's locale changes while the register runs: the announcement
// alone leaves every label as it is; the new settings show from the next
// refresh or Serve and read the next tendered amount. Runs with LANG as the
// system locale gives it, so LANG follows the change.
#include "box_closer.h"
#include "qt/qt_platform.h"
#include "qt/session/settings_watcher.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include "rtl/regional_settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {

// What a desktop's region settings do: ask the locale service to set the
// system locale, which then announces it.
void setSystemLocale(const QStringList &locale) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.locale1"), QStringLiteral("/org/freedesktop/locale1"),
        QStringLiteral("org.freedesktop.locale1"), QStringLiteral("SetLocale"));
    call << locale << false;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

bool announce(const QStringList &locale) {
    QSignalSpy reloaded(qt::QtPlatform::current()->settingsWatcher(), &qt::SettingsWatcher::settingsReloaded);
    setSystemLocale(locale);
    return reloaded.wait(10000);
}

const QString euro = QStringLiteral("\u20ac");

// Asks the stand-in to misbehave: see localed_stand_in.cpp.
void askStandIn(const QString &method, const QVariantList &arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.locale1"),
                                                       QStringLiteral("/org/freedesktop/locale1"),
                                                       QStringLiteral("test.LocaleStandIn"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

QVariant wrapped(const QVariant &value) {
    return QVariant::fromValue(QDBusVariant(value));
}

} // namespace

class SettingsChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTRY_VERIFY_WITH_TIMEOUT(qt::QtPlatform::current()->settingsWatcher()->ready(), 10000);
    }

    void newSettingsShowFromTheNextRefreshOrServe() {
        RegisterFixture r;
        r.click("a five point five");
        QCOMPARE(r.text("lburgercost"), QStringLiteral("$2.50"));
        QCOMPARE(r.text("ltendered"), QStringLiteral("5.5"));

        QVERIFY(announce({QStringLiteral("LANG=de_DE.UTF-8")}));
        QCOMPARE(r.text("lburgercost"), QStringLiteral("$2.50"));
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$2.50"));
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
        QCOMPARE(r.text("ltendered"), QStringLiteral("5.5"));

        // The amount typed before the change is read with the new decimal
        // separator, which it no longer has.
        {
            BoxCloser closer(Qt::Key_Return);
            r.click("change");
            QVERIFY(closer.seen().isErrorBox);
            QCOMPARE(closer.seen().text, QStringLiteral("'5.5' is not a valid floating point value."));
        }

        // The point key now types the new separator, and Serve writes the
        // change in the new form while the refreshed labels keep the old.
        r.click("wipe five point five change");
        QCOMPARE(r.text("ltendered"), QStringLiteral("5,5"));
        QCOMPARE(r.text("lchange"), QStringLiteral("3,00 ") + euro);
        QCOMPARE(r.text("lburgercost"), QStringLiteral("$2.50"));

        r.click("a");
        QCOMPARE(r.text("lburgercost"), QStringLiteral("5,00 ") + euro);
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("5,00 ") + euro);
        QCOMPARE(r.text("lchange"), QStringLiteral("3,00 ") + euro);
    }

    void aCategoryTheSystemSetsIsTaken() {
        RegisterFixture r;
        QVERIFY(announce({QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_MONETARY=en_GB.UTF-8")}));
        r.click("b");
        QCOMPARE(r.text("lfliescost"), QStringLiteral("\u00a31.20"));

        QVERIFY(announce({QStringLiteral("LANG=en_US.UTF-8")}));
        r.click("b");
        QCOMPARE(r.text("lfliescost"), QStringLiteral("$2.40"));
    }

    // A reply or announcement that is not a locale leaves the money format
    // in force as it was, and the watcher still follows the next real change.
    void malformedAnnouncementKeepsTheSettings_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");

        const QString announce = QStringLiteral("Announce");
        const QString invalidate = QStringLiteral("Invalidate");
        const QStringList german{QStringLiteral("LANG=de_DE.UTF-8")};
        const QStringList noAssignment{QStringLiteral("en_US.UTF-8")};
        const QStringList oneNoAssignment{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_MONETARY")};
        QTest::newRow("changed to a string") << announce << QVariantList{wrapped(QStringLiteral("LANG=C"))};
        QTest::newRow("changed to a number") << announce << QVariantList{wrapped(42)};
        QTest::newRow("changed to a list of numbers")
            << announce << QVariantList{wrapped(QVariantList{1, 2})};
        QTest::newRow("changed to an entry without =") << announce << QVariantList{wrapped(noAssignment)};
        QTest::newRow("changed to a list with an entry without =")
            << announce << QVariantList{wrapped(oneNoAssignment)};
        QTest::newRow("answered with a number") << invalidate << QVariantList{wrapped(7), false};
        QTest::newRow("answered with a string")
            << invalidate << QVariantList{wrapped(QStringLiteral("LANG=C")), false};
        QTest::newRow("answered with an entry without =")
            << invalidate << QVariantList{wrapped(noAssignment), false};
        QTest::newRow("answered with a list, not a variant")
            << invalidate << QVariantList{wrapped(QStringList{QStringLiteral("LANG=C")}), true};
    }

    void malformedAnnouncementKeepsTheSettings() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QVERIFY(announce({QStringLiteral("LANG=de_DE.UTF-8")}));
        const rtl::RegionalSettings before = rtl::currentRegionalSettings();

        qt::SettingsWatcher *watcher = qt::QtPlatform::current()->settingsWatcher();
        QSignalSpy reloaded(watcher, &qt::SettingsWatcher::settingsReloaded);
        QSignalSpy ignored(watcher, &qt::SettingsWatcher::announcementIgnored);
        askStandIn(method, arguments);
        QTRY_VERIFY_WITH_TIMEOUT(reloaded.count() + ignored.count() > 0, 10000);
        QVERIFY(rtl::currentRegionalSettings() == before);

        RegisterFixture r;
        r.click("a one point five");
        QCOMPARE(r.text("lburgercost"), QStringLiteral("2,50 ") + euro);
        QCOMPARE(r.text("ltendered"), QStringLiteral("1,5"));

        // Still following: a sound answer after the malformed one is taken.
        QSignalSpy followed(watcher, &qt::SettingsWatcher::settingsReloaded);
        askStandIn(QStringLiteral("Invalidate"),
                   {wrapped(QStringList{QStringLiteral("LANG=en_US.UTF-8")}), false});
        QVERIFY(followed.wait(10000));
        r.click("a");
        QCOMPARE(r.text("lburgercost"), QStringLiteral("$5.00"));
    }
};

CASHREG_TEST_MAIN(SettingsChangeTest)
#include "settings_change_test.moc"
