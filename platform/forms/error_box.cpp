#include "forms/error_box.h"

#include "forms/wrapped_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace {

// The part of a message that may give way: between its first and last
// quote, or all of it.
struct Elidable {
    qsizetype from;
    qsizetype to;
};

Elidable elidablePart(const QString &message) {
    const qsizetype first = message.indexOf(QLatin1Char('\''));
    const qsizetype last = message.lastIndexOf(QLatin1Char('\''));
    if (first >= 0 && last > first) return {first + 1, last};
    return {0, message.size()};
}

// The message with only `keep` characters of the elidable part left, half
// from its start and half from its end, never half a surrogate pair.
QString keeping(const QString &message, Elidable part, qsizetype keep) {
    qsizetype front = (keep + 1) / 2;
    qsizetype back = keep / 2;
    if (front > 0 && message[part.from + front - 1].isHighSurrogate()) --front;
    if (back > 0 && message[part.to - back].isLowSurrogate()) --back;
    return message.left(part.from + front) + QChar(0x2026) + message.mid(part.to - back);
}

} // namespace

QString TErrorBox::shortenedToFit(const QString &message, const std::function<bool(const QString &)> &fits) {
    const Elidable part = elidablePart(message);
    const qsizetype length = part.to - part.from;
    // Laying out a text costs in proportion to its length, so what is kept
    // grows from little, doubling, until it no longer fits, and is then
    // narrowed down; a message far too long is never laid out whole.
    qsizetype fitting = 0; // kept characters known to fit (or none)
    qsizetype tooMany = length;
    for (qsizetype probe = 256; probe < length; probe *= 2) {
        if (!fits(keeping(message, part, probe))) {
            tooMany = probe;
            break;
        }
        fitting = probe;
    }
    if (tooMany == length && fits(message)) return message;
    while (tooMany - fitting > 1) {
        const qsizetype probe = fitting + (tooMany - fitting) / 2;
        if (fits(keeping(message, part, probe)))
            fitting = probe;
        else
            tooMany = probe;
    }
    return keeping(message, part, fitting);
}

TErrorBox::TErrorBox(QWidget *owner, const QString &caption, const QString &message)
    : TModalBox(owner, caption) {
    setObjectName(QStringLiteral("ErrorBox"));

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("StopIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon_->setAlignment(Qt::AlignTop);

    text_ = new TWrappedText(QString(), QTextOption::WrapAtWordBoundaryOrAnywhere, this);

    auto *row = new QHBoxLayout;
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton());
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The text may be half the screen wide and as tall as the screen leaves
    // room for once the frame, the margins and the button are counted.
    const QRect area = screenArea();
    const QMargins margins = layout->contentsMargins();
    const int maxWidth = area.width() / 2;
    const int maxHeight = area.height() - expectedFrame().top() - expectedFrame().bottom() - margins.top() -
                          margins.bottom() - layout->spacing() - okButton()->sizeHint().height();
    const QFont font = text_->font();
    const QString shown = shortenedToFit(message, [&](const QString &text) {
        return TWrappedText::measure(text, font, QTextOption::WrapAtWordBoundaryOrAnywhere, maxWidth, text_)
                   .height() <= maxHeight;
    });
    text_->setText(shown);
    text_->fitWithin(maxWidth);
    // A screen reader announcing the box reads what it shows from its text;
    // the same text as the box's description would be heard twice.
    place();
}

QString TErrorBox::text() const {
    return text_->text();
}

void showErrorBox(QWidget *owner, const QString &caption, const QString &message) {
    TErrorBox box(owner, caption, message);
    box.run();
}
