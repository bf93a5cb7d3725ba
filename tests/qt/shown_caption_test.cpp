// What a caption shows, and the caption that shows a text as it is: the
// byte form (the register's captions) and the UTF-16 form (what a label
// draws and an assistive client reads) must agree on every caption.
#include "forms/accelerator_text.h"
#include "qt/shown_caption.h"

#include <QTest>

class ShownCaptionTest : public QObject {
    Q_OBJECT
private slots:
    void shownCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("no mark") << "Serve" << "Serve";
        QTest::newRow("accelerator") << "&7" << "7";
        QTest::newRow("mark inside") << "New &Order" << "New Order";
        QTest::newRow("doubled") << "Fish && Chips" << "Fish & Chips";
        QTest::newRow("three in a row") << "a&&&b" << "a&b";
        QTest::newRow("trailing mark") << "Tripe&" << "Tripe";
        QTest::newRow("only a mark") << "&" << "";
        QTest::newRow("empty") << "" << "";
        // A mark before a character outside the basic plane hides neither
        // half of it.
        QTest::newRow("before a pair")
            << QString::fromUtf8("&\xF0\x9F\x8D\x94 1") << QString::fromUtf8("\xF0\x9F\x8D\x94 1");
        QTest::newRow("symbol with a mark")
            << QString::fromUtf8("R&&D \xE2\x82\xAC") << QString::fromUtf8("R&D \xE2\x82\xAC");
        // clang-format on
    }

    void shownCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(::shownCaption(caption), shown);
        QCOMPARE(QString::fromStdString(::shownCaption(caption.toStdString())), shown);
    }

    // A text put in as a literal caption shows exactly as it was.
    void literalCaptionShowsItself_data() {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("plain") << "$5.00";
        QTest::newRow("ampersand") << "$5&00";
        QTest::newRow("doubled") << "&&";
        QTest::newRow("trailing") << "R&";
        QTest::newRow("empty") << "";
        // clang-format on
    }

    void literalCaptionShowsItself() {
        QFETCH(QString, text);
        const std::string caption = literalCaption(text.toStdString());
        QCOMPARE(QString::fromStdString(::shownCaption(caption)), text);
        QCOMPARE(::shownCaption(QString::fromStdString(caption)), text);
    }
};

QTEST_APPLESS_MAIN(ShownCaptionTest)
#include "shown_caption_test.moc"
