// Taking payment: the keypad builds the tendered text, Clear blanks it, and
// Serve shows the change or tells the clerk why it cannot.
#include "box_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class PaymentTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    void serve_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("change");  // expected change text, when Serve succeeds
        QTest::addColumn<QString>("message"); // expected notice or error, when it does not

        const QString noFunds = QStringLiteral("Please enter some funds!");
        const QString short_ = QStringLiteral("Please enter sufficient funds!");
        // The error box's text for a tender that is no number.
        const auto notANumber = [](const QString &typed) {
            return "'" + typed + "' is not a valid floating point value.";
        };
        // clang-format off
        QTest::newRow("empty tender, empty order") << "" << "" << "" << noFunds;
        QTest::newRow("empty tender") << "a" << "" << "" << noFunds;
        QTest::newRow("two burgers, exact") << "a a" << "five" << "$0.00" << "";
        QTest::newRow("two burgers, twenty") << "a a" << "two zero" << "$15.00" << "";
        QTest::newRow("two burgers, a cent short") << "a a" << "four point nine nine" << "" << short_;
        QTest::newRow("roach, exact") << "e e e" << "four point five" << "$0.00" << "";
        QTest::newRow("tuna, exact") << "d" << "one point three five" << "$0.00" << "";
        QTest::newRow("tuna, trailing zero") << "d" << "one point three five zero" << "$0.00" << "";
        QTest::newRow("tuna, a cent more") << "d" << "one point three six" << "$0.01" << "";
        QTest::newRow("tuna, a cent less") << "d" << "one point three four" << "" << short_;
        QTest::newRow("tuna, a fraction of a cent less")
            << "d" << "one point three four nine" << "" << short_;
        QTest::newRow("two tuna, exact") << "d d" << "two point seven" << "$0.00" << "";
        QTest::newRow("three flies, exact") << "b b b" << "three point six" << "$0.00" << "";
        QTest::newRow("three flies, a cent less") << "b b b" << "three point five nine" << "" << short_;
        QTest::newRow("four tripe, exact") << "c c c c" << "eight point four" << "$0.00" << "";
        QTest::newRow("burger and flies, exact") << "a b" << "three point seven" << "$0.00" << "";
        QTest::newRow("one of each, exact") << "a b c d e" << "eight point six five" << "$0.00" << "";
        QTest::newRow("one of each, ten") << "a b c d e" << "one zero" << "$1.35" << "";
        QTest::newRow("tuna added and removed, zero") << "d i" << "zero" << "$0.00" << "";
        QTest::newRow("flies added and removed, zero") << "b g" << "zero" << "$0.00" << "";
        QTest::newRow("point alone is zero") << "" << "point" << "$0.00" << "";
        QTest::newRow("point alone on an order") << "a" << "point" << "" << short_;
        QTest::newRow("five point") << "" << "five point" << "$5.00" << "";
        QTest::newRow("point five") << "" << "point five" << "$0.50" << "";
        QTest::newRow("leading zeros") << "a" << "zero zero three" << "$0.50" << "";
        QTest::newRow("ten million") << "" << "one zero zero zero zero zero zero zero" << "1E7" << "";
        QTest::newRow("just under ten million")
            << "" << "nine nine nine nine nine nine nine point four nine" << "$9,999,999.00" << "";
        QTest::newRow("four hundred nines") << "a" << QString("nine ").repeated(400) << "1E400" << "";
        QTest::newRow("one digit") << "a" << "seven" << "$4.50" << "";
        QTest::newRow("trailing point on an order") << "a" << "nine point" << "$6.50" << "";
        QTest::newRow("digits between points") << "a" << "one point two point three" << "" << notANumber("1.2.3");
        QTest::newRow("a thousand points") << "a" << QString("point ").repeated(1000) << "" << notANumber(QString(1000, '.'));
        // clang-format on
    }

    void serve() {
        QFETCH(QString, order);
        QFETCH(QString, keys);
        QFETCH(QString, change);
        QFETCH(QString, message);
        RegisterFixture r;
        r.click(order + " " + keys);
        const QString typed = r.text("ltendered");
        const QString count = r.text("lburgernum");
        BoxCloser closer(Qt::Key_Return);
        r.click("change");
        // Serve changes neither the tender nor the order.
        QCOMPARE(r.text("ltendered"), typed);
        QCOMPARE(r.text("lburgernum"), count);
        if (message.isEmpty()) {
            QVERIFY(!closer.seen().opened);
            QCOMPARE(r.text("lchange"), change);
        } else {
            QVERIFY(closer.seen().opened);
            // A conversion failure is the error box's, a notice the message box's.
            QCOMPARE(closer.seen().isErrorBox, message.startsWith('\''));
            QCOMPARE(closer.seen().text, message);
            QCOMPARE(closer.seen().caption, QString::fromStdString(Application->Title()));
            QCOMPARE(closer.seen().buttonText, QStringLiteral("OK"));
            QCOMPARE(r.text("lchange"), QString());
        }
    }

    void keypadAppendsExactlyAsTyped() {
        RegisterFixture r;
        r.click("zero zero seven point point one two three four five six eight nine");
        QCOMPARE(r.text("ltendered"), QStringLiteral("007..12345689"));
        QCOMPARE(r.text("Label4"), QStringLiteral("$"));
    }

    void twoPointsFailWithTheConversionMessage_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("3.7.0") << "three point seven point zero" << "3.7.0";
        QTest::newRow("two points alone") << "point point" << "..";
        // clang-format on
    }

    void twoPointsFailWithTheConversionMessage() {
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        RegisterFixture r;
        r.click("a two zero change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$17.50"));
        BoxCloser closer(Qt::Key_Return);
        r.click("wipe " + keys + " change");
        QVERIFY(closer.seen().opened);
        QVERIFY(closer.seen().isErrorBox);
        QVERIFY(closer.seen().hasIcon);
        QCOMPARE(closer.seen().caption, QString::fromStdString(Application->Title()));
        QCOMPARE(closer.seen().text, "'" + typed + "' is not a valid floating point value.");
        QCOMPARE(r.text("ltendered"), typed);
        QCOMPARE(r.text("lchange"), QString());
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
    }

    void failedServeKeepsThePreviousChange() {
        RegisterFixture r;
        r.click("five change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$5.00"));
        r.click("point point");
        BoxCloser closer(Qt::Key_Escape);
        r.click("change");
        QVERIFY(closer.seen().isErrorBox);
        QCOMPARE(closer.seen().text, QStringLiteral("'5..' is not a valid floating point value."));
        QCOMPARE(r.text("ltendered"), QStringLiteral("5.."));
        QCOMPARE(r.text("lchange"), QStringLiteral("$5.00"));
    }

    void clearAfterServeEmptiesBothAndKeepsTheOrder() {
        RegisterFixture r;
        r.click("a b two zero change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$16.30"));
        r.click("wipe");
        QCOMPARE(r.text("ltendered"), QString());
        QCOMPARE(r.text("lchange"), QString());
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$3.70"));
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
    }

    void typingAfterServeKeepsTheOldChange() {
        RegisterFixture r;
        r.click("a five change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$2.50"));
        r.click("five");
        QCOMPARE(r.text("ltendered"), QStringLiteral("55"));
        QCOMPARE(r.text("lchange"), QStringLiteral("$2.50"));
        r.click("change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$52.50"));
    }

    void serveRepeatsAgainstTheCurrentTotal() {
        RegisterFixture r;
        r.click("a five change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$2.50"));
        r.click("a change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$0.00"));
        BoxCloser closer(Qt::Key_Return);
        r.click("a change");
        QCOMPARE(closer.seen().text, QStringLiteral("Please enter sufficient funds!"));
        QCOMPARE(r.text("lchange"), QStringLiteral("$0.00"));
    }

    // The keypad has no limit; a tender typed for ever still reports, scrolls
    // and clears, and the order is untouched.
    void aHundredThousandCharacterTender_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("change");
        // clang-format off
        QTest::newRow("too large for the range") << QString(100000, QLatin1Char('9')) << "";
        QTest::newRow("leading zeros") << QString(99999, QLatin1Char('0')) + "7" << "$4.50";
        // clang-format on
    }

    void aHundredThousandCharacterTender() {
        QFETCH(QString, typed);
        QFETCH(QString, change);
        RegisterFixture r;
        r.click("a");
        // What the keypad would have appended, all but the last key.
        r.label("ltendered")->setCaption(typed.chopped(1).toStdString());
        r.click(typed.endsWith('9') ? "nine" : "seven");
        QCOMPARE(r.text("ltendered"), typed);
        auto *area = r.window()->findChild<QScrollArea *>();
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        BoxCloser closer(Qt::Key_Return);
        r.click("change");
        if (change.isEmpty()) {
            QVERIFY(closer.seen().isErrorBox);
            // A box cannot show a hundred thousand characters: the middle of
            // the tender gives way to an ellipsis, and the ending is whole.
            const QString message = "'" + typed + "' is not a valid floating point value.";
            const QString shown = closer.seen().text;
            const qsizetype cut = shown.indexOf(QChar(0x2026));
            QVERIFY(cut > 1);
            QVERIFY(message.startsWith(shown.left(cut)));
            QVERIFY(message.endsWith(shown.mid(cut + 1)));
            QVERIFY(shown.endsWith(QStringLiteral("9' is not a valid floating point value.")));
            QCOMPARE(r.text("lchange"), QString());
        } else {
            QVERIFY(!closer.seen().opened);
            QCOMPARE(r.text("lchange"), change);
        }
        QCOMPARE(r.text("ltendered"), typed);
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
        r.click("wipe");
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$2.50"));
    }

    void pointKeyTypesTheRegionalSeparator() {
        useGermanSettings();
        RegisterFixture r;
        r.click("d one point three five");
        QCOMPARE(r.buttonWidget("point")->text(), QStringLiteral("&."));
        QCOMPARE(r.text("ltendered"), QStringLiteral("1,35"));
        r.click("change");
        QCOMPARE(r.text("lchange"), QString::fromUtf8("0,00 \u20ac"));
        r.click("wipe two change");
        QCOMPARE(r.text("lchange"), QString::fromUtf8("0,65 \u20ac"));
    }
};

CASHREG_TEST_MAIN(PaymentTest)
#include "payment_test.moc"
