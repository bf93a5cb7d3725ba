// Another client can destroy the register's window under it (xdotool
// windowclose, any program that calls XDestroyWindow on it): Qt is told
// nothing, and the program would live on with no window until it is
// killed. The watch ends the program then, as the display going away does,
// with exit code 0 and one line that says why.
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace qt {

class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    // Watches the window's X window from now on, on the X11 platform only,
    // until the watch is destroyed.
    explicit WindowDestroyedWatch(QWidget &window);
    ~WindowDestroyedWatch() override;
    WindowDestroyedWatch(const WindowDestroyedWatch &) = delete;
    WindowDestroyedWatch &operator=(const WindowDestroyedWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QWidget &window_;
    bool installed_ = false;
};

} // namespace qt
