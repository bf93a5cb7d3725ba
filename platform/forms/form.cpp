#include "forms/form.h"

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/dispatch.h"
#include "forms/label.h"
#include "qt/frame_extents.h"
#include "qt/qt_colors.h"
#include "qt/spoken_notice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window) {
    // The scroll area fills the client area by hand: a layout would ask it
    // for a size hint, which loads the desktop font only to measure it.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    surface_ = new QWidget;
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setAutoFillBackground(true);
    scrollArea_->setWidget(surface_);
    scrollArea_->viewport()->setAutoFillBackground(true);
    setColor(color_);
}

TForm::~TForm() = default;

void TForm::setDesignBounds(int left, int top, int width, int height) {
    designOuterSize_ = QSize(width, height);
    outerSizeFitted_ = false;
    outerSizeReached_ = false;
    fitRequests_ = 0;
    lastFitRequest_ = QSize();
    move(left, top);
    resize(width, height);
}

void TForm::setColor(TColor color) {
    color_ = color;
    for (QWidget *w : {static_cast<QWidget *>(this), surface_, scrollArea_->viewport()}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, toQColor(color));
        w->setPalette(palette);
    }
}

void TForm::setCaption(const std::string &caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::addControl(QWidget *control) {
    controls_.push_back(control);
    control->installEventFilter(this);
}

std::vector<TButton *> TForm::buttons() const {
    std::vector<TButton *> result;
    for (QWidget *w : controls_)
        if (auto *b = qobject_cast<TButton *>(w)) result.push_back(b);
    return result;
}

bool TForm::assistiveClientListens() {
    return SpokenNotice::anyoneListens();
}

void TForm::announceText(const std::string &text) {
    SpokenNotice::announce(this, QString::fromStdString(text));
}

bool TForm::dialogChar(const QString &character) {
    // Labels would claim only with a focus control and bevels never do, so
    // only the buttons can answer; they are asked in description order.
    for (TButton *button : buttons()) {
        const QString accel = button->accelerator();
        if (accel.isEmpty() || accel.compare(character, Qt::CaseInsensitive) != 0) continue;
        if (!button->isVisible() || !button->isEnabled()) continue;
        button->Click();
        return true;
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent *event) {
    // A typed character no control took, whether a button has the focus or
    // none has, is a dialog character; but not one typed with Ctrl held (X
    // makes control characters of some such keys and not of others), nor
    // Alt+Space, the window menu's key.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!event->text().isEmpty() && !(mods & Qt::ControlModifier) &&
        !(event->key() == Qt::Key_Space && (mods & Qt::AltModifier))) {
        std::string character = event->text().toStdString();
        if (OnDialogChar) {
            bool seen = false;
            dispatchEvent([&] {
                OnDialogChar(this, character);
                seen = true;
            });
            // A handler that failed has said nothing about the character.
            if (!seen) character.clear();
        }
        if (!character.empty()) dialogChar(QString::fromStdString(character));
    }
    event->accept();
}

void TForm::closeEvent(QCloseEvent *event) {
    // Nothing asks to keep the form open.
    event->accept();
    emit closed();
}

bool TForm::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
        // The native window's exposure tells when the window manager has
        // mapped the window, and so decided the state it starts in.
        if (QWindow *native = windowHandle(); native && !outerSizeFitted_ && !frameExtents_) {
            native->installEventFilter(this);
            frameExtents_ = std::make_unique<FrameExtents>(native, [this] { scheduleFit(true); });
        }
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
        scrollArea_->setGeometry(rect());
        scheduleFit();
        break;
    case QEvent::WindowStateChange:
        scheduleFit();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Qt tells of a new place or size before it takes in the frame that comes
// with it, so the fit looks once the window manager's message has been
// handled in full.
void TForm::scheduleFit(bool frameChanged) {
    frameChangePending_ = frameChangePending_ || frameChanged;
    if (outerSizeFitted_ || fitScheduled_) return;
    fitScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool changed = frameChangePending_;
            frameChangePending_ = false;
            fitScheduled_ = false;
            fitOuterSize(changed);
        },
        Qt::QueuedConnection);
}

// The stored size is the outer size, frame and title bar included, of the
// window in its normal state. The frame is known only once the window
// manager has framed the window, and the state it gives the window (a rule
// or a restored session may start it maximised or minimised) only once it
// has mapped it; a minimised window stays unmapped. A maximised or
// minimised window keeps what the window manager made of it, and the fit
// waits until the window is first seen in its normal state: resizing it
// before would undo that state.
// A window manager may change the frame after the size, without moving or
// resizing the window (leaving the maximised state, the borders can come
// back last), so a fit may be reckoned with a frame that is about to go.
// Each answer is therefore checked until the outer size is right, and after
// that a new frame is checked again for as long as the window keeps the
// size it was given; once the size changes otherwise, or after a few
// requests, the size is the user's and the window manager's.
void TForm::fitOuterSize(bool frameChanged) {
    if (outerSizeFitted_ || designOuterSize_.isEmpty() || !isVisible()) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QWindow *native = windowHandle();
    if (!native || !native->isExposed() || !frameExtents_) return;
    const QRect frame = geometry().marginsAdded(frameExtents_->current());
    const QSize margins = frame.size() - size();
    if ((margins.width() <= 0 && margins.height() <= 0) || holdsMaximisedGeometry(frame)) return;
    if (outerSizeReached_) {
        if (size() != lastFitRequest_) return stopFitting();
        if (!frameChanged) return;
    }
    if (frame.size() == designOuterSize_) {
        outerSizeReached_ = true;
        lastFitRequest_ = size();
        return;
    }
    if (fitRequests_ == maxFitRequests) return stopFitting();
    const QSize client = designOuterSize_ - margins;
    if (client == lastFitRequest_) return;
    lastFitRequest_ = client;
    ++fitRequests_;
    resize(client);
}

void TForm::stopFitting() {
    outerSizeFitted_ = true;
    windowHandle()->removeEventFilter(this);
    frameExtents_.reset();
}

// Told that the window has left the maximised state, Qt can still hold the
// maximised place and size until the window manager's restoring
// configuration arrives; a resize then would ask for the old place.
bool TForm::holdsMaximisedGeometry(const QRect &frame) const {
    const QScreen *display = screen();
    return display && frame.contains(display->availableGeometry());
}

bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle()) {
        // Mapped, the window has its place, size and state: the fit can
        // look at once.
        if (event->type() == QEvent::Expose) fitOuterSize(false);
        return false;
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) updateExtents();
    return QWidget::eventFilter(watched, event);
}

// The surface is as large as the controls reach, so the scroll area shows a
// bar exactly while some control lies past the client area.
void TForm::updateExtents() {
    int right = 0;
    int bottom = 0;
    for (const QWidget *w : controls_) {
        const QRect g = w->geometry();
        right = std::max(right, g.x() + g.width());
        bottom = std::max(bottom, g.y() + g.height());
    }
    const QSize extent(right, bottom);
    if (surface_->minimumSize() != extent) surface_->setMinimumSize(extent);
}

void TForm::applyTabOrder() {
    std::vector<TButton *> order = buttons();
    std::stable_sort(order.begin(), order.end(),
                     [](TButton *x, TButton *y) { return x->TabOrder < y->TabOrder; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
