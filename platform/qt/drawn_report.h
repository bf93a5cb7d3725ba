// Tells whoever watches the register's window that it has been drawn: each
// time the window has been drawn after it was mapped (at the start, and
// again after it comes back from being minimised), the number of such
// drawings goes into the window's _CASHREG_DRAWN property (CARDINAL) on X11.
// Set after the drawing has been sent to the server, so that a client that
// sees the property finds the window drawn: a test waits on it instead of
// on a colour of the window. Off X11 nothing is told; a Wayland client's
// drawing is in its own protocol traffic (the buffer it commits).
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>

class QWidget;
class QWindow;

namespace qt {

class DrawnReport : public QObject {
    Q_OBJECT
public:
    // Watches the window's surface, whose paint is the window's drawing.
    DrawnReport(QWidget *window, QWidget *surface);

    // The window is being shown: the next drawing is reported.
    void shown();

    // How many drawings have been reported.
    unsigned reported() const { return reported_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    QWidget *window_;
    QPointer<QWindow> watchedNative_;
    bool exposed_ = false;
    bool pending_ = false;
    unsigned reported_ = 0;
    // The property's atom, asked for when the window is first shown and
    // read once the first report needs it.
    unsigned int atomRequest_ = 0;
    bool atomAsked_ = false;
    std::uint32_t atom_ = 0;
};

} // namespace qt
