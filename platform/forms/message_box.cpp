#include "forms/message_box.h"

#include "forms/wrapped_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TMessageForm::TMessageForm(QWidget *owner, const QString &caption, const QString &text)
    : TModalBox(owner, caption) {
    setObjectName(QStringLiteral("MessageForm"));
    // A screen reader announcing the dialog reads the notice from its text;
    // the same text as the dialog's description would be heard twice.

    text_ = new TWrappedText(text, QTextOption::WordWrap, this);
    text_->fitWithin(screenArea().width() / 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton());
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    place();
}

QString TMessageForm::text() const {
    return text_->text();
}

void showMessageBox(QWidget *owner, const QString &caption, const QString &text) {
    TMessageForm box(owner, caption, text);
    box.run();
}
