// The message box and the error box as the clerk sees them: one-line
// notices, boxes sized to what they hold and centred on the register's
// screen, transient for the register, plain OK buttons, long conversion
// failures wrapped and shortened to fit, and a register that takes no press
// of any kind while a box is open. Run once per display resolution.
#include "box_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

const QString noFunds = QStringLiteral("Please enter some funds!");
const QString shortFunds = QStringLiteral("Please enter sufficient funds!");
const QString conversionEnding = QStringLiteral("' is not a valid floating point value.");
const QChar ellipsis(0x2026);

// What a box holds: the text it shows and its OK button.
QLabel *shownTextOf(QWidget *box, const QString &startingWith) {
    for (QLabel *label : box->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->text().startsWith(startingWith)) return label;
    return nullptr;
}

QPushButton *okOf(QWidget *box) {
    for (QPushButton *button : box->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("OK")) return button;
    return nullptr;
}

// The lines a text of this width needs in a label of this width, at least.
int linesNeeded(const QLabel *label) {
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    return (advance + label->width() - 1) / std::max(1, label->width());
}

QRect screenArea(RegisterFixture &r) {
    return r.window()->screen()->availableGeometry();
}

// Whether the box's outer rectangle is centred on the area, to a pixel.
bool centredOn(const QRect &outer, const QRect &area) {
    const int dx = (outer.left() - area.left()) - (area.right() - outer.right());
    const int dy = (outer.top() - area.top()) - (area.bottom() - outer.bottom());
    return std::abs(dx) <= 1 && std::abs(dy) <= 1;
}

void pressThroughAccessibility(QWidget *button) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class BoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useUsSettings(); }

    void noticeIsOneLineInABoxSizedToIt_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no funds") << "change" << noFunds;
        QTest::newRow("insufficient funds") << "a one change" << shortFunds;
    }

    void noticeIsOneLineInABoxSizedToIt() {
        QFETCH(QString, keys);
        QFETCH(QString, notice);
        RegisterFixture r;
        const QRect area = screenArea(r);
        bool looked = false;
        BoxCloser probe(Qt::Key_Return, [&](QWidget *box) {
            looked = true;
            QLabel *text = shownTextOf(box, notice);
            QPushButton *ok = okOf(box);
            QVERIFY(text && ok);
            QCOMPARE(text->text(), notice);
            const QFontMetrics metrics = text->fontMetrics();
            QVERIFY2(text->height() < 2 * metrics.lineSpacing(), qPrintable(QString::number(text->height())));
            QVERIFY(text->width() >= metrics.horizontalAdvance(notice));
            // No wider than the text or the button, no taller than both.
            const QMargins m = box->layout()->contentsMargins();
            const int spacing = box->layout()->spacing();
            const int widest = std::max(metrics.horizontalAdvance(notice), ok->width());
            QVERIFY2(box->width() <= widest + m.left() + m.right() + 2,
                     qPrintable(QString::number(box->width())));
            QVERIFY(box->height() <= text->height() + spacing + ok->height() + m.top() + m.bottom() + 2);
            QVERIFY2(centredOn(box->frameGeometry(), area),
                     qPrintable(QString("%1,%2 %3x%4")
                                    .arg(box->frameGeometry().x())
                                    .arg(box->frameGeometry().y())
                                    .arg(box->frameGeometry().width())
                                    .arg(box->frameGeometry().height())));
        });
        r.click(keys);
        QVERIFY(looked);
        QCOMPARE(probe.boxesOpened(), 1);
    }

    void boxesAreTransientForTheRegisterWithPlainOkButtons_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("message box") << "change";
        QTest::newRow("error box") << "point point change";
    }

    void boxesAreTransientForTheRegisterWithPlainOkButtons() {
        QFETCH(QString, keys);
        RegisterFixture r;
        bool looked = false;
        BoxCloser probe(Qt::Key_Return, [&](QWidget *box) {
            looked = true;
            QVERIFY(box->windowHandle());
            QCOMPARE(box->windowHandle()->transientParent(), r.window()->windowHandle());
            QPushButton *ok = okOf(box);
            QVERIFY(ok);
            QVERIFY(ok->icon().isNull());
        });
        r.click(keys);
        QVERIFY(looked);
    }

    // A tender the box cannot show on one line wraps within half the
    // screen's width; one it cannot show at all keeps its beginning and the
    // whole ending, with an ellipsis in the middle of the quoted text.
    void longConversionFailuresFitTheScreen_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("whole");
        QTest::newRow("300 nines") << 300 << true;
        QTest::newRow("200,000 digits") << 200000 << false;
    }

    void longConversionFailuresFitTheScreen() {
        QFETCH(int, digits);
        QFETCH(bool, whole);
        RegisterFixture r;
        const QRect area = screenArea(r);
        const QString typed(digits, QLatin1Char('9'));
        // Two points make it fail; the last key is pressed.
        r.label("ltendered")->setCaption(typed.toStdString() + "..");
        const QString message = "'" + typed + "..9" + conversionEnding;
        bool looked = false;
        BoxCloser probe(Qt::Key_Return, [&](QWidget *box) {
            looked = true;
            QLabel *text = shownTextOf(box, QStringLiteral("'9"));
            QVERIFY(text);
            const QString shown = text->text();
            QVERIFY(shown.endsWith(conversionEnding));
            if (whole) {
                QCOMPARE(shown, message);
            } else {
                QVERIFY(shown.contains(ellipsis));
                const qsizetype cut = shown.indexOf(ellipsis);
                QCOMPARE(shown.left(cut), QString("'" + typed.left(cut - 1)));
                QVERIFY(message.endsWith(shown.mid(cut + 1)));
                QVERIFY(shown.mid(cut + 1).startsWith(QLatin1Char('9')));
                // What is kept fills most of the room there is.
                QVERIFY2(text->height() > area.height() / 2, qPrintable(QString::number(text->height())));
            }
            QVERIFY2(text->width() <= area.width() / 2, qPrintable(QString::number(text->width())));
            QVERIFY2(text->height() >= linesNeeded(text) * text->fontMetrics().lineSpacing(),
                     qPrintable(QString("%1 lines in %2 px").arg(linesNeeded(text)).arg(text->height())));
            QVERIFY(area.contains(box->frameGeometry()));
            QVERIFY(centredOn(box->frameGeometry(), area));
            // A screen reader reads what is shown.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(text);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), shown);
            // ... once: the box carries no second copy as its description.
            QVERIFY(box->accessibleDescription().isEmpty());
            if (QTest::currentTestFailed()) return;
            qInfo("%d of %d characters shown in %d x %d px at %d dpi",
                  int(shown.size() - 1 - conversionEnding.size() - shown.count(ellipsis)), digits + 3,
                  text->width(), text->height(), text->logicalDpiY());
        });
        r.click("nine change");
        QVERIFY(looked);
        QCOMPARE(r.text("lchange"), QString());
    }

    // While a box is open, a press through the accessibility interface is
    // refused as a click or a key would be: nothing changes, no second box
    // opens, and Exit does not close the window.
    void pressesBehindAnOpenBoxAreRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("message box") << "a change";
        QTest::newRow("error box") << "a point point change";
    }

    void pressesBehindAnOpenBoxAreRefused() {
        QFETCH(QString, keys);
        RegisterFixture r;
        r.click("d");
        const QStringList pressed{"a", "b", "five", "change", "wipe", "new", "done"};
        bool looked = false;
        BoxCloser probe(Qt::Key_Return, [&](QWidget *) {
            looked = true;
            for (const QString &name : pressed)
                pressThroughAccessibility(r.buttonWidget(name));
            // A press shows the button down and lets it up when it acts.
            for (const QString &name : pressed)
                QVERIFY(QTest::qWaitFor([&] { return !r.buttonWidget(name)->isDown(); }, 5000));
        });
        r.click(keys);
        QVERIFY(looked);
        QCOMPARE(probe.boxesOpened(), 1);
        QVERIFY(r.window()->isVisible());
        QCOMPARE(r.text("lburgernum"), QStringLiteral("1"));
        QCOMPARE(r.text("lfliesnum"), QStringLiteral("0"));
        QCOMPARE(r.text("ltunanum"), QStringLiteral("1"));
        QCOMPARE(r.text("lsubtotal"), QStringLiteral("$3.85"));
        QCOMPARE(r.text("ltendered"), keys.contains("point") ? QStringLiteral("..") : QString());
        QCOMPARE(r.text("lchange"), QString());
        // Once the box has closed, the same press acts.
        pressThroughAccessibility(r.buttonWidget("a"));
        QTRY_COMPARE(r.text("lburgernum"), QStringLiteral("2"));
    }
};

CASHREG_TEST_MAIN(BoxTest)
#include "box_test.moc"
