// Working the register from the keyboard on Qt: the keyboard table the
// recording platform's test holds the framework to (keyboard_cases.h), here
// sent as Qt key events to the widgets, which must hand each to the
// framework as it is; and what the widgets do themselves: Space and held
// keys, the default-button look, the focus given back after a box.
#include "box_closer.h"
#include "keyboard_cases.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include "rtl/regional_settings.h"

#include <QApplication>
#include <QTest>

namespace {

// Sends one key, written as an optional modifier prefix ("S-", "C-", "A-",
// "KP-" for the numeric keypad) and a key name or a single character.
void sendKey(QString token) {
    Qt::KeyboardModifiers mods;
    for (;;) {
        if (token.startsWith("S-") && token.size() > 2)
            mods |= Qt::ShiftModifier;
        else if (token.startsWith("C-") && token.size() > 2)
            mods |= Qt::ControlModifier;
        else if (token.startsWith("A-") && token.size() > 2)
            mods |= Qt::AltModifier;
        else if (token.startsWith("KP-")) {
            mods |= Qt::KeypadModifier;
            token.remove(0, 1);
        } else
            break;
        token.remove(0, 2);
    }
    static const QHash<QString, Qt::Key> named{
        {"Tab", Qt::Key_Tab},      {"Backtab", Qt::Key_Backtab}, {"Right", Qt::Key_Right},
        {"Left", Qt::Key_Left},    {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},
        {"Enter", Qt::Key_Return}, {"KEnter", Qt::Key_Enter},    {"Esc", Qt::Key_Escape},
        {"Space", Qt::Key_Space},
    };
    QWidget *target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY(target);
    if (named.contains(token)) {
        const Qt::Key key = (token == "Tab" && (mods & Qt::ShiftModifier)) ? Qt::Key_Backtab : named[token];
        sendKeyPair(target, key, mods, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        return;
    }
    QVERIFY(token.size() == 1);
    const QChar c = token.front();
    sendKeyPair(target, Qt::Key(c.toUpper().unicode()), mods, QString(c));
}

// Holds one key on the focused button: a sequence of "down" (a press),
// "up" (a release), "pair" (a repeat as X sends it: a release and a press
// with one timestamp, which Qt did not recognise), "pair*" (the same pair
// marked as an auto-repeat, as Qt marks it when it does, and as Wayland
// marks every repeat) and "down+" (a repeat that is a press alone, as with
// detectable auto-repeat). Each step comes 33 ms after the one before.
void holdKey(Qt::Key key, const QString &text, const QString &steps) {
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    quint64 at = 100000;
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        event.setTimestamp(at);
        QApplication::sendEvent(target, &event);
    };
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        at += 33;
        if (step == "down" || step == "down+") {
            send(QEvent::KeyPress, false);
        } else if (step == "up") {
            send(QEvent::KeyRelease, false);
        } else if (step == "pair" || step == "pair*") {
            send(QEvent::KeyRelease, step == "pair*");
            send(QEvent::KeyPress, step == "pair*");
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// The order every row of the keyboard table starts from.
void startOrder(RegisterFixture &r) {
    keyboard_cases::makeStartOrder(r);
    QCOMPARE(r.text("ltendered"), QString(keyboard_cases::startTendered));
    QCOMPARE(r.text("lchange"), QString(keyboard_cases::startChange));
    QCOMPARE(r.text("lburgernum"), QString(keyboard_cases::startBurgers));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    void keys_data() {
        QTest::addColumn<QString>("start"); // button clicked first with the mouse, or none
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("tendered");
        QTest::addColumn<QString>("burgers");
        for (const keyboard_cases::KeyCase &k : keyboard_cases::keys)
            QTest::newRow(k.what) << k.start << k.keys << k.focus << k.tendered << k.burgers;
    }

    void keys() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, tendered);
        QFETCH(QString, burgers);
        RegisterFixture r;
        QVERIFY(r.activate());
        QCOMPARE(focusedControlName(), QStringLiteral("a"));
        startOrder(r);
        if (QTest::currentTestFailed()) return;
        if (!start.isEmpty()) {
            r.click(start);
            QCOMPARE(focusedControlName(), start);
        }
        // A key that opened a box would show it; the closer takes it away.
        BoxCloser closer(Qt::Key_Escape);
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts))
            sendKey(key);
        QCOMPARE(focusedControlName(), focus);
        QCOMPARE(r.text("ltendered"), tendered);
        QCOMPARE(r.text("lburgernum"), burgers);
        // No key served, cleared or ended anything.
        QCOMPARE(r.text("lchange"), QString(keyboard_cases::startChange));
        QVERIFY(!closer.seen().opened);
        QVERIFY(r.window()->isVisible());
    }

    // The regional decimal separator typed on the keyboard presses the point
    // key, which types it, as the full stop does.
    void decimalSeparator_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tendered");
        for (const keyboard_cases::SeparatorCase &c : keyboard_cases::separators)
            QTest::newRow(c.what) << c.settings << QString::fromUtf8(c.keys) << QString::fromUtf8(c.tendered);
    }

    void decimalSeparator() {
        QFETCH(QString, settings);
        QFETCH(QString, keys);
        QFETCH(QString, tendered);
        RegisterFixture r;
        QVERIFY(r.activate());
        startOrder(r);
        if (QTest::currentTestFailed()) return;
        if (settings == "de") useGermanSettings();
        if (settings == "arabic") useArabicSeparators();
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts))
            sendKey(key);
        QCOMPARE(r.text("ltendered"), tendered);
        QCOMPARE(focusedControlName(), QStringLiteral("a"));
        QCOMPARE(r.text("lchange"), QString(keyboard_cases::startChange));
    }

    // Space clicks once per press however long it is held; Enter and typed
    // characters count every repeat as one more press.
    void heldKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("burgers");
        QTest::addColumn<QString>("tendered");

        // clang-format off
        QTest::newRow("Space tapped") << "Space" << "down up" << "1" << "";
        QTest::newRow("Space tapped twice") << "Space" << "down up down up" << "2" << "";
        QTest::newRow("Space held, repeats marked") << "Space" << "down pair* pair* pair* up" << "1" << "";
        QTest::newRow("Space held, repeats unrecognised") << "Space" << "down pair pair pair up" << "1" << "";
        QTest::newRow("Space held, repeats partly recognised")
            << "Space" << "down pair* pair pair* pair pair up" << "1" << "";
        QTest::newRow("Space held, repeats as presses alone")
            << "Space" << "down down+ down+ down+ up" << "1" << "";
        QTest::newRow("Space held twice") << "Space" << "down pair pair up down pair* pair up" << "2" << "";
        QTest::newRow("Enter held, repeats marked") << "Enter" << "down pair* pair* pair* up" << "4" << "";
        QTest::newRow("Enter held, repeats unrecognised") << "Enter" << "down pair pair up" << "3" << "";
        QTest::newRow("Enter held, repeats as presses alone")
            << "Enter" << "down down+ down+ up" << "3" << "";
        QTest::newRow("digit held, repeats marked") << "9" << "down pair* pair* pair* up" << "0" << "9999";
        QTest::newRow("digit held, repeats unrecognised") << "9" << "down pair pair up" << "0" << "999";
        QTest::newRow("digit held, repeats as presses alone") << "9" << "down down+ down+ up" << "0" << "999";
        // clang-format on
    }

    void heldKeys() {
        QFETCH(QString, key);
        QFETCH(QString, steps);
        QFETCH(QString, burgers);
        QFETCH(QString, tendered);
        static const QHash<QString, std::pair<Qt::Key, QString>> keys{
            {"Space", {Qt::Key_Space, QStringLiteral(" ")}},
            {"Enter", {Qt::Key_Return, QStringLiteral("\r")}},
            {"9", {Qt::Key_9, QStringLiteral("9")}},
        };
        RegisterFixture r;
        QVERIFY(r.activate());
        QCOMPARE(focusedControlName(), QStringLiteral("a"));
        holdKey(keys[key].first, keys[key].second, steps);
        QCOMPARE(r.text("lburgernum"), burgers);
        QCOMPARE(r.text("ltendered"), tendered);
        QCOMPARE(focusedControlName(), QStringLiteral("a"));
    }

    void focusedButtonIsDrawnAsDefault() {
        RegisterFixture r;
        QVERIFY(r.activate());
        QVERIFY(r.buttonWidget("a")->isDefault());
        sendKey("Tab");
        QVERIFY(!r.buttonWidget("a")->isDefault());
        QVERIFY(r.buttonWidget("b")->isDefault());
    }

    // Enter, Space and Escape each close either box; the register takes
    // input again, and the focus is back on Serve, which opened the box.
    void boxesCloseByKeyAndGiveTheFocusBack_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<bool>("errorBox");
        // clang-format off
        QTest::newRow("message, Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("message, Space") << int(Qt::Key_Space) << false;
        QTest::newRow("message, Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("error, Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("error, Space") << int(Qt::Key_Space) << true;
        QTest::newRow("error, Escape") << int(Qt::Key_Escape) << true;
        // clang-format on
    }

    void boxesCloseByKeyAndGiveTheFocusBack() {
        QFETCH(int, closeKey);
        QFETCH(bool, errorBox);
        RegisterFixture r;
        QVERIFY(r.activate());
        // Two points make Serve fail with the error box; nothing tendered
        // brings the notice.
        if (errorBox) r.click("point point");
        {
            BoxCloser closer(closeKey);
            r.click("change");
            QVERIFY(closer.seen().opened);
            QCOMPARE(closer.seen().isErrorBox, errorBox);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(focusedControlName(), QStringLiteral("change"));
        // Enter now presses Serve again, so the focus really is back.
        BoxCloser again(Qt::Key_Return);
        sendKey("Enter");
        QVERIFY(again.seen().opened);
        QCOMPARE(again.seen().isErrorBox, errorBox);
        QTRY_COMPARE(focusedControlName(), QStringLiteral("change"));
        QCOMPARE(r.text("lburgernum"), QStringLiteral("0"));
        // The register takes input again.
        r.click("a");
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
    }

    void keyedClickFailsLikeAMouseClick() {
        RegisterFixture r;
        QVERIFY(r.activate());
        sendKey(".");
        sendKey(".");
        for (int k = 0; k < 24; ++k)
            sendKey("Tab");
        QCOMPARE(focusedControlName(), QStringLiteral("change"));
        BoxCloser closer(Qt::Key_Return);
        sendKey("Enter");
        QVERIFY(closer.seen().isErrorBox);
        QCOMPARE(closer.seen().text, QStringLiteral("'..' is not a valid floating point value."));
        QCOMPARE(r.text("ltendered"), QStringLiteral(".."));
    }
};

CASHREG_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
