#include "qt/bevel_widget.h"

#include "forms/bevel.h"
#include "forms/colors.h"
#include "qt/qt_colors.h"

#include <QPainter>

namespace qt {

BevelWidget::BevelWidget(TBevel &bevel, QWidget *surface) : QWidget(surface), bevel_(bevel) {
    setFocusPolicy(Qt::NoFocus);
    // Clicks fall through to the surface, as on a drawn frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelWidget::boundsChanged() {
    const TRect &b = bevel_.BoundsRect();
    setGeometry(b.left, b.top, b.width, b.height);
}

void BevelWidget::nameChanged() {
    setObjectName(QString::fromStdString(bevel_.Name()));
}

void BevelWidget::paintEvent(QPaintEvent *) {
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

} // namespace qt
