// The register window under locales whose currency symbol or separators are
// unusual or malformed (built for the test, LOCPATH): every money label and
// the tender show the amount's own digits in their order, an "&" is drawn as
// itself and read out as itself, and Serve reads the tender the keypad typed
// as the amount it shows.
#include "box_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include "forms/accelerator_text.h"
#include "forms/colors.h"
#include "qt/qt_colors.h"
#include "qt/qt_font.h"
#include "rtl/money_text.h"
#include "rtl/regional_settings.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <cstdio>

namespace {

// What `locale -a` lists, empty if it cannot be run or fails. Read through
// popen, not QProcess: QProcess starts its child with clone(CLONE_PIDFD),
// which qemu-user (Debian 12's, where the arm64 build's tests run) refuses.
QByteArray installedLocales() {
    QByteArray out;
    FILE *list = popen("locale -a", "r");
    if (!list) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, list)) > 0;)
        out.append(buffer, static_cast<qsizetype>(n));
    return pclose(list) == 0 ? out : QByteArray();
}

// The label's pixels against the text drawn plainly, without any
// accelerator marks, in the label's font, colour and size.
bool drawnAsPlainText(TLabel *label, const QString &text) {
    qt::LabelWidget *widget = qt::widgetOf(*label);
    QImage expected(widget->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(qt::toQColor(label->Color()));
    {
        QPainter painter(&expected);
        painter.setLayoutDirection(widget->layoutDirection());
        painter.setFont(qt::toQFont(label->Font()));
        painter.setPen(qt::toQColor(label->Font().color));
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return drawn == expected;
}

// The number in the label's text, from its first digit to its last, is laid
// out left to right in the order it is written: no character of it is drawn
// left of one that comes before it.
bool numberDrawnInOrder(TLabel *label) {
    const QString text = QString::fromStdString(label->ShownCaption());
    const qsizetype first = text.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    const qsizetype last = text.lastIndexOf(QRegularExpression(QStringLiteral("[0-9]")));
    if (first < 0) return true;
    QTextLayout layout(text, qt::toQFont(label->Font()));
    QTextOption option;
    option.setTextDirection(qt::widgetOf(*label)->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    qreal previousRight = -1;
    for (qsizetype i = first; i <= last; ++i) {
        const qreal a = line.cursorToX(static_cast<int>(i));
        const qreal b = line.cursorToX(static_cast<int>(i + 1));
        if (a == b) continue; // an invisible mark takes no room
        if (qMin(a, b) < previousRight) return false;
        previousRight = qMax(a, b);
    }
    return true;
}

QString spokenName(TLabel *label) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(qt::widgetOf(*label));
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class OddLocaleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useUsSettings(); }

    void moneyLabelsAndTenderShowTheTrueDigits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("burger"); // the cost and total of one Chunder Burger
        QTest::addColumn<QString>("tender"); // what the keypad's 1 2 3 4 5 . 5 shows
        QTest::addColumn<QString>("change"); // Serve's change from it

        struct Row {
            const char *name, *locale, *burger, *tender, *change;
        };
        static const Row rows[] = {
            {"& in the symbol", "ampsymbol", "R&D2.50", "12345.5", "R&D12,343.00"},
            {"& as decimal separator", "ampdecimal", "$2&50", "12345&5", "$12,343&00"},
            {"& as thousands separator", "ampthousands", "$2.50", "12345.5", "$12&343.00"},
            {"digit decimal separator", "digitdecimal", "$2.50", "12345.5", "$12,343.00"},
            {"digit thousands separator", "digitthousands", "$2.50", "12345.5", "$12,343.00"},
            {"plus decimal separator", "plusdecimal", "$2.50", "12345.5", "$12,343.00"},
            {"minus thousands separator", "minusthousands", "$2.50", "12345.5", "$12,343.00"},
            {"E decimal separator", "exponentdecimal", "$2.50", "12345.5", "$12,343.00"},
            {"e thousands separator", "exponentthousands", "$2.50", "12345.5", "$12,343.00"},
            {"equal separators", "equalseparators", "$2.50", "12345.5", "$12,343.00"},
            {"control decimal separator", "controldecimal", "$2.50", "12345.5", "$12,343.00"},
            {"control thousands separator", "controlthousands", "$2.50", "12345.5", "$12,343.00"},
            {"direction mark decimal separator", "formatdecimal", "$2.50", "12345.5", "$12,343.00"},
            {"control in the symbol", "controlsymbol", "$2.50", "12345.5", "$12,343.00"},
            {"right-to-left override in the symbol, closed", "overridesymbol", "$\u202e\u202c2.50", "12345.5",
             "$\u202e\u202c12,343.00"},
            {"right-to-left mark in the symbol", "rlmsymbol", "\u200f$2.50", "12345.5", "\u200f$12,343.00"},
            {"right-to-left isolate in the symbol, closed", "isolatesymbol", "$\u2067\u20692.50", "12345.5",
             "$\u2067\u206912,343.00"},
            {"Arabic letter marks in the symbol", "almsymbol", "\u061c$\u061c2.50", "12345.5",
             "\u061c$\u061c12,343.00"},
            {"no thousands separator, decimal comma", "nothousands", "$2,50", "12345,5", "$12343,00"},
            {"symbol that is no UTF-8", "badbytes", "2.50", "12345.5", "12,343.00"},
            // A left-to-right mark keeps the number whole next to a symbol
            // written from right to left, where the separator needs it.
            {"right-to-left symbol, apostrophe separator", "rtlapostrophe", "\u0631.\u0633\u200e2.50",
             "12345.5", "\u0631.\u0633\u200e12\u2019343.00"},
            {"right-to-left symbol, comma separator", "rtlcomma", "\u0631.\u06332.50", "12345.5",
             "\u0631.\u063312,343.00"},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.locale) << QString::fromUtf8(row.burger)
                                    << QString::fromUtf8(row.tender) << QString::fromUtf8(row.change);
    }

    void moneyLabelsAndTenderShowTheTrueDigits() {
        QFETCH(QString, locale);
        QFETCH(QString, burger);
        QFETCH(QString, tender);
        QFETCH(QString, change);
        const QByteArray name = (locale + QStringLiteral(".UTF-8")).toUtf8();
        rtl::setCurrentRegionalSettings(rtl::readRegionalSettings(name.constData(), name.constData()));

        RegisterFixture r;
        r.click("a one two three four five point five");
        {
            BoxCloser closer(Qt::Key_Return);
            r.click("change");
            QVERIFY2(!closer.seen().opened, qPrintable(closer.seen().text));
        }
        const QList<QPair<QString, QString>> shown = {
            {QStringLiteral("lburgercost"), burger},
            {QStringLiteral("lsubtotal"), burger},
            {QStringLiteral("ltendered"), tender},
            {QStringLiteral("lchange"), change},
        };
        for (const auto &[labelName, text] : shown) {
            TLabel *label = r.label(labelName);
            QCOMPARE(QString::fromStdString(label->ShownCaption()), text);
            QCOMPARE(spokenName(label), text);
            QVERIFY2(drawnAsPlainText(label, text), qPrintable(labelName));
            QVERIFY2(numberDrawnInOrder(label), qPrintable(labelName));
        }
    }

    // A refused tender is named in the error box as it was typed and shown.
    void refusedTenderIsNamedAsShown() {
        rtl::setCurrentRegionalSettings(rtl::readRegionalSettings("ampdecimal.UTF-8", "ampdecimal.UTF-8"));
        RegisterFixture r;
        r.click("five point five point");
        QCOMPARE(QString::fromStdString(r.label(QStringLiteral("ltendered"))->ShownCaption()),
                 QStringLiteral("5&5&"));
        BoxCloser closer(Qt::Key_Return);
        r.click("change");
        QVERIFY(closer.seen().isErrorBox);
        QCOMPARE(closer.seen().text, QStringLiteral("'5&5&' is not a valid floating point value."));
        QCOMPARE(QString::fromStdString(r.label(QStringLiteral("ltendered"))->ShownCaption()),
                 QStringLiteral("5&5&"));
        QCOMPARE(r.text(QStringLiteral("lchange")), QString());
    }

    // Every installed locale: the change label draws the number in order.
    void everyInstalledLocaleDrawsTheNumberInOrder() {
        const QStringList names = QString::fromLocal8Bit(installedLocales()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!names.isEmpty());
        RegisterFixture r;
        TLabel *change = r.label(QStringLiteral("lchange"));
        int rightToLeft = 0; // locales whose symbol is written from right to left
        for (const QString &name : names) {
            const QByteArray locale = name.toUtf8();
            const rtl::RegionalSettings settings =
                rtl::readRegionalSettings(locale.constData(), locale.constData());
            for (const double amount : {1234567.5, -1234.5}) {
                change->setCaption(literalCaption(rtl::moneyText(amount, settings)));
                QVERIFY2(
                    numberDrawnInOrder(change),
                    qPrintable(name + QLatin1Char(' ') + QString::fromStdString(change->ShownCaption())));
            }
            if (QString::fromStdString(settings.currencySymbol).isRightToLeft()) ++rightToLeft;
        }
        // The locales were read, not left at the defaults.
        QVERIFY(rightToLeft > 0);
    }
};

CASHREG_TEST_MAIN(OddLocaleWindowTest)
#include "odd_locale_window_test.moc"
