/*
 * Builds the plain Qt yardstick window from three constant tables, creating frames first, then
 * labels, then buttons, each as a child of the window so Qt owns and deletes it. Because later
 * siblings stack above earlier ones, the labels and buttons draw over the frames. Labels marked
 * rewritable are widened and collected, in table order, into rewritable_, which rewriteLabels
 * walks, so it only has work once the constructor has run.
 */
#include "baseline_window.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

const QColor navy(0, 0, 128);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

// Top-left position in window pixels, text colour and font pixel height; rewritable marks the
// labels that rewriteLabels changes and that get the minimum width.
struct LabelPlace {
    int left, top;
    const char *text;
    QColor color;
    int pixelHeight;
    bool rewritable;
};

// What the register shows once its creation event has run.
const std::array<LabelPlace, 24> labels{{
    {80, 128, "0", white, 17, true},
    {80, 176, "0", white, 17, true},
    {80, 232, "0", white, 17, true},
    {80, 288, "0", white, 17, true},
    {80, 344, "0", white, 17, true},
    {168, 128, "Chunder Burger", white, 17, false},
    {168, 176, "French Flies", white, 17, false},
    {168, 232, "Fillet Of Tripe", white, 17, false},
    {168, 288, "Tuna Thickshake", white, 17, false},
    {168, 344, "Cockroach Cluster", white, 17, false},
    {416, 128, "$0.00", yellow, 17, true},
    {416, 176, "$0.00", yellow, 17, true},
    {416, 232, "$0.00", yellow, 17, true},
    {416, 288, "$0.00", yellow, 17, true},
    {416, 344, "$0.00", yellow, 17, true},
    {128, 24, "Welcome to Gristlewicks", yellow, 25, false},
    {136, 72, "Things that make you go erk....", yellow, 20, false},
    {280, 400, "Order Total", white, 17, true},
    {232, 448, "Amount tendered", white, 17, true},
    {312, 504, "Change", white, 17, true},
    {416, 504, "", white, 17, true},
    {424, 448, "", yellow, 17, true},
    {416, 392, "$0.00", red, 17, true},
    {416, 448, "$", yellow, 17, true},
}};

// Every button is 25 pixels high, so only its left, top and width vary; a leading & in the text
// makes the next character its keyboard mnemonic.
struct ButtonPlace {
    int left, top, width;
    const char *text;
};

const std::array<ButtonPlace, 25> buttons{{
    {40, 128, 25, "+"},      {40, 176, 25, "+"},     {40, 232, 25, "+"},          {40, 288, 25, "+"},
    {40, 344, 25, "+"},      {104, 128, 25, "-"},    {104, 176, 25, "-"},         {104, 232, 25, "-"},
    {104, 288, 25, "-"},     {104, 344, 25, "-"},    {104, 400, 25, "&9"},        {72, 400, 25, "&8"},
    {40, 400, 25, "&7"},     {104, 432, 25, "&6"},   {72, 432, 25, "&5"},         {40, 432, 25, "&4"},
    {104, 464, 25, "&3"},    {72, 464, 25, "&2"},    {40, 464, 25, "&1"},         {104, 496, 25, "&0"},
    {72, 496, 25, "&."},     {136, 496, 75, "Exit"}, {136, 464, 75, "New Order"}, {136, 432, 75, "Clear"},
    {136, 400, 75, "Serve"},
}};

// Each entry is x, y, width, height of a sunken box: the keypad block, the five item rows, and the
// three boxes on the right for total, tendered and change.
const std::array<QRect, 9> frames{{
    {32, 392, 185, 137},
    {32, 120, 489, 41},
    {32, 168, 489, 41},
    {32, 224, 489, 41},
    {32, 280, 489, 41},
    {32, 336, 489, 41},
    {392, 384, 129, 41},
    {392, 440, 129, 41},
    {392, 496, 129, 41},
}};

// Minimum width in pixels of a rewritable label; a label whose fitted text is already wider keeps
// its own width, and an empty one grows from its small fitted width to this.
constexpr int rewritableWidth = 100;

// The size is set in pixels, not points, so the glyphs keep the same height whatever the screen's
// dots per inch.
QFont labelFont(int pixelHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

} // namespace

BaselineWindow::BaselineWindow() {
    setWindowTitle(QStringLiteral("Gristlewicks Cash Register"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, navy);
    setPalette(palette);
    setAutoFillBackground(true);
    move(192, 120);
    resize(583, 604);

    for (const QRect &r : frames) {
        auto *frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(r);
    }
    for (const LabelPlace &l : labels) {
        auto *label = new QLabel(QString::fromUtf8(l.text), this);
        label->setFont(labelFont(l.pixelHeight));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, l.color);
        label->setPalette(p);
        label->move(l.left, l.top);
        // Fits the label to its starting text and font first, so the width rule below only ever
        // widens it.
        label->adjustSize();
        // Room for any text a round gives it, so that a new text needs no
        // new size.
        if (l.rewritable) {
            label->resize(std::max(label->width(), rewritableWidth), label->height());
            rewritable_.push_back(label);
        }
    }
    QFont buttonFont(QStringLiteral("Cantarell"));
    buttonFont.setPixelSize(13);
    for (const ButtonPlace &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setFont(buttonFont);
        // Width comes from the table: 25 for keypad and row keys, 75 for the four command buttons.
        button->setGeometry(b.left, b.top, b.width, 25);
    }
}

void BaselineWindow::rewriteLabels(int round) {
    // The count wraps at 256, so it stays in 0 to 255; for example round 3 gives "3" and "$7.50".
    const QString count = QString::number(round % 256);
    const QString money = QStringLiteral("$") + QString::number(round * 2.5, 'f', 2);
    // Each text differs from the last round's, so every label repaints.
    for (QLabel *label : rewritable_)
        label->setText(label->text().startsWith(QLatin1Char('$')) ? money : count);
}
