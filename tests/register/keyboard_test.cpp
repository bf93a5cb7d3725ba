// Working the register from the keyboard: focus order, the keys that press
// the focused button, and typed characters that press keypad buttons.
#include "modal_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include <QApplication>
#include <QTest>

namespace {

// Sends one key, written as an optional modifier prefix ("S-", "C-", "A-",
// "KP-" for the numeric keypad) and a key name or a single character.
void sendKey(QString token) {
    Qt::KeyboardModifiers mods;
    for (;;) {
        if (token.startsWith("S-") && token.size() > 2) mods |= Qt::ShiftModifier;
        else if (token.startsWith("C-") && token.size() > 2) mods |= Qt::ControlModifier;
        else if (token.startsWith("A-") && token.size() > 2) mods |= Qt::AltModifier;
        else if (token.startsWith("KP-")) {
            mods |= Qt::KeypadModifier;
            token.remove(0, 1);
        } else break;
        token.remove(0, 2);
    }
    static const QHash<QString, Qt::Key> named{
        {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab}, {"Right", Qt::Key_Right},
        {"Left", Qt::Key_Left},   {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},
        {"Enter", Qt::Key_Return}, {"KEnter", Qt::Key_Enter},   {"Esc", Qt::Key_Escape},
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

QString focusName() {
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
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

        QTest::newRow("focus starts on the first plus") << "" << "" << "a" << "" << "0";
        QTest::newRow("Enter presses the focused plus") << "" << "Enter" << "a" << "" << "1";
        QTest::newRow("keypad Enter too") << "" << "KEnter" << "a" << "" << "1";
        QTest::newRow("Space presses on release") << "" << "Space Space" << "a" << "" << "2";
        QTest::newRow("Enter with a modifier does nothing") << "" << "S-Enter C-Enter A-Enter" << "a" << "" << "0";
        QTest::newRow("Escape does nothing") << "" << "Esc" << "a" << "" << "0";
        QTest::newRow("Alt+Space is not an accelerator") << "" << "A-Space" << "a" << "" << "0";
        QTest::newRow("digits and point type without moving focus") << "" << "7 . 5" << "a" << "7.5" << "0";
        QTest::newRow("Alt+digit is the same") << "" << "A-7 A-. A-0" << "a" << "7.0" << "0";
        QTest::newRow("numeric keypad digits") << "" << "KP-1 KP-2" << "a" << "12" << "0";
        QTest::newRow("other characters do nothing") << "" << "+ - E N C S e x" << "a" << "" << "0";
        QTest::newRow("auto-repeat counts each press") << "" << "9 9 9 9" << "a" << "9999" << "0";
        QTest::newRow("Tab moves on") << "" << "Tab" << "b" << "" << "0";
        QTest::newRow("Shift+Tab from the first wraps to Serve") << "" << "S-Tab" << "change" << "" << "0";
        QTest::newRow("Ctrl+Tab and Alt+Tab do nothing") << "" << "C-Tab A-Tab" << "a" << "" << "0";
        QTest::newRow("Left from the first wraps to Serve") << "" << "Left" << "change" << "" << "0";
        QTest::newRow("Up goes back too") << "b" << "Up" << "a" << "" << "0";
        QTest::newRow("Right goes by focus order, not position") << "nine" << "Right" << "eight" << "9" << "0";
        QTest::newRow("Down too") << "nine" << "Down" << "eight" << "9" << "0";
        QTest::newRow("arrows with Shift or Ctrl still move") << "nine" << "S-Right C-Down" << "seven" << "9" << "0";
        QTest::newRow("arrows with Alt do nothing") << "nine" << "A-Right A-Left" << "nine" << "9" << "0";
        QTest::newRow("after the keypad comes Exit") << "point" << "Tab" << "done" << "." << "0";
        QTest::newRow("command column runs upwards") << "point" << "Tab Tab Tab Tab" << "change" << "." << "0";
        QTest::newRow("Tab from Serve wraps to the first plus") << "point" << "Tab Tab Tab Tab Tab" << "a" << "." << "0";
        QTest::newRow("twenty-five tabs come round")
            << "" << QString("Tab ").repeated(25) << "a" << "" << "0";
        QTest::newRow("a clicked button takes the focus; Enter presses it again")
            << "seven" << "Enter" << "seven" << "77" << "0";
        QTest::newRow("an accelerator leaves the focus") << "b" << "3" << "b" << "3" << "0";
    }

    void keys() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, tendered);
        QFETCH(QString, burgers);
        RegisterFixture r;
        QVERIFY(r.activate());
        QCOMPARE(focusName(), QStringLiteral("a"));
        if (!start.isEmpty()) {
            r.click(start);
            QCOMPARE(focusName(), start);
        }
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) sendKey(key);
        QCOMPARE(focusName(), focus);
        QCOMPARE(r.text("ltendered"), tendered);
        QCOMPARE(r.text("lburgernum"), burgers);
    }

    void focusedButtonIsDrawnAsDefault() {
        RegisterFixture r;
        QVERIFY(r.activate());
        QVERIFY(r.button("a")->isDefault());
        sendKey("Tab");
        QVERIFY(!r.button("a")->isDefault());
        QVERIFY(r.button("b")->isDefault());
    }

    void focusReturnsAfterABox_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<QString>("tender");
        QTest::newRow("message, Enter") << int(Qt::Key_Return) << "";
        QTest::newRow("message, Escape") << int(Qt::Key_Escape) << "";
        QTest::newRow("message, Space") << int(Qt::Key_Space) << "";
        QTest::newRow("error, Enter") << int(Qt::Key_Return) << "point point";
    }

    void focusReturnsAfterABox() {
        QFETCH(int, closeKey);
        QFETCH(QString, tender);
        RegisterFixture r;
        QVERIFY(r.activate());
        r.click(tender);
        {
            ModalCloser closer(closeKey);
            r.click("change");
            QVERIFY(closer.seen().opened);
        }
        QTRY_COMPARE(focusName(), QStringLiteral("change"));
        // Enter now presses Serve again, so the focus really is back.
        ModalCloser again(Qt::Key_Return);
        sendKey("Enter");
        QVERIFY(again.seen().opened);
        QTRY_COMPARE(focusName(), QStringLiteral("change"));
        QCOMPARE(r.text("lburgernum"), QStringLiteral("0"));
    }

    void keyedClickFailsLikeAMouseClick() {
        RegisterFixture r;
        QVERIFY(r.activate());
        sendKey(".");
        sendKey(".");
        for (int k = 0; k < 24; ++k) sendKey("Tab");
        QCOMPARE(focusName(), QStringLiteral("change"));
        ModalCloser closer(Qt::Key_Return);
        sendKey("Enter");
        QVERIFY(closer.seen().isErrorBox);
        QCOMPARE(closer.seen().text, QStringLiteral("'..' is not a valid floating point value."));
        QCOMPARE(r.text("ltendered"), QStringLiteral(".."));
    }
};

CASHREG_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
