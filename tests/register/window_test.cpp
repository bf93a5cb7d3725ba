// The register window's look: where its controls stand, how labels size and
// paint, the bevels' pixels, stacking, and the scroll bars.
#include "qt/qt_colors.h"
#include "qt/qt_font.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include <QAccessible>
#include <QImage>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Converts a form colour to the packed QRgb form that QImage::pixel returns, so grabbed pixels can
// be compared directly against clNavy, clBtnShadow and clBtnHighlight.
QRgb rgb(TColor c) {
    return qt::toQColor(c).rgb();
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts from US settings whatever an earlier
    // test changed; the money texts below, such as "$100.00", depend on it.
    void init() { useUsSettings(); }

    void windowKeepsItsStoredPlaceAndSize() {
        RegisterFixture r;
        // frameGeometry includes the window decoration, so this checks the outer place and size,
        // not the client area.
        QCOMPARE(r.window()->frameGeometry(), QRect(192, 120, 583, 604));
        QVERIFY(r.window()->windowTitle().endsWith(QLatin1String("Cash Register")));
        QVERIFY(r.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(r.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(r.window()->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // At the design resolution, where the form font's zero is 16 pixels high,
    // every control stands where the description puts it.
    void controlsAtTheirStoredPlaces_data() {
        // The geometry is in the parent's coordinates, as QWidget::geometry gives it; each row
        // runs the test below once.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("first row frame") << "Bevel2" << QRect(32, 120, 489, 41);
        QTest::newRow("last row frame") << "Bevel5" << QRect(32, 336, 489, 41);
        QTest::newRow("keypad frame") << "Bevel9" << QRect(32, 392, 185, 137);
        QTest::newRow("change frame") << "Bevel8" << QRect(392, 496, 129, 41);
        QTest::newRow("burger plus") << "a" << QRect(40, 128, 25, 25);
        QTest::newRow("tripe minus") << "h" << QRect(104, 232, 25, 25);
        QTest::newRow("seven") << "seven" << QRect(40, 400, 25, 25);
        QTest::newRow("point") << "point" << QRect(72, 496, 25, 25);
        QTest::newRow("serve") << "change" << QRect(136, 400, 75, 25);
        QTest::newRow("exit") << "done" << QRect(136, 496, 75, 25);
    }

    void controlsAtTheirStoredPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // A fresh fixture for each row, so no row sees controls moved by another.
        RegisterFixture r;
        QCOMPARE(r.widget(name)->geometry(), geometry);
    }

    // Only the top-left corner is fixed here; the size is derived from the caption and font in the
    // test itself.
    void labelsKeepLeftTopAndFitTheirText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("heading") << "Label16" << QPoint(128, 24);
        QTest::newRow("tag line") << "Label17" << QPoint(136, 72);
        QTest::newRow("tuna name") << "Label10" << QPoint(168, 288);
        QTest::newRow("roach cost") << "lroachcost" << QPoint(416, 344);
        QTest::newRow("total") << "lsubtotal" << QPoint(416, 392);
        QTest::newRow("dollar sign") << "Label4" << QPoint(416, 448);
        QTest::newRow("tendered") << "ltendered" << QPoint(424, 448);
    }

    void labelsKeepLeftTopAndFitTheirText() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        RegisterFixture r;
        TLabel *label = r.label(name);
        // Growth must happen to the right and down: the position is checked exactly, while the
        // expected size is recomputed from the label's current caption and font.
        QCOMPARE(r.labelWidget(name)->pos(), topLeft);
        // The advance of the text, not its ink, by the line height.
        QCOMPARE(r.labelWidget(name)->size(),
                 labelSizeFor(QString::fromStdString(label->Caption()), label->Font()));
    }

    // A label with nothing to show is as wide as a space in its font.
    void emptyLabelsAreOneSpaceWide() {
        RegisterFixture r;
        QCOMPARE(r.text("lchange"), QString());
        const QFontMetrics metrics(qt::toQFont(r.label("lchange")->Font()));
        // ltendered is measured with lchange's font, so this check holds only while both labels
        // use the same font.
        QCOMPARE(r.labelWidget("lchange")->width(), metrics.horizontalAdvance(QLatin1Char(' ')));
        QCOMPARE(r.labelWidget("ltendered")->width(), metrics.horizontalAdvance(QLatin1Char(' ')));
    }

    // The push buttons show their captions, accelerator marks and all, and
    // are called what the framework says: the spoken name, else the caption.
    void buttonsShowTheirCaptionsAndTakeTheirSpokenNames_data() {
        // The caption keeps its '&' in the widget text, while the spoken name drops it, e.g. "&7"
        // is expected to be read as "7".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plus") << "a"
                              << "+"
                              << "Add Chunder Burger";
        QTest::newRow("minus") << "j"
                               << "-"
                               << "Remove Cockroach Cluster";
        QTest::newRow("point") << "point"
                               << "&."
                               << ".";
        QTest::newRow("seven") << "seven"
                               << "&7"
                               << "7";
        QTest::newRow("serve") << "change"
                               << "Serve"
                               << "Serve";
    }

    void buttonsShowTheirCaptionsAndTakeTheirSpokenNames() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        RegisterFixture r;
        QCOMPARE(r.buttonWidget(name)->text(), caption);
        // The interface can be null when no accessible implementation is found, so it is verified
        // before its name is read.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(r.buttonWidget(name));
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Name), spoken);
    }

    // The fixed dollar sign ends one column into the tendered text, so the
    // first typed digit keeps its left edge.
    void dollarSignCoversOneColumnOfTheTenderedText() {
        RegisterFixture r;
        // One digit gives ltendered its first column of text; the dollar label starts at x 416 and
        // the tendered label at x 424.
        r.click("eight");
        const QRect dollar = r.labelWidget("Label4")->geometry();
        const QRect tendered = r.labelWidget("ltendered")->geometry();
        // QRect::right is inclusive (left + width - 1), so with left 416 a right of 424 means a
        // dollar label 9 pixels wide whose last column is the tendered text's first.
        QCOMPARE(dollar.right(), tendered.left());
        QVERIFY(dollar.left() < tendered.left());
    }

    void labelWidensAndShrinksWithItsText() {
        RegisterFixture r;
        qt::LabelWidget *change = r.labelWidget("lchange");
        // Taken before any text is set, while the label shows nothing and is one space wide.
        const int spaceWidth = change->width();
        // With nothing ordered, Serve on a tender of 100 gives the whole 100 back as change.
        r.click("one zero zero change");
        QCOMPARE(r.text("lchange"), QStringLiteral("$100.00"));
        QVERIFY(change->width() > spaceWidth);
        QCOMPARE(change->pos(), QPoint(416, 504));
        const QRect wide = change->geometry();
        r.click("wipe");
        QCOMPARE(change->width(), spaceWidth);
        // The uncovered strip shows the navy surface again.
        const QImage surface = r.window()->surface()->grab().toImage();
        // Scans from the first column past the shrunk label to the old right edge, on the middle
        // row of the wide label, so stale text left unrepainted there would fail.
        for (int x = change->geometry().right() + 1; x <= wide.right(); ++x)
            QCOMPARE(surface.pixel(x, wide.center().y()), rgb(clNavy));
    }

    void settingTheSameTextRepaintsNothing() {
        RegisterFixture r;
        // Counts Paint events and returns false, so the label still receives and handles every
        // event it is sent.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override {
                if (e->type() == QEvent::Paint) ++paints;
                return false;
            }
        } counter;
        qt::LabelWidget *count = r.labelWidget("lburgernum");
        // Lets the paints from building the window finish before counting starts, so they are not
        // counted.
        QTest::qWait(20);
        count->installEventFilter(&counter);
        // Minus at zero keeps the burger count at "0", so the label is set to the text it already
        // shows.
        r.click("f f f");
        QTest::qWait(20);
        QCOMPARE(counter.paints, 0);
        // A real change to "1" must repaint, which shows the counter does see this label's paints.
        r.click("a");
        QTest::qWait(20);
        QVERIFY(counter.paints > 0);
        count->removeEventFilter(&counter);
    }

    void bevelIsALoweredOutlineWithAnUnpaintedInside() {
        RegisterFixture r;
        QWidget *bevel = r.widget("Bevel6");
        QVERIFY(qobject_cast<qt::BevelWidget *>(bevel));
        QCOMPARE(bevel->size(), QSize(129, 41));
        const QImage surface = r.window()->surface()->grab().toImage();
        const QPoint o = bevel->pos();
        const QRgb shadow = rgb(clBtnShadow);
        const QRgb highlight = rgb(clBtnHighlight);
        // Without distinct colours the edge checks below could not tell a lowered outline from a
        // raised one.
        QVERIFY(shadow != highlight);
        // Top and left edges are shadow from (0,0) to (127,0) and down to (0,40); bottom and right
        // are highlight, with the top-right pixel (128,0) and bottom from (1,40) going to
        // highlight.
        QCOMPARE(surface.pixel(o + QPoint(0, 0)), shadow);
        QCOMPARE(surface.pixel(o + QPoint(64, 0)), shadow);
        QCOMPARE(surface.pixel(o + QPoint(127, 0)), shadow);
        QCOMPARE(surface.pixel(o + QPoint(128, 0)), highlight);
        QCOMPARE(surface.pixel(o + QPoint(0, 20)), shadow);
        QCOMPARE(surface.pixel(o + QPoint(0, 40)), shadow);
        QCOMPARE(surface.pixel(o + QPoint(1, 40)), highlight);
        QCOMPARE(surface.pixel(o + QPoint(128, 40)), highlight);
        QCOMPARE(surface.pixel(o + QPoint(128, 20)), highlight);
        // Inside, away from the total's label, the surface shows through.
        QCOMPARE(surface.pixel(o + QPoint(10, 20)), rgb(clNavy));
        QCOMPARE(surface.pixel(o + QPoint(120, 35)), rgb(clNavy));
    }

    void dollarSignIsPaintedOverTheTenderedText() {
        RegisterFixture r;
        // Three digits make the tendered label wide enough that its first column lies under the
        // dollar label.
        r.click("eight eight eight");
        qt::LabelWidget *dollar = r.labelWidget("Label4");
        qt::LabelWidget *tendered = r.labelWidget("ltendered");
        QVERIFY(dollar->geometry().right() >= tendered->x());
        const QImage surface = r.window()->surface()->grab().toImage();
        const QImage dollarAlone = dollar->grab().toImage();
        const int column = tendered->x();
        // The dollar label grabbed on its own is in its own coordinates, hence the subtraction of
        // its x; matching pixels down the whole shared column mean the dollar is painted on top.
        for (int y = 0; y < dollar->height(); ++y)
            QCOMPARE(surface.pixel(column, dollar->y() + y), dollarAlone.pixel(column - dollar->x(), y));
    }

    void buttonsStackAboveDrawnControls() {
        RegisterFixture r;
        // The children list is in stacking order, later children above earlier ones.
        const QObjectList children = r.window()->surface()->children();
        qsizetype lastDrawn = -1;
        // Starts past the end, so a surface with no buttons still satisfies the order check;
        // lastDrawn at -1 is caught separately.
        qsizetype firstButton = children.size();
        for (qsizetype k = 0; k < children.size(); ++k) {
            if (qobject_cast<QPushButton *>(children[k]))
                firstButton = std::min(firstButton, k);
            else if (qobject_cast<qt::LabelWidget *>(children[k]) ||
                     qobject_cast<qt::BevelWidget *>(children[k]))
                lastDrawn = k;
        }
        QVERIFY(lastDrawn >= 0);
        QVERIFY(lastDrawn < firstButton);
        // Drawn controls stack in description order: the last label on top.
        QVERIFY(children[lastDrawn] == r.labelWidget("Label4"));
    }

    void longTenderBringsUpTheScrollBarAndClearRemovesIt() {
        RegisterFixture r;
        auto *area = r.window()->findChild<QScrollArea *>();
        QVERIFY(area);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        // Thirty nines make the tendered text wider than the viewport.
        for (int k = 0; k < 30; ++k)
            r.click("nine");
        // Gives the scroll area time to process the resize before its bars are checked.
        QTest::qWait(10);
        QVERIFY(area->horizontalScrollBar()->isVisible());
        // The scroll range plus the visible width equals the label's right edge plus one, so
        // scrolling reaches exactly the end of the text and no further.
        QCOMPARE(area->horizontalScrollBar()->maximum() + area->viewport()->width(),
                 r.labelWidget("ltendered")->geometry().right() + 1);
        r.click("wipe");
        QTest::qWait(10);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }

    void onlyButtonsTakeTheFocus() {
        RegisterFixture r;
        // Every widget in the window is checked, not just the surface's direct children.
        for (QWidget *w : r.window()->findChildren<QWidget *>()) {
            if (qobject_cast<QPushButton *>(w))
                QVERIFY(w->focusPolicy() & Qt::TabFocus);
            else
                QCOMPARE(w->focusPolicy() & Qt::TabFocus, 0);
        }
    }
};

CASHREG_TEST_MAIN(WindowTest)
#include "window_test.moc"
