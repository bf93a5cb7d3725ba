#include "qt/session/qt_messages.h"

#include "qt/session/held_standard_error.h"

#include <QByteArray>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace qt::qtmessages {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

// Qt's Wayland plug-in reports a connection that broke under it (the
// compositor ended or crashed) with this warning, then ends the process with
// a failure code before any handler of the program runs. The warning is the
// one moment the program is told, so it halts there; the register has
// nothing to save.
constexpr char brokenConnection[] = "The Wayland connection broke";
constexpr char fatalWaylandError[] = "The Wayland connection experienced a fatal error:";

std::mutex guard;
QtMessageHandler previousHandler = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

void pass(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (previousHandler) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

// Qt's event thread and the main thread can meet the same broken
// connection at once: the first to end says its line, the other waits for
// the end it has begun, so the line comes once.
bool firstToEnd() {
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true)) return true;
    for (;;)
        ::pause();
}

[[noreturn]] void endWithLine(const QString &line, int exitCode = 1) {
    firstToEnd();
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    [[maybe_unused]] const ssize_t n =
        ::write(heldstderr::userDescriptor(), bytes.constData(), size_t(bytes.size()));
    _exit(exitCode);
}

QString environment(const char *name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// Qt's X11 plug-in reports a connection that broke under it with this
// warning and the X client library's error code, then ends the process. Code
// 1 is a failed socket: the display went away, as at the end of the session,
// and the register ends as it does then. Any other code is the program's own
// failure; 3, the commonest, is memory the library could not get for what
// the display sent, when the address space has run out.
const QRegularExpression &brokenXConnection() {
    static const QRegularExpression broken(
        QStringLiteral("^The X11 connection broke(?: \\(error (\\d+)\\)|: .* \\(code (\\d+)\\))"));
    return broken;
}
constexpr int displayWentAway = 1;
constexpr int outOfMemory = 3;

// What the accessibility bridge says: its own category, and the warnings it
// gives without one.
bool aboutAccessibility(const QMessageLogContext &context, const QString &text) {
    if (context.category && std::string_view(context.category).starts_with("qt.accessibility")) return true;
    static const QRegularExpression bridge(QStringLiteral(
        "^(QSpiApplication::|Accessibility encountered a DBus error|Could not find Accessibility|AT-SPI)"));
    return bridge.match(text).hasMatch();
}

std::atomic<bool> accessibilitySaid{false};

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg && aboutAccessibility(context, text) && accessibilitySaid.exchange(true)) return;
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        endWithLine(QStringLiteral("cashreg: cannot go on without a thread Qt needs: ") + text);
    }
    if (const QRegularExpressionMatch broken = brokenXConnection().match(text); broken.hasMatch()) {
        const int code = (broken.captured(1) + broken.captured(2)).toInt();
        if (code == outOfMemory)
            endWithLine(QStringLiteral("cashreg: cannot go on: out of memory for the X connection (") +
                        text.section(QLatin1Char('.'), 0, 0) + QLatin1Char(')'));
        if (code != displayWentAway)
            endWithLine(QStringLiteral("cashreg: cannot go on: ") + text.section(QLatin1Char('.'), 0, 0));
    }
    // Any other fatal error of the Wayland connection (the compositor found
    // a protocol error in what was sent, or the connection failed) ends the
    // program as the compositor going away does, in one line of its own.
    if (text.startsWith(QLatin1String(fatalWaylandError))) {
        endWithLine(QStringLiteral("cashreg: the Wayland compositor broke off the connection (") +
                        text.mid(qsizetype(sizeof fatalWaylandError) - 1).trimmed() + QLatin1Char(')'),
                    0);
    }
    std::unique_lock lock(guard);
    if (!holding) {
        lock.unlock();
        const bool ends = text.startsWith(QLatin1String(brokenConnection));
        if (ends) firstToEnd();
        pass(type, context, text);
        if (ends) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return;
    }
    if (type == QtFatalMsg) {
        QStringList messages;
        for (const HeldMessage &m : held)
            messages << m.text;
        const QString written = QString::fromLocal8Bit(heldstderr::release(false));
        endWithLine(missingPlatformLine(messages, environment("DISPLAY"), environment("WAYLAND_DISPLAY"),
                                        text, written));
    }
    held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
}

} // namespace

void sayOnceAboutAccessibility(const QString &line) {
    if (accessibilitySaid.exchange(true)) return;
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    [[maybe_unused]] const ssize_t n =
        ::write(heldstderr::userDescriptor(), bytes.constData(), size_t(bytes.size()));
}

void beginPlatformStart() {
    std::lock_guard lock(guard);
    holding = true;
    QtMessageHandler previous = qInstallMessageHandler(onMessage);
    if (previous != onMessage) previousHandler = previous;
    heldstderr::hold();
}

void platformStarted() {
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(guard);
        holding = false;
        messages.swap(held);
    }
    heldstderr::release(true);
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        pass(m.type, context, m.text);
    }
}

namespace {

// An X server that refuses a client tells it why, and the X client library
// writes that to standard error; one that cannot be reached says nothing.
QString refusal(const QString &written) {
    QStringList said;
    for (const QString &line : written.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) said << line.trimmed();
    if (said.isEmpty()) return {};
    const QString why = said.join(QStringLiteral("; "));
    static const QRegularExpression authorisation(QStringLiteral("authori[sz]|protocol|cookie|key"),
                                                  QRegularExpression::CaseInsensitiveOption);
    return authorisation.match(why).hasMatch() ? QStringLiteral(" for want of authorisation (%1)").arg(why)
                                               : QStringLiteral(" (%1)").arg(why);
}

} // namespace

QString missingPlatformLine(const QStringList &messages, const QString &display,
                            const QString &waylandDisplay, const QString &fatalMessage,
                            const QString &written) {
    static const QRegularExpression plugin(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    // The plug-ins name their display only when they fail to reach it.
    const auto said = [&messages](const char *words) {
        return std::any_of(messages.begin(), messages.end(),
                           [words](const QString &m) { return m.contains(QLatin1String(words)); });
    };
    QStringList reasons;
    for (const QString &message : messages) {
        const QRegularExpressionMatch match = plugin.match(message);
        if (!match.hasMatch()) continue;
        const QString name = match.captured(2);
        QString reason;
        if (match.captured(1) == QLatin1String("find")) {
            reason = QStringLiteral("there is no Qt platform plug-in \"%1\"").arg(name);
        } else if (name == QLatin1String("xcb") && said("could not connect to display")) {
            const QString refused = refusal(written);
            if (display.isEmpty())
                reason = QStringLiteral("no X display is named (DISPLAY is not set)");
            else if (!refused.isEmpty())
                reason =
                    QStringLiteral("the X display \"%1\" refused the connection%2").arg(display, refused);
            else
                reason = QStringLiteral("the X display \"%1\" cannot be reached").arg(display);
        } else if (name.startsWith(QLatin1String("wayland")) && said("wl_display")) {
            const QString socket = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
            reason = QStringLiteral("the Wayland display \"%1\" cannot be reached").arg(socket);
        } else {
            reason = QStringLiteral("the Qt platform plug-in \"%1\" cannot start").arg(name);
        }
        if (!reasons.contains(reason)) reasons << reason;
    }
    if (reasons.isEmpty()) reasons << fatalMessage.section(QLatin1Char('\n'), 0, 0);
    return QStringLiteral("cashreg: cannot open the register window: ") + reasons.join(QStringLiteral("; "));
}

} // namespace qt::qtmessages
