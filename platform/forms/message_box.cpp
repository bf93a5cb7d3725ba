#include "message_box.h"

#include "application.h"
#include "modal_return.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TMessageForm::TMessageForm(const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MessageForm"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    // A screen reader announcing the dialog reads the notice from its text
    // label; the same text as the dialog's description would be heard twice.

    text_ = new QLabel(text, this);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) text_->setMaximumWidth(screen->availableGeometry().width() / 2);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the screen.
    adjustSize();
    if (screen) move(screen->availableGeometry().center() - rect().center());
    ok_->setFocus();
}

QString TMessageForm::text() const { return text_->text(); }

void ShowMessage(const std::string &text) {
    const ModalReturn modalReturn;
    TMessageForm box(Application ? Application->Title() : QString(), QString::fromStdString(text));
    box.exec();
}
