// Scaling the layout to the display. Run once per display resolution (the
// environment sets the pixels per inch); expected places are worked out by
// hand for each resolution, and for every control by the rule in plain
// arithmetic, never by the scaling being tested.
#include "register_fixture.h"
#include "test_application_main.h"

#include "forms/form_description.h"
#include "qt/qt_font.h"
#include "qt/qt_platform.h"

#include <QFile>
#include <QFontMetrics>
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
    const DescriptionObject root =
        parseFormDescription(std::string_view(text.constData(), size_t(text.size())), "TCASHREG");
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

DesignControl designControl(const QString &name) {
    for (const DesignControl &c : designControls())
        if (c.name == name) return c;
    qFatal("no control %s in the description", qPrintable(name));
}

// The description is laid out for a form font whose zero measures 16 pixels
// high, at 120 pixels per inch.
constexpr int designZero = 16;

// Each display the test runs on, worked out by hand from the rule: the
// form's font height of -13 follows the pixels per inch (-13 * P / 120,
// halves away from zero), the zero of that font (Cantarell at that pixel
// size) measures `zero` pixels high, and the layout is rescaled by
// zero / 16.
struct DisplayLayout {
    int pixelsPerInch;
    int formFontHeight;
    int zero;
};
constexpr DisplayLayout displays[] = {{96, -10, 12}, {120, -13, 16}, {144, -16, 19}};

const DisplayLayout &thisDisplay() {
    const int P = qEnvironmentVariableIntValue("QT_FONT_DPI");
    for (const DisplayLayout &d : displays)
        if (d.pixelsPerInch == P) return d;
    qFatal("no worked-out layout for %d pixels per inch", P);
}

// v * zero / 16 to the nearest pixel, halves up: the description's
// coordinates are never negative.
int atZero(int v, int zero) {
    return (2 * v * zero + designZero) / (2 * designZero);
}

// A design rectangle on the display: its four edges each go to the nearest
// pixel, so that neighbours that touched still touch.
QRect byEdges(const QRect &r, int zero) {
    const int left = atZero(r.x(), zero);
    const int top = atZero(r.y(), zero);
    return {left, top, atZero(r.x() + r.width(), zero) - left, atZero(r.y() + r.height(), zero) - top};
}

// A label's font height (negative: pixels) on the display: to the nearest
// point at its pixels per inch, those points rescaled by zero / 16, and
// back to the nearest pixel.
int labelFontHeight(int height, const DisplayLayout &d) {
    const int P = d.pixelsPerInch;
    const int points = (2 * -height * 72 + P) / (2 * P);
    return -((2 * atZero(points, d.zero) * P + 72) / 144);
}

// Places worked out by hand from the design's, for a few controls of each
// kind, at the corners of the layout and where an edge falls on half a pixel.
struct PlacedControl {
    int pixelsPerInch;
    const char *name;
    QRect design;
    QRect device;
};
// clang-format off
const PlacedControl placedControls[] = {
    {96, "Bevel2", {32, 120, 489, 41}, {24, 90, 367, 31}},
    {96, "Bevel9", {32, 392, 185, 137}, {24, 294, 139, 103}},
    {96, "Bevel8", {392, 496, 129, 41}, {294, 372, 97, 31}},
    {96, "a", {40, 128, 25, 25}, {30, 96, 19, 19}},
    {96, "e", {40, 344, 25, 25}, {30, 258, 19, 19}},
    {96, "f", {104, 128, 25, 25}, {78, 96, 19, 19}},
    {96, "point", {72, 496, 25, 25}, {54, 372, 19, 19}},
    {96, "change", {136, 400, 75, 25}, {102, 300, 56, 19}},
    {96, "done", {136, 496, 75, 25}, {102, 372, 56, 19}},
    {120, "Bevel2", {32, 120, 489, 41}, {32, 120, 489, 41}},
    {120, "e", {40, 344, 25, 25}, {40, 344, 25, 25}},
    {120, "done", {136, 496, 75, 25}, {136, 496, 75, 25}},
    {144, "Bevel2", {32, 120, 489, 41}, {38, 143, 581, 48}},
    {144, "Bevel9", {32, 392, 185, 137}, {38, 466, 220, 162}},
    {144, "Bevel8", {392, 496, 129, 41}, {466, 589, 153, 49}},
    {144, "a", {40, 128, 25, 25}, {48, 152, 29, 30}},
    {144, "e", {40, 344, 25, 25}, {48, 409, 29, 29}},
    {144, "f", {104, 128, 25, 25}, {124, 152, 29, 30}},
    {144, "point", {72, 496, 25, 25}, {86, 589, 29, 30}},
    {144, "change", {136, 400, 75, 25}, {162, 475, 89, 30}},
    {144, "done", {136, 496, 75, 25}, {162, 589, 89, 30}},
};
// clang-format on

struct PlacedLabel {
    int pixelsPerInch;
    const char *name;
    QPoint designTopLeft;
    int designFontHeight;
    QPoint topLeft;
    int fontHeight;
};
// clang-format off
const PlacedLabel placedLabels[] = {
    {96, "lburgernum", {80, 128}, -17, {60, 96}, -13},
    {96, "Label16", {128, 24}, -25, {96, 18}, -19},
    {96, "Label17", {136, 72}, -20, {102, 54}, -15},
    {96, "Label4", {416, 448}, -17, {312, 336}, -13},
    {96, "ltendered", {424, 448}, -17, {318, 336}, -13},
    {96, "lchange", {416, 504}, -17, {312, 378}, -13},
    {120, "Label16", {128, 24}, -25, {128, 24}, -25},
    {120, "Label17", {136, 72}, -20, {136, 72}, -20},
    {120, "ltendered", {424, 448}, -17, {424, 448}, -17},
    {144, "lburgernum", {80, 128}, -17, {95, 152}, -22},
    {144, "Label16", {128, 24}, -25, {152, 29}, -30},
    {144, "Label17", {136, 72}, -20, {162, 86}, -24},
    {144, "Label4", {416, 448}, -17, {494, 532}, -22},
    {144, "ltendered", {424, 448}, -17, {504, 532}, -22},
    {144, "lchange", {416, 504}, -17, {494, 599}, -22},
};
// clang-format on

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    // The form's font follows the display, and its zero measures what the
    // worked-out places below assume.
    void formFontFollowsTheDisplay() {
        const DisplayLayout &d = thisDisplay();
        RegisterFixture r;
        QCOMPARE(r.form().Font().height, d.formFontHeight);
        QCOMPARE(QFontMetrics(qt::toQFont(r.form().Font())).height(), d.zero);
        // The window itself is never scaled.
        QCOMPARE(r.window()->frameGeometry(), QRect(192, 120, 583, 604));
    }

    void controlsAtWorkedOutPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QRect>("device");
        const DisplayLayout &d = thisDisplay();
        for (const PlacedControl &c : placedControls)
            if (c.pixelsPerInch == d.pixelsPerInch)
                QTest::addRow("%s at %d dpi", c.name, c.pixelsPerInch)
                    << QString(c.name) << c.design << c.device;
    }

    void controlsAtWorkedOutPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(QRect, device);
        // The row starts from what the description holds.
        QCOMPARE(designControl(name).rect, design);
        RegisterFixture r;
        QCOMPARE(r.widget(name)->geometry(), device);
    }

    // A label keeps its scaled left and top and sizes itself to its text in
    // its rescaled font.
    void labelsAtWorkedOutPlacesAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("designTopLeft");
        QTest::addColumn<int>("designFontHeight");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("fontHeight");
        const DisplayLayout &d = thisDisplay();
        for (const PlacedLabel &l : placedLabels)
            if (l.pixelsPerInch == d.pixelsPerInch)
                QTest::addRow("%s at %d dpi", l.name, l.pixelsPerInch)
                    << QString(l.name) << l.designTopLeft << l.designFontHeight << l.topLeft << l.fontHeight;
    }

    void labelsAtWorkedOutPlacesAndFonts() {
        QFETCH(QString, name);
        QFETCH(QPoint, designTopLeft);
        QFETCH(int, designFontHeight);
        QFETCH(QPoint, topLeft);
        QFETCH(int, fontHeight);
        const DesignControl design = designControl(name);
        QCOMPARE(design.rect.topLeft(), designTopLeft);
        QCOMPARE(design.fontHeight, designFontHeight);
        RegisterFixture r;
        TLabel *label = r.label(name);
        QCOMPARE(r.labelWidget(name)->pos(), topLeft);
        QCOMPARE(label->Font().height, fontHeight);
        QCOMPARE(r.labelWidget(name)->size(),
                 labelSizeFor(QString::fromStdString(label->Caption()), label->Font()));
    }

    // Every control of the description, by the rule worked out in plain
    // arithmetic here.
    void everyControlFollowsTheDisplay() {
        const DisplayLayout &d = thisDisplay();
        RegisterFixture r;
        for (const DesignControl &c : designControls()) {
            QWidget *control = r.widget(c.name);
            const QRect expected = byEdges(c.rect, d.zero);
            if (c.className == "TLabel") {
                QCOMPARE(control->pos(), expected.topLeft());
                TLabel *label = r.label(c.name);
                QCOMPARE(label->Font().height, labelFontHeight(c.fontHeight, d));
                QCOMPARE(control->size(),
                         labelSizeFor(QString::fromStdString(label->Caption()), label->Font()));
            } else {
                QCOMPARE(control->geometry(), expected);
            }
            if (QTest::currentTestFailed()) qInfo("at %s", qPrintable(c.name));
        }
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
        // clang-format off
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
        // clang-format on
    }

    void countEndsBeforeItsMinusButton() {
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(QString, countLabel);
        QFETCH(int, adds);
        QFETCH(int, removes);
        QFETCH(int, count);
        QFETCH(bool, movedLeft);
        const int zero = thisDisplay().zero;
        QRect home, minusButton;
        for (const DesignControl &c : designControls()) {
            if (c.name == countLabel) home = byEdges(c.rect, zero);
            if (c.name == minus) minusButton = byEdges(c.rect, zero);
        }
        RegisterFixture r;
        for (int k = 0; k < adds; ++k)
            r.button(plus)->Click();
        for (int k = 0; k < removes; ++k)
            r.button(minus)->Click();
        TLabel *label = r.label(countLabel);
        QWidget *shown = r.labelWidget(countLabel);
        QCOMPARE(r.text(countLabel), QString::number(count));
        QCOMPARE(shown->y(), home.y());
        const int width = labelSizeFor(QString::number(count), label->Font()).width();
        QCOMPARE(shown->width(), width);
        QCOMPARE(shown->x(), movedLeft ? minusButton.x() - width : home.x());
        QVERIFY(shown->geometry().right() < r.buttonWidget(minus)->x());
        // The count still stands clear of the plus button on its left.
        QVERIFY(shown->x() > r.buttonWidget(plus)->geometry().right());
    }

    // Whatever Qt's scaling variables ask for, one layout pixel stays one
    // device pixel: the window stands at its stored place and size in the
    // screen's own pixels, and the layout follows the desktop's pixels per
    // inch alone (the places themselves are checked above).
    void qtScalesNothing() {
        RegisterFixture r;
        QCOMPARE(r.window()->devicePixelRatioF(), 1.0);
        QCOMPARE(r.window()->screen()->devicePixelRatio(), 1.0);
        QCOMPARE(r.buttonWidget("a")->devicePixelRatioF(), 1.0);
        QVERIFY(qEnvironmentVariableIsSet("QT_FONT_DPI"));
        QCOMPARE(qt::QtPlatform::current()->pixelsPerInch(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
    }

    void scrollBarsAppearOnlyWhenTheLayoutOutgrowsTheWindow() {
        const int zero = thisDisplay().zero;
        RegisterFixture r;
        auto *area = r.window()->findChild<QScrollArea *>();
        QTest::qWait(10);
        const QSize viewport = area->maximumViewportSize();
        // The layout ends at the frames' right edge, 521, and bottom edge, 537.
        const bool wide = atZero(521, zero) > viewport.width();
        const bool tall = atZero(537, zero) > viewport.height();
        QCOMPARE(area->horizontalScrollBar()->isVisible(), wide);
        QCOMPARE(area->verticalScrollBar()->isVisible(), tall);
    }
};

CASHREG_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
