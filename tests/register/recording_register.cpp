/*
 * Builds the cash register form on the recording platform and drives it the way a platform's peers
 * would. The constructor first puts the form description into the platform's resources, then
 * creates the application, builds the form and runs it. click and type split their text with
 * words() and pass each name or key to FormInput. button, label and text find controls by name and
 * record a test failure for a name the form lacks.
 */
#include "recording_register.h"

#include "forms/button.h"
#include "forms/label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The register's own description, as the program carries it.
const std::string &registerDescription() {
    // Read once, on first use, and shared by every register built in the run; binary mode keeps
    // the bytes as stored.
    static const std::string text = [] {
        std::ifstream file(CASHREG_FORM_DESCRIPTION, std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        return read.str();
    }();
    return text;
}

// Splits on spaces, with any run of them counting as one and leading or trailing ones dropped, so
// "  a  b " gives "a" and "b"; the views point into text, which must outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const size_t end = text.find(' ');
        out.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    return out;
}

// Key names the dialog handles itself; Backtab comes out as tab here and gets its shift from
// type(), and any other name is typed as characters.
TKey dialogKey(std::string_view name) {
    if (name == "Tab" || name == "Backtab") return TKey::tab;
    if (name == "Enter" || name == "KEnter") return TKey::enter;
    if (name == "Esc") return TKey::escape;
    if (name == "Left") return TKey::left;
    if (name == "Right") return TKey::right;
    if (name == "Up") return TKey::up;
    if (name == "Down") return TKey::down;
    return TKey::other;
}

} // namespace

RecordingRegister::RecordingRegister() {
    // The application takes ownership below; platform_ keeps a plain pointer for reading boxes and
    // quits.
    auto platform = std::make_unique<RecordingPlatform>();
    platform_ = platform.get();
    platform_->programPath = "/usr/bin/cashreg";
    // The resources are in place before the application exists, so the form built below finds its
    // description under TCASHREG.
    platform_->resources["TCASHREG"] = registerDescription();
    application_ = std::make_unique<TApplication>(std::move(platform));
    // The application object has read the environment's settings.
    useUsSettings();
    application_->CreateForm(form_);
    // Only recorded; construction goes on.
    if (!form_) ADD_FAILURE() << "the register was not built";
    // Shown: boxes report to it, and the first plus button has the focus.
    application_->Run();
}

RecordingRegister::~RecordingRegister() = default;

// Linear search by name; the first match wins.
TButton *RecordingRegister::button(std::string_view name) const {
    for (TButton *b : form_->Buttons())
        if (b->Name() == name) return b;
    ADD_FAILURE() << "no button " << name;
    return nullptr;
}

TLabel *RecordingRegister::label(std::string_view name) const {
    // Only a TLabel counts, so a button with that name is not returned.
    for (const auto &control : form_->Controls())
        if (control->Name() == name)
            if (auto *l = dynamic_cast<TLabel *>(control.get())) return l;
    ADD_FAILURE() << "no label " << name;
    return nullptr;
}

std::string RecordingRegister::text(std::string_view labelName) const {
    const TLabel *l = label(labelName);
    // Empty when the label is missing, after the failure is recorded, so the caller's comparisons
    // still run.
    return l ? l->Caption() : std::string();
}

void RecordingRegister::click(std::string_view names) {
    for (std::string_view name : words(names)) {
        TButton *b = button(name);
        // An unknown name stops the whole sequence; later names are not pressed.
        if (!b) return;
        b->SetFocus();
        FormInput::buttonPressed(*b);
    }
}

// Modifier prefixes are stripped in any order, so "C-S-x" sets ctrl and shift and types "x"; "KP-"
// loses one character here and two below, turning "KP-5" into "5", and a prefix with nothing after
// it, such as "S-", is typed as it stands.
void RecordingRegister::type(std::string_view keys) {
    for (std::string_view token : words(keys)) {
        TShiftState shift;
        for (;;) {
            if (token.starts_with("S-") && token.size() > 2)
                shift.shift = true;
            else if (token.starts_with("C-") && token.size() > 2)
                shift.ctrl = true;
            else if (token.starts_with("A-") && token.size() > 2)
                shift.alt = true;
            else if (token.starts_with("KP-"))
                token.remove_prefix(1); // the keypad types what the digit row does
            else
                break;
            token.remove_prefix(2);
        }
        // Backtab is tab with shift held.
        if (token == "Backtab") shift.shift = true;
        if (const TKey key = dialogKey(token); key != TKey::other) {
            FormInput::keyDown(*form_, key, shift);
        } else if (token == "Space") {
            // The button's own key: pressed on its release, unless Alt makes
            // it the window menu's.
            if (!shift.alt && form_->ActiveControl())
                FormInput::buttonPressed(*form_->ActiveControl());
            else
                FormInput::characterTyped(*form_, " ", shift);
        } else {
            FormInput::characterTyped(*form_, std::string(token), shift);
        }
    }
}

std::string RecordingRegister::focused() const {
    const TButton *active = form_->ActiveControl();
    return active ? active->Name() : std::string();
}
