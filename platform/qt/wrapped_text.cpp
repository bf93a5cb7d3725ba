/*
 * A plain-text label that lays its text out with QTextLayout both to size itself and to paint, so
 * the measured size and the drawn lines come from the same wrapping rules. measure and fitWithin
 * lay the text out at a maximum width and return or fix the size the lines cover; paintEvent lays
 * it out again at the widget's current width and draws it in the foreground colour.
 */
#include "qt/wrapped_text.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qt {

namespace {

// Breaks the text into lines no wider than the width, one under the other;
// returns the size the lines cover.
QSize layOut(QTextLayout &layout, QTextOption::WrapMode wrapMode, int width) {
    QTextOption option;
    option.setWrapMode(wrapMode);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    qreal widest = 0;
    // createLine stops giving valid lines once all the text is placed; each line starts where the
    // previous one ended, so y ends as the total height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Both sides are rounded up, so 101.2 by 30.5 becomes 102 by 31 and the size covers the lines.
    return QSize(int(std::ceil(widest)), int(std::ceil(y)));
}

} // namespace

TWrappedText::TWrappedText(const QString &text, QTextOption::WrapMode wrapMode, QWidget *parent)
    : QLabel(text, parent), wrapMode_(wrapMode) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TWrappedText::fitWithin(int maxWidth) {
    // A fixed size, so the widget is exactly as large as its text rather than QLabel's own size
    // hint.
    setFixedSize(measure(text(), font(), wrapMode_, maxWidth, this));
}

QSize TWrappedText::measure(const QString &text, const QFont &font, QTextOption::WrapMode wrapMode,
                            int maxWidth, QPaintDevice *device) {
    QTextLayout layout(text, font, device);
    return layOut(layout, wrapMode, maxWidth);
}

void TWrappedText::paintEvent(QPaintEvent *) {
    QTextLayout layout(text(), font(), this);
    // Laid out at the current width, not at the maxWidth given to fitWithin.
    layOut(layout, wrapMode_, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace qt
