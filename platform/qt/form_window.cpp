#include "qt/form_window.h"

#include "forms/button.h"
#include "forms/form.h"
#include "qt/bevel_widget.h"
#include "qt/button_widget.h"
#include "qt/drawn_report.h"
#include "qt/frame_extents.h"
#include "qt/key_input.h"
#include "qt/label_widget.h"
#include "qt/qt_colors.h"
#include "qt/spoken_notice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace qt {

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
    drawnReport_ = new DrawnReport(this, surface_);
    colorChanged();
}

FormWindow::~FormWindow() = default;

FormWindow *FormWindow::of(const TForm &form) {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *formWindow = qobject_cast<FormWindow *>(window); formWindow && &formWindow->form_ == &form)
            return formWindow;
    return nullptr;
}

std::unique_ptr<LabelPeer> FormWindow::createLabelPeer(TLabel &label) {
    return std::make_unique<LabelWidget>(label, surface_);
}

std::unique_ptr<ButtonPeer> FormWindow::createButtonPeer(TButton &button) {
    return std::make_unique<ButtonWidget>(button, surface_);
}

std::unique_ptr<BevelPeer> FormWindow::createBevelPeer(TBevel &bevel) {
    return std::make_unique<BevelWidget>(bevel, surface_);
}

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
// description order; the buttons among themselves in description order too
// (the surface's children are in the order they were made).
void FormWindow::loaded() {
    for (QObject *child : surface_->children())
        if (auto *button = qobject_cast<ButtonWidget *>(child)) button->raise();
    extentChanged();
}

void FormWindow::extentChanged() {
    const TSize reach = form_.Extent();
    const QSize extent(reach.width, reach.height);
    if (surface_->minimumSize() != extent) surface_->setMinimumSize(extent);
}

void FormWindow::focusFirstButton() {
    if (focusWidget()) return;
    if (TButton *first = form_.FindNextControl(nullptr, true)) first->SetFocus();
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
    // A dialog key with no button focused is the form's too; a typed
    // character no control took, whether a button has the focus or none
    // has, is a dialog character.
    const TShiftState shift = shiftStateOf(event->modifiers());
    if (const TKey key = dialogKeyOf(event->key()); key != TKey::other)
        FormInput::keyDown(form_, key, shift);
    else
        FormInput::characterTyped(form_, event->text().toStdString(), shift);
    event->accept();
}

void FormWindow::closeEvent(QCloseEvent *event) {
    // Nothing asks to keep the form open.
    event->accept();
    FormInput::formClosed(form_);
}

bool FormWindow::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
        focusFirstButton();
        drawnReport_->shown();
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
    // Mapped, the window has its place, size and state: the fit can look at
    // once.
    if (watched == windowHandle() && event->type() == QEvent::Expose) fitOuterSize(false);
    return QWidget::eventFilter(watched, event);
}

} // namespace qt
