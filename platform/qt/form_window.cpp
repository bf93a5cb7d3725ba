#include "qt/form_window.h"

#include "forms/button.h"
#include "forms/form.h"
#include "qt/button_widget.h"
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

FormWindow::FormWindow(TForm &form) : QWidget(nullptr, Qt::Window), form_(form) {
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
    colorChanged();
}

FormWindow::~FormWindow() = default;

void FormWindow::nameChanged() {
    setObjectName(QString::fromStdString(form_.Name()));
}

void FormWindow::captionChanged() {
    setWindowTitle(QString::fromStdString(form_.Caption()));
}

void FormWindow::colorChanged() {
    for (QWidget *w : {static_cast<QWidget *>(this), surface_, scrollArea_->viewport()}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, toQColor(form_.Color()));
        w->setPalette(palette);
    }
}

void FormWindow::designBoundsChanged() {
    const TRect &b = form_.DesignBounds();
    designOuterSize_ = QSize(b.width, b.height);
    outerSizeFitted_ = false;
    outerSizeReached_ = false;
    fitRequests_ = 0;
    lastFitRequest_ = QSize();
    move(b.left, b.top);
    resize(b.width, b.height);
}

// Buttons are windows of their own above every drawn control, which stack in
// description order; the buttons among themselves in description order too.
// From now on a control that moves or changes size resizes the surface.
void FormWindow::loaded() {
    std::vector<QWidget *> buttons;
    for (const auto &control : form_.Controls()) {
        auto *widget = dynamic_cast<QWidget *>(&control->peer());
        widget->installEventFilter(this);
        if (qobject_cast<ButtonWidget *>(widget)) buttons.push_back(widget);
    }
    for (QWidget *button : buttons)
        button->raise();
    // Qt's own chain follows the focus order too, for the moves Qt makes
    // itself (the first focus of the window).
    const std::vector<TButton *> order = form_.FocusOrder();
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(dynamic_cast<QWidget *>(&order[i - 1]->peer()),
                             dynamic_cast<QWidget *>(&order[i]->peer()));
    updateExtents();
}

bool FormWindow::assistiveClientListens() const {
    return SpokenNotice::anyoneListens();
}

void FormWindow::announce(const std::string &text) {
    SpokenNotice::announce(this, QString::fromStdString(text));
}

// Tab and Shift+Tab, wherever Qt takes them, move through the form's focus
// order.
bool FormWindow::focusNextPrevChild(bool next) {
    auto *current = qobject_cast<ButtonWidget *>(focusWidget());
    TButton *target = form_.FindNextControl(current ? &current->button() : nullptr, next);
    if (!target) return false;
    target->SetFocus();
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent *event) {
    // A typed character no control took, whether a button has the focus or
    // none has, is a dialog character.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const TShiftState shift{bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
                            bool(mods & Qt::AltModifier)};
    form_.DialogChar(event->text().toStdString(), shift);
    event->accept();
}

void FormWindow::closeEvent(QCloseEvent *event) {
    // Nothing asks to keep the form open.
    event->accept();
    form_.Closed();
}

bool FormWindow::event(QEvent *event) {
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
void FormWindow::scheduleFit(bool frameChanged) {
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
void FormWindow::fitOuterSize(bool frameChanged) {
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

void FormWindow::stopFitting() {
    outerSizeFitted_ = true;
    windowHandle()->removeEventFilter(this);
    frameExtents_.reset();
}

// Told that the window has left the maximised state, Qt can still hold the
// maximised place and size until the window manager's restoring
// configuration arrives; a resize then would ask for the old place.
bool FormWindow::holdsMaximisedGeometry(const QRect &frame) const {
    const QScreen *display = screen();
    return display && frame.contains(display->availableGeometry());
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event) {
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
void FormWindow::updateExtents() {
    int right = 0;
    int bottom = 0;
    for (const auto &control : form_.Controls()) {
        const TRect &b = control->BoundsRect();
        right = std::max(right, b.left + b.width);
        bottom = std::max(bottom, b.top + b.height);
    }
    const QSize extent(right, bottom);
    if (surface_->minimumSize() != extent) surface_->setMinimumSize(extent);
}
