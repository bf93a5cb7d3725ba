// The application's icon, read from the MAINICON resource. Reading it scans
// Qt's image plug-ins and decodes a PNG, about a millisecond that the first
// paint need not wait for: the icon is set once the first window has been
// exposed and painted, or after a short delay if no window is.
#pragma once

#include <QObject>

#include <chrono>

namespace qt {

class ApplicationIcon : public QObject {
public:
    ApplicationIcon(QObject *parent, std::chrono::milliseconds fallbackDelay);

    // Sets the icon now, if it is not set yet.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool applied_ = false;
};

} // namespace qt
