/*
 * Mirrors a framework label in a Qt widget: the label calls each change method, which copies that
 * property into Qt and repaints where the look changes. Caption and font are cached in painted_
 * and qfont_ for paintEvent and measureText, while colours are read at each paint. Until the first
 * captionChanged, the widget paints no text.
 */
#include "qt/label_widget.h"

#include "forms/label.h"
#include "qt/qt_colors.h"
#include "qt/qt_font.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace qt {

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

LabelWidget::LabelWidget(TLabel &label, QWidget *surface) : QWidget(surface), label_(label) {
    // Opaque paint holds because paintEvent fills every pixel of rect() first, so Qt can skip
    // erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    qfont_ = toQFont(label_.Font());
}

void LabelWidget::boundsChanged() {
    const TRect &b = label_.BoundsRect();
    setGeometry(b.left, b.top, b.width, b.height);
}

void LabelWidget::nameChanged() {
    setObjectName(QString::fromStdString(label_.Name()));
}

void LabelWidget::captionChanged(bool tellAssistiveClients) {
    painted_ = QString::fromStdString(label_.Caption());
    update();
    // Building the event asks for the label's interface; with no assistive
    // client listening that is work nobody needs.
    if (!tellAssistiveClients || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void LabelWidget::colorChanged() {
    update();
}

void LabelWidget::fontChanged() {
    qfont_ = toQFont(label_.Font());
    update();
}

// Without a description, Qt reads out only what the label shows.
void LabelWidget::spokenDescriptionChanged() {
    setAccessibleDescription(QString::fromStdString(label_.SpokenDescription()));
}

TSize LabelWidget::measureText(std::string_view shown) const {
    const QString text = QString::fromUtf8(shown.data(), qsizetype(shown.size()));
    // The width comes from integer metrics; the height is the fractional line height rounded up,
    // so a 15.2 px line is given 16 px.
    return {QFontMetrics(qfont_).horizontalAdvance(text), qCeil(QFontMetricsF(qfont_).height())};
}

void LabelWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(label_.Color()));
    painter.setFont(qfont_);
    painter.setPen(toQColor(label_.Font().color));
    painter.drawText(rect(), textFlags, painted_);
}

} // namespace qt
