// The forms framework on Qt 6 Widgets: the application (Qt's and the
// session's defences started in the order they need), the forms' windows
// (which make the widgets that are the controls' peers), the display's
// measurements, the resources compiled into the program, the message loop
// and the boxes.
#pragma once

#include "forms/peers.h"

#include <QString>

#include <memory>

class QApplication;

namespace qt {

class SettingsWatcher;

class QtPlatform : public FormsPlatform {
public:
    // Only the program's own file name reaches Qt: the register takes no
    // command line.
    explicit QtPlatform(const char *programPath);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    // The platform the application runs on, while one exists.
    static QtPlatform *current();

    // Re-reads the regional settings when the system's locale changes; it
    // starts watching once the message loop first runs.
    SettingsWatcher *settingsWatcher() const { return settingsWatcher_; }

    std::string programFilePath() const override;
    std::string lowerCase(std::string_view text) const override;
    std::optional<std::string> formDescription(const std::string &resourceName) const override;
    int pixelsPerInch() const override;
    int textHeight(const TFont &font) const override;

    std::unique_ptr<FormPeer> createFormPeer(TForm &form) override;

    void run(TForm &mainForm) override;
    void quit() override;
    void showMessage(TForm *owner, const std::string &caption, const std::string &text) override;
    void showError(TForm *owner, const std::string &caption, const std::string &text) override;
    void ending() override;

private:
    void installTerminationSignals();

    int argc_ = 1;
    std::string programPath_;
    char *argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qapp_;
    SettingsWatcher *settingsWatcher_ = nullptr;
};

} // namespace qt
