#include "bevel.h"

#include "colors.h"

#include <QPainter>

TBevel::TBevel(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Clicks fall through to the surface, as on a drawn frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *) {
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter painter(this);
    // Shadow along the top and down the left (so the bottom-left corner is
    // shadow); highlight down the right and along the bottom (so the
    // top-right corner is highlight).
    painter.setPen(toQColor(clBtnShadow));
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(toQColor(clBtnHighlight));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(1, bottom, right, bottom);
}
