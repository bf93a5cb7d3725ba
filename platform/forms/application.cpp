#include "forms/application.h"

#include "forms/application_title.h"
#include "forms/dispatch.h"
#include "forms/error_text.h"
#include "forms/form.h"
#include "forms/modal_state.h"
#include "rtl/exceptions.h"
#include "rtl/regional_settings.h"

TApplication *Application = nullptr;

namespace {

void reportToApplication(std::exception_ptr exception) {
    if (Application) Application->ShowException(exception);
}

} // namespace

TApplication::TApplication(std::unique_ptr<FormsPlatform> platform) : platform_(std::move(platform)) {
    const FormsPlatform &p = *platform_;
    title_ =
        titleFromProgramPath(p.programFilePath(), [&p](std::string_view text) { return p.lowerCase(text); });
    Application = this;
    setExceptionReport(reportToApplication);
    // Read once before any form is made; the platform has them read again
    // whenever the system announces a change.
    rtl::reloadRegionalSettings();
}

TApplication::~TApplication() {
    platform_->ending();
    // The application owns its forms; they go before the platform does.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
    mainForm_ = nullptr;
    if (Application == this) {
        Application = nullptr;
        setExceptionReport(nullptr);
    }
}

void TApplication::adoptForm(TForm *form) {
    forms_.push_back(form);
    if (mainForm_) return;
    // Closing the main form ends the program.
    mainForm_ = form;
    form->setClosedHook([this] { Terminate(); });
}

void TApplication::Run() {
    if (mainForm_) platform_->run(*mainForm_);
}

void TApplication::Terminate() {
    platform_->quit();
}

TForm *TApplication::boxOwner() const {
    return mainForm_ && mainForm_->peer().showing() ? mainForm_ : nullptr;
}

// The framework holds the modal state while a box is open, whichever
// platform shows it.
void TApplication::ShowMessage(const std::string &text) {
    const ModalBoxOpen open;
    platform_->showMessage(boxOwner(), title_, text);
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
    const ModalBoxOpen open;
    platform_->showError(boxOwner(), title_, errorBoxText(message));
}

void ShowMessage(const std::string &text) {
    if (Application) Application->ShowMessage(text);
}
