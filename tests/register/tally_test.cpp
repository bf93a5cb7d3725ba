// Counting items up and down through the real buttons: each row's count and
// cost, the order total, and New Order.
#include "qt/qt_font.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include <QTest>

namespace {

// Every count "0" and every money label the money text of zero.
bool showsEmptyOrder(const RegisterFixture &r) {
    for (const char *count : {"lburgernum", "lfliesnum", "ltripenum", "ltunanum", "lroachnum"})
        if (r.text(count) != QStringLiteral("0")) return false;
    for (const char *money :
         {"lburgercost", "lfliescost", "ltripecost", "ltunacost", "lroachcost", "lsubtotal"})
        if (r.text(money) != QStringLiteral("$0.00")) return false;
    return true;
}

} // namespace

class TallyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    void firstViewShowsAnEmptyOrder() {
        RegisterFixture r;
        QVERIFY(showsEmptyOrder(r));
        QCOMPARE(r.text("ltendered"), QString());
        QCOMPARE(r.text("lchange"), QString());
        const QFontMetrics metrics(toQFont(r.label("lchange")->Font()));
        QCOMPARE(r.labelWidget("lchange")->width(), metrics.horizontalAdvance(QLatin1Char(' ')));
        QCOMPARE(r.labelWidget("ltendered")->width(), metrics.horizontalAdvance(QLatin1Char(' ')));
    }

    void pressesUpdateTheirRow_data() {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("costLabel");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("total");

        // clang-format off
        QTest::newRow("one burger") << "a" << "lburgernum" << "1" << "lburgercost" << "$2.50" << "$2.50";
        QTest::newRow("one flies") << "b" << "lfliesnum" << "1" << "lfliescost" << "$1.20" << "$1.20";
        QTest::newRow("tripe is the third row")
            << "c c" << "ltripenum" << "2" << "ltripecost" << "$4.20" << "$4.20";
        QTest::newRow("tuna is the fourth row")
            << "d" << "ltunanum" << "1" << "ltunacost" << "$1.35" << "$1.35";
        QTest::newRow("roach is the fifth row")
            << "e e e" << "lroachnum" << "3" << "lroachcost" << "$4.50" << "$4.50";
        QTest::newRow("three flies") << "b b b" << "lfliesnum" << "3" << "lfliescost" << "$3.60" << "$3.60";
        QTest::newRow("minus at zero changes nothing")
            << "f" << "lburgernum" << "0" << "lburgercost" << "$0.00" << "$0.00";
        QTest::newRow("minus takes one off")
            << "a a f" << "lburgernum" << "1" << "lburgercost" << "$2.50" << "$2.50";
        QTest::newRow("removing burgers leaves flies alone")
            << "b a f f" << "lfliesnum" << "1" << "lfliescost" << "$1.20" << "$1.20";
        QTest::newRow("one of each") << "a b c d e" << "ltunanum" << "1" << "ltunacost" << "$1.35" << "$8.65";
        QTest::newRow("minus on one row only")
            << "d e j" << "ltunanum" << "1" << "ltunacost" << "$1.35" << "$1.35";
        QTest::newRow("flies residue shows zero")
            << "b g" << "lfliesnum" << "0" << "lfliescost" << "$0.00" << "$0.00";
        QTest::newRow("tuna residue shows zero")
            << "d i" << "ltunanum" << "0" << "ltunacost" << "$0.00" << "$0.00";
        QTest::newRow("tripe residue shows zero")
            << "c c c h h h" << "ltripenum" << "0" << "ltripecost" << "$0.00" << "$0.00";
        QTest::newRow("a full order groups its thousands")
            << QString("a b c d e ").repeated(255) << "ltunanum"
            << "255"
            << "ltunacost"
            << "$344.25"
            << "$2,205.75";
        // clang-format on
    }

    void pressesUpdateTheirRow() {
        QFETCH(QString, presses);
        QFETCH(QString, countLabel);
        QFETCH(QString, count);
        QFETCH(QString, costLabel);
        QFETCH(QString, cost);
        QFETCH(QString, total);
        RegisterFixture r;
        r.click(presses);
        QCOMPARE(r.text(countLabel), count);
        QCOMPARE(r.text(costLabel), cost);
        QCOMPARE(r.text("lsubtotal"), total);
    }

    void addAndRemoveReturnsEveryRowToZero_data() {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 7, 100, 255}) {
            for (auto [plus, minus] : {std::pair{"a", "f"}, {"b", "g"}, {"c", "h"}, {"d", "i"}, {"e", "j"}})
                QTest::addRow("%s x%d", plus, n) << QString(plus) << QString(minus) << n;
        }
    }

    void addAndRemoveReturnsEveryRowToZero() {
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(int, n);
        RegisterFixture r;
        for (int k = 0; k < n; ++k)
            r.form().onemore(r.button(plus));
        for (int k = 0; k < n; ++k)
            r.form().onemore(r.button(minus));
        QVERIFY(showsEmptyOrder(r));
    }

    void countStopsAt255() {
        RegisterFixture r;
        for (int k = 0; k < 255; ++k)
            r.form().onemore(r.button("b"));
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("255"));
        QCOMPARE(r.text("lfliescost"), QStringLiteral("$306.00"));
        r.click("b b");
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("255"));
        QCOMPARE(r.text("lfliescost"), QStringLiteral("$306.00"));
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$306.00"));
        r.click("g");
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("254"));
        QCOMPARE(r.text("lfliescost"), QStringLiteral("$304.80"));
    }

    void newOrderClearsEverything() {
        RegisterFixture r;
        r.click("a b c d e e one two point five");
        QCOMPARE(r.text("ltendered"), QStringLiteral("12.5"));
        r.click("change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$2.35"));
        r.click("new");
        QVERIFY(showsEmptyOrder(r));
        QCOMPARE(r.text("ltendered"), QString());
        QCOMPARE(r.text("lchange"), QString());
        // The tally itself starts over, not only the labels.
        r.click("b");
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("1"));
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$1.20"));
    }

    void displayFollowsTheRegionalSettings() {
        useGermanSettings();
        RegisterFixture r;
        for (int k = 0; k < 255; ++k)
            r.form().onemore(r.button("c"));
        r.click("a");
        QCOMPARE(r.text("ltripecost"), QString::fromUtf8("535,50 \u20ac"));
        QCOMPARE(r.text("lsubtotal"), QString::fromUtf8("538,00 \u20ac"));
    }
};

CASHREG_TEST_MAIN(TallyTest)
#include "tally_test.moc"
