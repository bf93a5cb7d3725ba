#include "forms/label.h"

#include "forms/accelerator_text.h"
#include "forms/description_reader.h"
#include "qt/qt_colors.h"
#include "qt/qt_font.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

// Tells listening assistive clients that the label's text has changed.
void announceText(TLabel *label) {
    // Building the event asks for the label's interface; with no assistive
    // client listening that is work nobody needs.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TLabel::TLabel(QWidget *parent, Creation creation)
    : QWidget(parent), loading_(creation == Creation::loading) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    qfont_ = toQFont(font_);
    fitToText();
}

void TLabel::Loaded() {
    if (!loading_) return;
    loading_ = false;
    fitToText();
}

void TLabel::setCaption(const std::string &caption) {
    if (caption == caption_) return;
    caption_ = caption;
    painted_ = QString::fromStdString(caption_);
    shown_ = QString::fromStdString(shownCaption(caption_));
    fitToText();
    update();
    if (!loading_) announceText(this);
}

std::string TLabel::ShownCaption() const {
    return shownCaption(caption_);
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
    qfont_ = toQFont(font_);
    fitToText();
    update();
}

void TLabel::setBounds(int left, int top, int, int) {
    boundsLeft_ = left;
    // The size already follows the text and the font.
    move(left, top);
}

void TLabel::fitToText() {
    if (loading_) return;
    // As wide as the text's advance, not its ink, so that neighbours set
    // side by side meet where the text says; as high as a line of the font.
    // An empty text still takes the room of one space.
    const int width = QFontMetrics(qfont_).horizontalAdvance(shown_.isEmpty() ? QStringLiteral(" ") : shown_);
    const QSize size(width, qCeil(QFontMetricsF(qfont_).height()));
    if (size != this->size()) resize(size);
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(color_));
    painter.setFont(qfont_);
    painter.setPen(toQColor(font_.color));
    painter.drawText(rect(), textFlags, painted_);
}

namespace {

QWidget *readLabel(const DescriptionObject &o, const DescriptionReader &r, const ControlParent &parent) {
    auto *label = new TLabel(parent.surface, TLabel::Creation::loading);
    DescriptionBounds b;
    TFont font = parent.font;
    bool parentFont = true;
    bool parentColor = true;
    std::optional<TColor> color;
    std::string caption;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (r.fontProperty(p, font))
            parentFont = false;
        else if (p.name == "Caption")
            caption = r.string(p);
        else if (p.name == "Color") {
            color = r.color(p);
            parentColor = false;
        } else if (p.name == "ParentFont")
            parentFont = r.boolean(p);
        else if (p.name == "ParentColor")
            parentColor = r.boolean(p);
        else
            r.unknownProperty(o, p);
    }
    label->setFont(parentFont ? parent.font : font);
    label->setColor(parentColor || !color ? parent.color : *color);
    label->setCaption(caption);
    // The stored size is a measurement; the label takes its text's.
    label->setBounds(b.left.value_or(0), b.top.value_or(0), 0, 0);
    return label;
}

} // namespace

ControlClass TLabel::descriptionClass() {
    return {"TLabel", readLabel,
            [](QWidget *control, const QFont &) { static_cast<TLabel *>(control)->Loaded(); }, nullptr};
}
