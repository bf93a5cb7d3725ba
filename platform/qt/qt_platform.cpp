#include "qt/qt_platform.h"

#include "forms/form.h"
#include "qt/accessibility_setting.h"
#include "qt/accessible_controls.h"
#include "qt/application_icon.h"
#include "qt/detectable_auto_repeat.h"
#include "qt/form_window.h"
#include "qt/input_order.h"
#include "qt/modal_box.h"
#include "qt/ordered_application.h"
#include "qt/qt_font.h"
#include "qt/session/qt_scaling_environment.h"
#include "qt/session/settings_watcher.h"
#include "qt/session/startup_guard.h"
#include "qt/session/termination_signals.h"
#include "qt/window_destroyed_watch.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace qt {

namespace {

// What the first paint need not wait for waits at most this long.
constexpr std::chrono::milliseconds deferredStartDelay{300};

QtPlatform *currentPlatform = nullptr;
bool haltingNormally = false;

// When the display goes away at the end of the desktop session, Qt ends the
// process from inside its event loop with a failure code; the register has
// nothing to save and ends with 0 on every way out.
extern "C" void haltAtSessionEnd() {
    if (haltingNormally) return;
    std::fflush(nullptr);
    std::_Exit(0);
}

// The window a box belongs to: the form it reports to, or else the active
// window.
QWidget *ownerWindow(TForm *owner) {
    if (owner)
        if (FormWindow *window = FormWindow::of(*owner)) return window;
    return QApplication::activeWindow();
}

} // namespace

QtPlatform::QtPlatform(const char *programPath) : programPath_(programPath ? programPath : "cashreg") {
    startup::guardBeforeQt();
    // One layout pixel is one device pixel: the register scales its own
    // layout, so Qt's scaling stays off, whatever the environment asks.
    switchOffQtScaling();
    argv_[0] = programPath_.data();
    qapp_ = std::make_unique<OrderedApplication>(argc_, argv_);
    startup::qtStarted();
    // Keys and clicks in the order they were made, a screen reader hearing
    // the keys or not.
    new InputOrder(qapp_.get());
    // A held Space clicks its button once, on the real release.
    requestDetectableAutoRepeat();
    // A Wayland shell finds the window's name and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
    new ApplicationIcon(qapp_.get(), deferredStartDelay);
    registerAccessibleControls();
    currentPlatform = this;
    installTerminationSignals();
    std::atexit(haltAtSessionEnd);
    // A screen reader turned on while the register runs finds it on the
    // accessibility bus, and one turned off leaves it off.
    new AccessibilitySetting(qapp_.get(), deferredStartDelay);
    // Reaching the system bus costs a few milliseconds; it waits until the
    // window has had time to appear, so it never delays the first paint.
    settingsWatcher_ = new SettingsWatcher(qapp_.get());
    QTimer::singleShot(deferredStartDelay, settingsWatcher_, &SettingsWatcher::start);
}

QtPlatform::~QtPlatform() {
    if (currentPlatform == this) currentPlatform = nullptr;
}

QtPlatform *QtPlatform::current() {
    return currentPlatform;
}

void QtPlatform::ending() {
    haltingNormally = true;
}

std::string QtPlatform::programFilePath() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string QtPlatform::lowerCase(std::string_view text) const {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
}

std::optional<std::string> QtPlatform::formDescription(const std::string &resourceName) const {
    QFile file(QStringLiteral(":/") + QString::fromStdString(resourceName));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

int QtPlatform::pixelsPerInch() const {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int QtPlatform::textHeight(const TFont &font) const {
    return QFontMetrics(toQFont(font)).height();
}

std::unique_ptr<FormPeer> QtPlatform::createFormPeer(TForm &form) {
    return std::make_unique<FormWindow>(form);
}

void QtPlatform::run(TForm &mainForm) {
    termination_loop_starting();
    mainForm.peer().showAtStart();
    {
        // The main form's window, found among the application's own.
        std::optional<WindowDestroyedWatch> watch;
        if (FormWindow *window = FormWindow::of(mainForm)) watch.emplace(*window);
        QApplication::exec();
    }
    termination_loop_ended();
}

void QtPlatform::quit() {
    QCoreApplication::exit(0);
}

void QtPlatform::showMessage(TForm *owner, const std::string &caption, const std::string &text) {
    showMessageBox(ownerWindow(owner), QString::fromStdString(caption), QString::fromStdString(text));
}

void QtPlatform::showError(TForm *owner, const std::string &caption, const std::string &text) {
    showErrorBox(ownerWindow(owner), QString::fromStdString(caption), QString::fromStdString(text));
}

// While the loop runs, SIGTERM, SIGINT and SIGHUP end the program as closing
// the window does, with the same clean-up and exit code.
void QtPlatform::installTerminationSignals() {
    const int requests = termination_request_descriptor();
    if (requests < 0) return;
    auto *notifier = new QSocketNotifier(requests, QSocketNotifier::Read, qapp_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, qapp_.get(), [this, requests] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(requests, &byte, 1);
        quit();
    });
}

} // namespace qt
