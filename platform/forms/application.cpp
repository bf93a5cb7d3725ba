#include "forms/application.h"

#include "forms/application_title.h"
#include "forms/dispatch.h"
#include "forms/error_text.h"
#include "forms/form.h"
#include "qt/accessibility_setting.h"
#include "qt/accessible_controls.h"
#include "qt/application_icon.h"
#include "qt/detectable_auto_repeat.h"
#include "qt/modal_box.h"
#include "qt/session/qt_scaling_environment.h"
#include "qt/session/settings_watcher.h"
#include "qt/session/startup_guard.h"
#include "qt/session/termination_signals.h"
#include "rtl/exceptions.h"
#include "rtl/regional_settings.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

TApplication *Application = nullptr;

namespace {

// What the first paint need not wait for waits at most this long.
constexpr std::chrono::milliseconds deferredStartDelay{300};

bool haltingNormally = false;

// When the display goes away at the end of the desktop session, Qt ends the
// process from inside its event loop with a failure code; the register has
// nothing to save and ends with 0 on every way out.
extern "C" void haltAtSessionEnd() {
    if (haltingNormally) return;
    std::fflush(nullptr);
    std::_Exit(0);
}

void reportToApplication(std::exception_ptr exception) {
    if (Application) Application->ShowException(exception);
}

// The window a box belongs to: the main form while it is shown, otherwise
// the active window.
QWidget *boxOwner() {
    if (Application && Application->MainForm() && Application->MainForm()->isVisible())
        return Application->MainForm();
    return QApplication::activeWindow();
}

} // namespace

TApplication::TApplication(const char *programPath) : programPath_(programPath ? programPath : "cashreg") {
    startup::guardBeforeQt();
    // One layout pixel is one device pixel: the register scales its own
    // layout, so Qt's scaling stays off, whatever the environment asks.
    switchOffQtScaling();
    argv_[0] = programPath_.data();
    qapp_ = std::make_unique<QApplication>(argc_, argv_);
    startup::qtStarted();
    // A held Space clicks its button once, on the real release.
    requestDetectableAutoRepeat();
    // A Wayland shell finds the window's name and icon by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ENTRY_ID));
    rtl::reloadRegionalSettings();
    title_ = titleFromProgramPath(QCoreApplication::applicationFilePath());
    new ApplicationIcon(qapp_.get(), deferredStartDelay);
    registerAccessibleControls();
    Application = this;
    setExceptionReport(reportToApplication);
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

TApplication::~TApplication() {
    haltingNormally = true;
    // The application owns its forms; they go before Qt does.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
    mainForm_ = nullptr;
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::adoptForm(TForm *form) {
    forms_.push_back(form);
    if (mainForm_) return;
    // Closing the main form ends the program.
    mainForm_ = form;
    QObject::connect(form, &TForm::closed, qapp_.get(), [this] { Terminate(); });
}

void TApplication::Run() {
    if (!mainForm_) return;
    termination_loop_starting();
    mainForm_->show();
    QApplication::exec();
    termination_loop_ended();
}

void TApplication::Terminate() {
    QCoreApplication::exit(0);
}

// While the loop runs, SIGTERM, SIGINT and SIGHUP end the program as closing
// the window does, with the same clean-up and exit code.
void TApplication::installTerminationSignals() {
    const int requests = termination_request_descriptor();
    if (requests < 0) return;
    auto *notifier = new QSocketNotifier(requests, QSocketNotifier::Read, qapp_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, qapp_.get(), [this, requests] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(requests, &byte, 1);
        Terminate();
    });
}

QString TApplication::titleFromProgramPath(const QString &path) {
    return QString::fromStdString(::titleFromProgramPath(path.toStdString(), [](std::string_view text) {
        return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
    }));
}

void ShowMessage(const std::string &text) {
    showMessageBox(boxOwner(), Application ? Application->Title() : QString(), QString::fromStdString(text));
}

void TApplication::ShowException(std::exception_ptr exception) {
    std::string message;
    try {
        std::rethrow_exception(exception);
    } catch (const rtl::EAbort &) {
        return;
    } catch (const rtl::Exception &e) {
        message = e.Message();
    } catch (const std::exception &e) {
        message = e.what();
    } catch (...) {
        message = "An exception of an unknown kind was raised";
    }
    showErrorBox(boxOwner(), title_, QString::fromStdString(errorBoxText(message)));
}
