// A label's size: the advance width of the text it shows, in its own font,
// by the line height of that font; an empty text takes the room of a space.
#include "test_application_main.h"

#include "forms/application.h"
#include "forms/form.h"
#include "forms/label.h"
#include "qt/qt_font.h"
#include "qt/widget_of.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// The height of a line as Qt's text layout sets it.
int lineHeight(const QFontMetrics &metrics, const QString &text) {
    return metrics.size(Qt::TextSingleLine, text).height();
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void sizeIsTheAdvanceOfTheShownText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("fontHeight");
        // The ink of these reaches past their advance in the register's face.
        // clang-format off
        QTest::newRow("dollar sign") << "$" << "$" << -17;
        QTest::newRow("zero") << "0" << "0" << -17;
        QTest::newRow("item name") << "Chunder Burger" << "Chunder Burger" << -17;
        QTest::newRow("three-digit count") << "255" << "255" << -17;
        QTest::newRow("heading") << "Welcome to Gristlewicks" << "Welcome to Gristlewicks" << -25;
        QTest::newRow("small font") << "$12.50" << "$12.50" << -10;
        // Fonts whose line is a pixel taller than their rounded ascent and descent.
        QTest::newRow("tag line")
            << "Things that make you go erk...." << "Things that make you go erk...." << -20;
        QTest::newRow("count at 144 dpi") << "0" << "0" << -16;
        // An accelerator's "&" is not shown and takes no room; "&&" shows one.
        QTest::newRow("accelerator") << "&7" << "7" << -17;
        QTest::newRow("doubled ampersand") << "Fish && Chips" << "Fish & Chips" << -17;
        QTest::newRow("trailing ampersand") << "Tripe&" << "Tripe" << -17;
        QTest::newRow("empty") << "" << " " << -17;
        QTest::newRow("only an ampersand") << "&" << " " << -17;
        // clang-format on
    }

    void sizeIsTheAdvanceOfTheShownText() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, fontHeight);
        TForm form(Application->Platform());
        TLabel label(form.site());
        TFont font;
        font.name = "Arial";
        font.bold = true;
        font.height = fontHeight;
        label.setFont(font);
        label.setBounds(80, 128, 9, 19);
        label.setCaption(caption.toStdString());
        const QFontMetrics metrics(qt::toQFont(font));
        QCOMPARE(qt::widgetOf(label)->size(),
                 QSize(metrics.horizontalAdvance(shown), lineHeight(metrics, shown)));
        QCOMPARE(qt::widgetOf(label)->pos(), QPoint(80, 128));
    }

    // A label read from a description is measured when loading ends.
    void loadingLabelIsMeasuredWhenLoaded() {
        TForm form(Application->Platform());
        TLabel label(form.site(), TLabel::Creation::loading);
        TFont font;
        font.name = "Arial";
        font.bold = true;
        font.height = -17;
        label.setFont(font);
        label.setCaption("$");
        label.Loaded();
        const QFontMetrics metrics(qt::toQFont(font));
        QCOMPARE(qt::widgetOf(label)->size(),
                 QSize(metrics.horizontalAdvance(QStringLiteral("$")), lineHeight(metrics, "$")));
    }
};

CASHREG_TEST_MAIN(LabelTest)
#include "label_test.moc"
