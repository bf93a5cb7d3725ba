// The register on the framework's recording platform, without a toolkit or a
// display: the form built from its own description, pressed and typed at
// through the framework's one input entry (FormInput) as a platform's peers
// pass the user's input on, and read back from its labels. A fresh register
// for each test.
#pragma once

#include "desktop_settings.h"
#include "mymenu.h"
#include "recording_platform.h"

#include "forms/application.h"

#include <memory>
#include <string>
#include <string_view>

class RecordingRegister {
public:
    // US-English regional settings unless the test sets others.
    RecordingRegister();
    ~RecordingRegister();
    RecordingRegister(const RecordingRegister &) = delete;
    RecordingRegister &operator=(const RecordingRegister &) = delete;

    TCashreg &form() { return *form_; }
    RecordingPlatform &platform() { return *platform_; }

    // The form's controls by name; a name the form does not have fails the
    // test and gives none.
    TButton *button(std::string_view name) const;
    TLabel *label(std::string_view name) const;
    // A label's text as stored.
    std::string text(std::string_view labelName) const;

    // Clicks on the named buttons, in order (names separated by spaces): a
    // clicked button takes the focus first, as on the desktop, and the
    // press goes through the input entry.
    void click(std::string_view names);
    // Keys written as the keyboard tables write them (tests/support/
    // keyboard_cases.h), separated by spaces, handed over as a peer does:
    // the dialog keys to FormInput::keyDown, Space pressing the focused
    // button, every other key as the character it types.
    void type(std::string_view keys);
    // The name of the focused button, "" for none.
    std::string focused() const;

    // Whether the window was asked to close (the main form's closing ends
    // the loop).
    bool ended() const { return platform_->quits > 0; }

private:
    RecordingPlatform *platform_;
    std::unique_ptr<TApplication> application_;
    TCashreg *form_ = nullptr;
};
