/*
 * Records the active window and focused widget when made, and restores both when destroyed if that
 * window still shows.
 */
#include "forms/modal_return.h"

#include <QApplication>

ModalReturn::ModalReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

ModalReturn::~ModalReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    if (focus_ && focus_->window() == window_) focus_->setFocus(Qt::ActiveWindowFocusReason);
}
