// Scaling the layout to the display. Run once per display resolution (the
// environment sets the pixels per inch); expected places are derived from
// the description's own numbers and the zero's measured height.
#include "register_fixture.h"
#include "test_application_main.h"

#include "form_description.h"
#include "scaling.h"

#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

struct DesignControl {
    QString name;
    QString className;
    QRect rect;
    int fontHeight = 0;
};

// The controls as the embedded description stores them.
std::vector<DesignControl> designControls() {
    QFile file(QStringLiteral(":/TCASHREG"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no embedded form description");
    const QByteArray text = file.readAll();
    const DescriptionObject root = parseFormDescription(std::string_view(text.constData(), size_t(text.size())), "TCASHREG");
    std::vector<DesignControl> controls;
    for (const DescriptionObject &o : root.children) {
        DesignControl c{QString::fromStdString(o.name), QString::fromStdString(o.className), {}, 0};
        int l = 0, t = 0, w = 0, h = 0;
        for (const DescriptionProperty &p : o.properties) {
            if (p.name == "Left") l = int(p.value.integer);
            if (p.name == "Top") t = int(p.value.integer);
            if (p.name == "Width") w = int(p.value.integer);
            if (p.name == "Height") h = int(p.value.integer);
            if (p.name == "Font.Height") c.fontHeight = int(p.value.integer);
        }
        c.rect = QRect(l, t, w, h);
        controls.push_back(c);
    }
    return controls;
}

int formFontHeightAt(int P) { return P == 120 ? -13 : scale(-13, P, 120); }

int measuredH(int P) {
    TFont font;
    font.height = formFontHeightAt(P);
    return textHeight(font.toQFont());
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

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

    // A zero of 13 pixels at 96 pixels per inch.
    void edgesAndFontsAtThirteenSixteenths() {
        QCOMPARE(scaleEdges(QRect(32, 120, 489, 41), 13, 16), QRect(26, 98, 397, 33));
        QCOMPARE(scaleEdges(QRect(40, 128, 25, 25), 13, 16), QRect(33, 104, 20, 20));
        QCOMPARE(scaleFontHeight(-17, 13, 16, 96), -15);
        QCOMPARE(scaleFontHeight(-17, 16, 16, 120), -17);
    }

    void layoutFollowsTheDisplay() {
        const int P = displayPixelsPerInch();
        const int H = measuredH(P);
        RegisterFixture r;
        QCOMPARE(r.form().Font().height, formFontHeightAt(P));
        // The window itself is never scaled.
        QCOMPARE(r.form().frameGeometry(), QRect(192, 120, 583, 604));
        for (const DesignControl &c : designControls()) {
            auto *control = r.form().findChild<QWidget *>(c.name);
            QVERIFY2(control, qPrintable(c.name));
            const QRect expected = H == 16 ? c.rect : scaleEdges(c.rect, H, 16);
            if (c.className == "TLabel") {
                QCOMPARE(control->pos(), expected.topLeft());
                auto *label = static_cast<TLabel *>(control);
                const int fontHeight = H == 16 ? c.fontHeight : scaleFontHeight(c.fontHeight, H, 16, P);
                QCOMPARE(label->Font().height, fontHeight);
                QCOMPARE(label->size(), labelSizeFor(label->captionText(), label->Font()));
            } else {
                QCOMPARE(control->geometry(), expected);
            }
        }
        if (QTest::currentTestFailed()) qInfo("P = %d, H = %d", P, H);
    }

    // A count stays where the layout puts it while its text ends before its
    // row's minus button; a longer one moves left just far enough to end
    // before that button, and goes back when the count drops again.
    void countEndsBeforeItsMinusButton_data() {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("countLabel");
        QTest::addColumn<int>("adds");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("movedLeft");
        QTest::newRow("burger 0") << "a" << "f" << "lburgernum" << 0 << 0 << 0 << false;
        QTest::newRow("burger 9") << "a" << "f" << "lburgernum" << 9 << 0 << 9 << false;
        QTest::newRow("burger 10") << "a" << "f" << "lburgernum" << 10 << 0 << 10 << false;
        QTest::newRow("burger 99") << "a" << "f" << "lburgernum" << 99 << 0 << 99 << false;
        QTest::newRow("burger 100") << "a" << "f" << "lburgernum" << 100 << 0 << 100 << true;
        QTest::newRow("burger 255") << "a" << "f" << "lburgernum" << 255 << 0 << 255 << true;
        QTest::newRow("burger back to 99") << "a" << "f" << "lburgernum" << 100 << 1 << 99 << false;
        QTest::newRow("burger back to 0") << "a" << "f" << "lburgernum" << 255 << 255 << 0 << false;
        QTest::newRow("flies 255") << "b" << "g" << "lfliesnum" << 255 << 0 << 255 << true;
        QTest::newRow("tripe 100") << "c" << "h" << "ltripenum" << 100 << 0 << 100 << true;
        QTest::newRow("tuna 255") << "d" << "i" << "ltunanum" << 255 << 0 << 255 << true;
        QTest::newRow("roach 188") << "e" << "j" << "lroachnum" << 188 << 0 << 188 << true;
        QTest::newRow("roach back to 10") << "e" << "j" << "lroachnum" << 101 << 91 << 10 << false;
    }

    void countEndsBeforeItsMinusButton() {
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(QString, countLabel);
        QFETCH(int, adds);
        QFETCH(int, removes);
        QFETCH(int, count);
        QFETCH(bool, movedLeft);
        const int H = measuredH(displayPixelsPerInch());
        QRect home, minusButton;
        for (const DesignControl &c : designControls()) {
            if (c.name == countLabel) home = scaleEdges(c.rect, H, 16);
            if (c.name == minus) minusButton = scaleEdges(c.rect, H, 16);
        }
        RegisterFixture r;
        for (int k = 0; k < adds; ++k) r.button(plus)->Click();
        for (int k = 0; k < removes; ++k) r.button(minus)->Click();
        TLabel *label = r.label(countLabel);
        QCOMPARE(r.text(countLabel), QString::number(count));
        QCOMPARE(label->y(), home.y());
        const int width = labelSizeFor(QString::number(count), label->Font()).width();
        QCOMPARE(label->width(), width);
        QCOMPARE(label->x(), movedLeft ? minusButton.x() - width : home.x());
        QVERIFY(label->geometry().right() < r.button(minus)->x());
        // The count still stands clear of the plus button on its left.
        QVERIFY(label->x() > r.button(plus)->geometry().right());
    }

    // Whatever Qt's scaling variables ask for, one layout pixel stays one
    // device pixel: the window stands at its stored place and size in the
    // screen's own pixels, and the layout follows the desktop's pixels per
    // inch alone (the places themselves are checked above).
    void qtScalesNothing() {
        RegisterFixture r;
        QCOMPARE(r.form().devicePixelRatioF(), 1.0);
        QCOMPARE(r.form().screen()->devicePixelRatio(), 1.0);
        QCOMPARE(r.button("a")->devicePixelRatioF(), 1.0);
        QVERIFY(qEnvironmentVariableIsSet("QT_FONT_DPI"));
        QCOMPARE(displayPixelsPerInch(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
    }

    void scrollBarsAppearOnlyWhenTheLayoutOutgrowsTheWindow() {
        const int H = measuredH(displayPixelsPerInch());
        RegisterFixture r;
        auto *area = r.form().findChild<QScrollArea *>();
        QTest::qWait(10);
        const QSize viewport = area->maximumViewportSize();
        const bool wide = scale(521, H, 16) > viewport.width();
        const bool tall = scale(537, H, 16) > viewport.height();
        QCOMPARE(area->horizontalScrollBar()->isVisible(), wide);
        QCOMPARE(area->verticalScrollBar()->isVisible(), tall);
    }
};

CASHREG_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
