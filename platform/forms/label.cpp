#include "label.h"

#include "accelerator_text.h"
#include "accessible_controls.h"

#include <QFontMetrics>
#include <QPainter>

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
    return QString::fromStdString(shownCaption(caption_.toStdString()));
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
    // An empty text still takes the room of one space.
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const QSize size = QFontMetrics(qfont_).size(textFlags, measured);
    if (size != this->size()) resize(size);
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(color_));
    painter.setFont(qfont_);
    painter.setPen(toQColor(font_.color));
    painter.drawText(rect(), textFlags, caption_);
}
