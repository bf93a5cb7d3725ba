// The register window under input no clerk means to give: New Order pressed
// while a box is open, Serve pressed ten thousand times, counts driven past
// both ends. (Tenders of one character and of many separators are rows of
// the payment test's serve table.)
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
            windowClick(r.buttonWidget("new"));
            windowClick(r.buttonWidget("new"));
            QTest::keyClick(keyTarget(box), Qt::Key_5);
            QTest::keyClick(keyTarget(box), Qt::Key_Return);
        });
        windowClick(r.buttonWidget("change"));
        QVERIFY(boxSeen);
        QCOMPARE(wasErrorBox, errorBox);
        QCOMPARE(r.text("lburgernum"), QStringLiteral("2"));
        QCOMPARE(r.text("ltunanum"), QStringLiteral("1"));
        QCOMPARE(r.text("lsubtotal"), money(2 * 250 + 135));
        QCOMPARE(r.text("ltendered"), typed);
        // Once the box is gone the same click does start a new order.
        windowClick(r.buttonWidget("new"));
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
            windowClick(r.buttonWidget("change"));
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
            windowClick(r.buttonWidget(button));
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
};

CASHREG_TEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
