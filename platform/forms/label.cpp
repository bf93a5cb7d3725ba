#include "label.h"

#include "accessible_controls.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
}

TLabel::TLabel(QWidget *parent, Creation creation) : QWidget(parent), loading_(creation == Creation::loading) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    registerAccessibleControls();
    qfont_ = font_.toQFont();
    fitToText();
}

void TLabel::Loaded() {
    if (!loading_) return;
    loading_ = false;
    fitToText();
}

std::string TLabel::Caption() const { return caption_.toStdString(); }

void TLabel::setCaption(const std::string &caption) {
    const QString text = QString::fromStdString(caption);
    if (text == caption_) return;
    caption_ = text;
    fitToText();
    update();
    if (!loading_) announceLabelText(this);
}

QString TLabel::shownText() const {
    // "&&" draws one "&"; any other "&" only marks the next character.
    QString shown;
    shown.reserve(caption_.size());
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == QLatin1Char('&') && ++i == caption_.size()) break;
        shown += caption_[i];
    }
    return shown;
}

void TLabel::setSpokenDescription(const std::string &description) {
    setAccessibleDescription(QString::fromStdString(description));
}

void TLabel::setColor(TColor color) {
    color_ = color;
    update();
}

void TLabel::setFont(const TFont &font) {
    font_ = font;
    qfont_ = font_.toQFont();
    fitToText();
    update();
}

void TLabel::setBounds(int left, int top, int, int) {
    // The size already follows the text and the font.
    move(left, top);
}

void TLabel::fitToText() {
    if (loading_) return;
    // As wide as the text's advance, not its ink, so that neighbours set
    // side by side meet where the text says; as high as a line of the font.
    // An empty text still takes the room of one space.
    const QString shown = shownText();
    const int width = QFontMetrics(qfont_).horizontalAdvance(shown.isEmpty() ? QStringLiteral(" ") : shown);
    const QSize size(width, qCeil(QFontMetricsF(qfont_).height()));
    if (size != this->size()) resize(size);
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(color_));
    painter.setFont(qfont_);
    painter.setPen(toQColor(font_.color));
    painter.drawText(rect(), textFlags, caption_);
}
