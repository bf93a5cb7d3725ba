// The application object: title, icon, the main form, the message loop, and
// the error box for whatever escapes an event handler.
#pragma once

#include <QString>

#include <exception>
#include <memory>
#include <new>
#include <string>

class QApplication;
class SettingsWatcher;
class TForm;

class TApplication {
public:
    // Only the program's own file name reaches Qt: the register takes no
    // command line.
    explicit TApplication(const char *programPath);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize();

    // Allocates the form, stores it in the reference before constructing it,
    // and makes the first form created the main form. A form whose
    // construction throws is freed and the reference cleared before the
    // exception goes on.
    template <class Form> void CreateForm(Form *&reference) {
        void *memory = ::operator new(sizeof(Form));
        reference = static_cast<Form *>(memory);
        Form *form = nullptr;
        try {
            form = new (memory) Form(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        adoptForm(form);
    }

    // Shows the main form in the launch show state and runs the message loop
    // until the main form closes or the process is told to end.
    void Run();
    void Terminate();

    TForm *MainForm() const { return mainForm_; }
    const QString &Title() const { return title_; }

    // Re-reads the regional settings when the system's locale changes; it
    // starts watching once the message loop first runs.
    SettingsWatcher *settingsWatcher() const { return settingsWatcher_; }

    // Reports an exception in the error box; the silent kind is dropped.
    void ShowException(std::exception_ptr exception);

    // The title a program file's name gives, by the framework's rule
    // (forms/application_title.h) with Qt's lower case.
    static QString titleFromProgramPath(const QString &path);

private:
    void adoptForm(TForm *form);
    void installTerminationSignals();

    int argc_ = 1;
    std::string programPath_;
    char *argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qapp_;
    QString title_;
    TForm *mainForm_ = nullptr;
    SettingsWatcher *settingsWatcher_ = nullptr;
    std::vector<TForm *> forms_;
};

extern TApplication *Application;

// Shows a notice with the application's title as its caption, modally, and
// returns when it is closed.
void ShowMessage(const std::string &text);
