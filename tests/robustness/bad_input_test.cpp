// The register window under input no clerk means to give: New Order pressed
// while a box is open, Serve pressed ten thousand times, counts driven past
// both ends, tenders of one character and of many separators.
#include "box_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"
#include "window_click.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

QString money(int cents) {
    return QStringLiteral("$%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    void newOrderCannotBePressedWhileABoxIsOpen_data() {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<bool>("errorBox");
        // clang-format off
        QTest::newRow("no funds") << "" << false;
        QTest::newRow("too little") << "one" << false;
        QTest::newRow("conversion error") << "point point" << true;
        // clang-format on
    }

    void newOrderCannotBePressedWhileABoxIsOpen() {
        QFETCH(QString, tender);
        QFETCH(bool, errorBox);
        RegisterFixture r;
        r.click("a a d " + tender);
        const QString typed = r.text("ltendered");
        bool boxSeen = false, wasErrorBox = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            boxSeen = box != nullptr;
            if (!box) return;
            wasErrorBox = describeModal(box).isErrorBox;
            // The clerk clicks New Order twice and types a digit at the box.
            windowClick(r.button("new"));
            windowClick(r.button("new"));
            QTest::keyClick(keyTarget(box), Qt::Key_5);
            QTest::keyClick(keyTarget(box), Qt::Key_Return);
        });
        windowClick(r.button("change"));
        QVERIFY(boxSeen);
        QCOMPARE(wasErrorBox, errorBox);
        QCOMPARE(r.text("lburgernum"), QStringLiteral("2"));
        QCOMPARE(r.text("ltunanum"), QStringLiteral("1"));
        QCOMPARE(r.text("lsubtotal"), money(2 * 250 + 135));
        QCOMPARE(r.text("ltendered"), typed);
        // Once the box is gone the same click does start a new order.
        windowClick(r.button("new"));
        QCOMPARE(r.text("lburgernum"), QStringLiteral("0"));
        QCOMPARE(r.text("ltendered"), QString());
    }

    void serveTenThousandTimes_data() {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("box");
        // clang-format off
        QTest::newRow("with change") << "two zero" << money(2000 - 865) << "";
        QTest::newRow("too little") << "five" << "" << "Please enter sufficient funds!";
        QTest::newRow("nothing typed") << "" << "" << "Please enter some funds!";
        // clang-format on
    }

    void serveTenThousandTimes() {
        QFETCH(QString, tender);
        QFETCH(QString, change);
        QFETCH(QString, box);
        RegisterFixture r;
        r.click("a b c d e " + tender);
        BoxCloser closer(Qt::Key_Return, {}, std::chrono::milliseconds(0));
        for (int k = 0; k < 10000; ++k) {
            closer.arm();
            windowClick(r.button("change"));
            closer.disarm();
            QCOMPARE(closer.seen().text, box);
            QCOMPARE(r.text("lchange"), change);
        }
        QCOMPARE(r.text("lsubtotal"), money(865));
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("1"));
    }

    void countsAtBothEnds_data() {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("costLabel");
        QTest::addColumn<int>("price");
        // clang-format off
        QTest::newRow("burger") << "a" << "f" << "lburgernum" << "lburgercost" << 250;
        QTest::newRow("flies") << "b" << "g" << "lfliesnum" << "lfliescost" << 120;
        QTest::newRow("tripe") << "c" << "h" << "ltripenum" << "ltripecost" << 210;
        QTest::newRow("tuna") << "d" << "i" << "ltunanum" << "ltunacost" << 135;
        QTest::newRow("roach") << "e" << "j" << "lroachnum" << "lroachcost" << 150;
        // clang-format on
    }

    // From 0 down, up to 255 and past it, back to 0 and past it: the count
    // moves by one inside its range and not at all outside, and the cost
    // shows count times price at every step.
    void countsAtBothEnds() {
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(QString, countLabel);
        QFETCH(QString, costLabel);
        QFETCH(int, price);
        RegisterFixture r;
        int count = 0;
        auto pressAndCheck = [&](const QString &button, int delta) {
            windowClick(r.button(button));
            count = std::clamp(count + delta, 0, 255);
            QCOMPARE(r.text(countLabel), QString::number(count));
            QCOMPARE(r.text(costLabel), money(count * price)); // at most $637.50: no grouping
            QCOMPARE(r.text("lsubtotal"), r.text(costLabel));
        };
        for (int k = 0; k < 3; ++k)
            pressAndCheck(minus, -1);
        for (int k = 0; k < 258; ++k)
            pressAndCheck(plus, +1);
        for (int k = 0; k < 258; ++k)
            pressAndCheck(minus, -1);
        pressAndCheck(plus, +1);
    }

    void tendersOfOddShapes_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("change"); // the change shown, when Serve succeeds
        QTest::addColumn<QString>("notice"); // the notice, when it does not; neither: the conversion error
        // clang-format off
        QTest::newRow("one digit") << "seven" << money(700 - 250) << QString();
        // The point alone reads as 0, less than the burger's price.
        QTest::newRow("the point alone") << "point" << QString() << "Please enter sufficient funds!";
        QTest::newRow("a thousand points") << QString("point ").repeated(1000) << QString() << QString();
        QTest::newRow("digits between points") << "one point two point three" << QString() << QString();
        QTest::newRow("trailing point") << "nine point" << money(900 - 250) << QString();
        // clang-format on
    }

    void tendersOfOddShapes() {
        QFETCH(QString, keys);
        QFETCH(QString, change);
        QFETCH(QString, notice);
        RegisterFixture r;
        r.click("a");
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts))
            r.button(key)->Click();
        const QString typed = r.text("ltendered");
        BoxCloser closer(Qt::Key_Return);
        windowClick(r.button("change"));
        if (!change.isEmpty()) {
            QVERIFY(!closer.seen().opened);
            QCOMPARE(r.text("lchange"), change);
        } else if (!notice.isEmpty()) {
            QVERIFY(closer.seen().opened);
            QCOMPARE(closer.seen().text, notice);
        } else {
            QVERIFY(closer.seen().isErrorBox);
            QCOMPARE(closer.seen().text, "'" + typed + "' is not a valid floating point value.");
        }
        QCOMPARE(r.text("ltendered"), typed);
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
    }
};

CASHREG_TEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
