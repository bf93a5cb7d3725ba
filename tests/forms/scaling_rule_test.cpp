// The scaling rule on its own: v * m / d rounded with halves away from
// zero, rectangles rescaled by their edges, and label fonts through their
// size in points.
#include "forms/scaling.h"

#include <QRect>
#include <QTest>

class ScalingRuleTest : public QObject {
    Q_OBJECT

private slots:
    void scaleRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("result");
        QTest::newRow("form font at 96") << -13 << 96 << 120 << -10;
        QTest::newRow("form font at 144") << -13 << 144 << 120 << -16;
        QTest::newRow("half up") << 5 << 1 << 2 << 3;
        QTest::newRow("negative half") << -5 << 1 << 2 << -3;
        QTest::newRow("below half") << 7 << 1 << 3 << 2;
        QTest::newRow("row top at 13/16") << 120 << 13 << 16 << 98;
        QTest::newRow("exact") << 32 << 13 << 16 << 26;
    }

    void scaleRoundsHalvesAwayFromZero() {
        QFETCH(int, v);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, result);
        QCOMPARE(scale(v, m, d), result);
    }

    // A zero measuring 13 pixels against the design's 16, at 96 pixels per inch.
    void edgesAndFontsAtThirteenSixteenths() {
        QCOMPARE(scaleEdges(QRect(32, 120, 489, 41), 13, 16), QRect(26, 98, 397, 33));
        QCOMPARE(scaleEdges(QRect(40, 128, 25, 25), 13, 16), QRect(33, 104, 20, 20));
        QCOMPARE(scaleFontHeight(-17, 13, 16, 96), -15);
        QCOMPARE(scaleFontHeight(-17, 16, 16, 120), -17);
    }
};

QTEST_APPLESS_MAIN(ScalingRuleTest)
#include "scaling_rule_test.moc"
