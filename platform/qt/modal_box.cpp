#include "qt/modal_box.h"

#include "forms/box_text_fit.h"
#include "qt/wrapped_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace qt {

namespace {

QMargins frameOf(const QWidget *window) {
    if (!window || !window->isVisible()) return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

// While a box is open the register takes no input; when it closes, the
// window that was active is active again with the focus on the control that
// had it.
class ModalReturn {
public:
    ModalReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~ModalReturn() {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        if (focus_ && focus_->window() == window_) focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    ModalReturn(const ModalReturn &) = delete;
    ModalReturn &operator=(const ModalReturn &) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace

TModalBox::TModalBox(QWidget *owner, const QString &caption, Content content)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    expectedFrame_ = frameOf(parentWidget());

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setIcon(QIcon());
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // A screen reader announcing the box reads what it shows from its text;
    // the same text as the box's description would be heard twice.
    const bool error = content == Content::error;
    text_ = new TWrappedText(QString(),
                             error ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap, this);
    auto *row = new QHBoxLayout;
    if (error) {
        icon_ = new QLabel(this);
        icon_->setObjectName(QStringLiteral("StopIcon"));
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon_->setPixmap(
            style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
        icon_->setAlignment(Qt::AlignTop);
        row->addWidget(icon_, 0, Qt::AlignTop);
        row->addWidget(text_, 0, Qt::AlignTop);
    } else {
        row->addWidget(text_);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TModalBox::text() const {
    return text_->text();
}

QSize TModalBox::textRoom() const {
    const QRect area = screenArea();
    const QMargins margins = layout()->contentsMargins();
    return {area.width() / 2, area.height() - expectedFrame_.top() - expectedFrame_.bottom() - margins.top() -
                                  margins.bottom() - layout()->spacing() - ok_->sizeHint().height()};
}

void TModalBox::showText(const QString &text) {
    text_->setText(text);
    text_->fitWithin(textRoom().width());
    adjustSize();
    setFixedSize(size());
    centre(size().grownBy(expectedFrame_));
    ok_->setFocus();
}

QRect TModalBox::screenArea() const {
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint TModalBox::centredCorner(const QSize &outer) const {
    const QRect area = screenArea();
    return {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2};
}

void TModalBox::centre(const QSize &outer) {
    // A top-level window is moved by its outer corner.
    if (!screenArea().isEmpty()) move(centredCorner(outer));
}

bool TModalBox::event(QEvent *event) {
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // The true frame is known only once the window manager has framed
        // the box; where it differs from the expected one, the box moves
        // once to stand centred after all.
        if (!centredWhenFramed_ && isVisible()) {
            const QRect outer = frameGeometry();
            if (outer.size() != size()) {
                centredWhenFramed_ = true;
                if (outer.topLeft() != centredCorner(outer.size())) centre(outer.size());
            }
        }
        break;
    default:
        break;
    }
    return handled;
}

// The framework holds the modal state for as long as the box is open; Qt's
// modality keeps the other windows from taking input.
void TModalBox::run() {
    const ModalReturn modalReturn;
    exec();
}

TMessageForm::TMessageForm(QWidget *owner, const QString &caption, const QString &text)
    : TModalBox(owner, caption, Content::notice) {
    setObjectName(QStringLiteral("MessageForm"));
    showText(text);
}

TErrorBox::TErrorBox(QWidget *owner, const QString &caption, const QString &message)
    : TModalBox(owner, caption, Content::error) {
    setObjectName(QStringLiteral("ErrorBox"));
    const QSize room = textRoom();
    const QFont font = textLabel()->font();
    // The framework's rule decides what is kept; Qt's layout, whether it fits.
    showText(QString::fromStdString(shortenedToFit(message.toStdString(), [&](const std::string &text) {
        return TWrappedText::measure(QString::fromStdString(text), font,
                                     QTextOption::WrapAtWordBoundaryOrAnywhere, room.width(), textLabel())
                   .height() <= room.height();
    })));
}

void showMessageBox(QWidget *owner, const QString &caption, const QString &text) {
    TMessageForm box(owner, caption, text);
    box.run();
}

void showErrorBox(QWidget *owner, const QString &caption, const QString &message) {
    TErrorBox box(owner, caption, message);
    box.run();
}

} // namespace qt
