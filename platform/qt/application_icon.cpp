#include "qt/application_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace qt {

namespace {

// The icon is a PNG, which Qt reads itself; told so, with content sniffing
// off, the reader loads none of the image plug-ins.
QPixmap readApplicationIcon() {
    QImageReader reader(QStringLiteral(":/MAINICON"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

ApplicationIcon::ApplicationIcon(QObject *parent, std::chrono::milliseconds fallbackDelay) : QObject(parent) {
    qApp->installEventFilter(this);
    QTimer::singleShot(fallbackDelay, this, &ApplicationIcon::apply);
}

void ApplicationIcon::apply() {
    if (applied_) return;
    applied_ = true;
    qApp->removeEventFilter(this);
    QApplication::setWindowIcon(QIcon(readApplicationIcon()));
}

bool ApplicationIcon::eventFilter(QObject *, QEvent *event) {
    // The window paints while its expose event is handled; a queued call
    // runs once that is done.
    if (event->type() == QEvent::Expose && !applied_) {
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &ApplicationIcon::apply, Qt::QueuedConnection);
    }
    return false;
}

} // namespace qt
