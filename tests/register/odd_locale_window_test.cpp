// The register window under locales whose currency symbol or separators are
// unusual or malformed (built for the test, LOCPATH): every money label and
// the tender show the amount's own digits in their order, an "&" is drawn as
// itself and read out as itself, and Serve reads the tender the keypad typed
// as the amount it shows.
#include "modal_closer.h"
#include "register_fixture.h"
#include "test_application_main.h"

#include "colors.h"
#include "rtl/regional_settings.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The label's pixels against the text drawn plainly, without any
// accelerator marks, in the label's font, colour and size.
bool drawnAsPlainText(TLabel *label, const QString &text) {
    QImage expected(label->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(toQColor(label->Color()));
    {
        QPainter painter(&expected);
        painter.setFont(label->Font().toQFont());
        painter.setPen(toQColor(label->Font().color));
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return drawn == expected;
}

QString spokenName(TLabel *label) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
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

        QTest::newRow("& in the symbol") << "ampsymbol"
                                         << "R&D2.50"
                                         << "12345.5"
                                         << "R&D12,343.00";
        QTest::newRow("& as decimal separator") << "ampdecimal"
                                                << "$2&50"
                                                << "12345&5"
                                                << "$12,343&00";
        QTest::newRow("& as thousands separator") << "ampthousands"
                                                  << "$2.50"
                                                  << "12345.5"
                                                  << "$12&343.00";
        QTest::newRow("digit decimal separator") << "digitdecimal"
                                                 << "$2.50"
                                                 << "12345.5"
                                                 << "$12,343.00";
        QTest::newRow("digit thousands separator") << "digitthousands"
                                                   << "$2.50"
                                                   << "12345.5"
                                                   << "$12,343.00";
        QTest::newRow("plus decimal separator") << "plusdecimal"
                                                << "$2.50"
                                                << "12345.5"
                                                << "$12,343.00";
        QTest::newRow("minus thousands separator") << "minusthousands"
                                                   << "$2.50"
                                                   << "12345.5"
                                                   << "$12,343.00";
        QTest::newRow("E decimal separator") << "exponentdecimal"
                                             << "$2.50"
                                             << "12345.5"
                                             << "$12,343.00";
        QTest::newRow("e thousands separator") << "exponentthousands"
                                               << "$2.50"
                                               << "12345.5"
                                               << "$12,343.00";
        QTest::newRow("equal separators") << "equalseparators"
                                          << "$2.50"
                                          << "12345.5"
                                          << "$12,343.00";
        QTest::newRow("control decimal separator") << "controldecimal"
                                                   << "$2.50"
                                                   << "12345.5"
                                                   << "$12,343.00";
        QTest::newRow("control thousands separator") << "controlthousands"
                                                     << "$2.50"
                                                     << "12345.5"
                                                     << "$12,343.00";
        QTest::newRow("direction mark decimal separator") << "formatdecimal"
                                                          << "$2.50"
                                                          << "12345.5"
                                                          << "$12,343.00";
        QTest::newRow("control in the symbol") << "controlsymbol"
                                               << "$2.50"
                                               << "12345.5"
                                               << "$12,343.00";
        QTest::newRow("right-to-left override in the symbol") << "overridesymbol"
                                                              << "$2.50"
                                                              << "12345.5"
                                                              << "$12,343.00";
        QTest::newRow("right-to-left mark in the symbol") << "rlmsymbol"
                                                          << "$2.50"
                                                          << "12345.5"
                                                          << "$12,343.00";
        QTest::newRow("right-to-left isolate in the symbol") << "isolatesymbol"
                                                             << "$2.50"
                                                             << "12345.5"
                                                             << "$12,343.00";
        QTest::newRow("Arabic letter marks in the symbol") << "almsymbol"
                                                           << "$2.50"
                                                           << "12345.5"
                                                           << "$12,343.00";
        QTest::newRow("no thousands separator, decimal comma") << "nothousands"
                                                               << "$2,50"
                                                               << "12345,5"
                                                               << "$12343,00";
        QTest::newRow("symbol that is no UTF-8") << "badbytes"
                                                 << "2.50"
                                                 << "12345.5"
                                                 << "12,343.00";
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
            ModalCloser closer(Qt::Key_Return);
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
            QCOMPARE(label->shownText(), text);
            QCOMPARE(spokenName(label), text);
            QVERIFY2(drawnAsPlainText(label, text), qPrintable(labelName));
        }
    }
};

CASHREG_TEST_MAIN(OddLocaleWindowTest)
#include "odd_locale_window_test.moc"
