#include "forms/compositor_loss.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's Wayland plug-in reports a connection that broke under it (the
// compositor ended or crashed) with this warning, then ends the process with
// a failure code before any handler of the program runs. The warning is the
// one moment the program is told, so it halts there; the register has
// nothing to save.
constexpr char brokenConnection[] = "The Wayland connection broke";

QtMessageHandler previousHandler = nullptr;

void haltOnBrokenConnection(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (previousHandler) previousHandler(type, context, message);
    if (message.startsWith(QLatin1String(brokenConnection))) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

} // namespace

void haltWhenCompositorGoes() {
    if (previousHandler) return;
    previousHandler = qInstallMessageHandler(haltOnBrokenConnection);
}
