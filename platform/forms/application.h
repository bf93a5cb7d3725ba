// The application object: title, the main form, the message loop, and the
// error box for whatever escapes an event handler. It runs on the platform
// it is given, which it owns and outlives its forms.
#pragma once

#include "forms/peers.h"

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

class TForm;

class TApplication {
public:
    explicit TApplication(std::unique_ptr<FormsPlatform> platform);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize() {}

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

    // Shows the main form in the show state the program was started with
    // and runs the message loop until the main form closes or the program
    // is told to end.
    void Run();
    void Terminate();

    TForm *MainForm() const { return mainForm_; }
    // The program file's name by the title rule (forms/application_title.h).
    const std::string &Title() const { return title_; }

    // Reports an exception in the error box; the silent kind is dropped.
    void ShowException(std::exception_ptr exception);
    // Shows a notice with the title as its caption, modally.
    void ShowMessage(const std::string &text);

    FormsPlatform &Platform() const { return *platform_; }

private:
    void adoptForm(TForm *form);
    // The form a box reports to: the main form while it is shown; none
    // (the active window) otherwise.
    TForm *boxOwner() const;

    std::unique_ptr<FormsPlatform> platform_;
    std::string title_;
    TForm *mainForm_ = nullptr;
    std::vector<TForm *> forms_;
};

extern TApplication *Application;

// Shows a notice with the application's title as its caption, modally, and
// returns when it is closed.
void ShowMessage(const std::string &text);
