// The frame a window manager draws around a top-level window: its width on
// each side, as the window manager announces it, and a notice whenever the
// announcement changes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>

class QWindow;
struct xcb_connection_t;

namespace qt {

class FrameExtents : public QAbstractNativeEventFilter {
public:
    // Calls changed whenever the window manager announces a new frame for
    // the window.
    FrameExtents(QWindow *window, std::function<void()> changed);
    ~FrameExtents() override;
    FrameExtents(const FrameExtents &) = delete;
    FrameExtents &operator=(const FrameExtents &) = delete;

    // The frame as announced now. Qt keeps its own copy only from one
    // configuration of the window to the next, and a window manager may
    // change the frame without moving or resizing the window; on X11 it is
    // read from the display server each time.
    QMargins current() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // The property's atom, once the server's answer to the request the
    // constructor sent is in; false, and nothing more to read, without one.
    bool atomKnown() const;

    QWindow *window_;
    std::function<void()> changed_;
    // Filled in by the first question that needs the atom.
    mutable xcb_connection_t *connection_ = nullptr;
    mutable unsigned int atomRequest_ = 0;
    mutable bool atomPending_ = false;
    mutable std::uint32_t atom_ = 0;
};

} // namespace qt
