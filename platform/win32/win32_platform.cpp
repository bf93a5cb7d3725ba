#include "win32/win32_platform.h"

#include "forms/application.h"
#include "forms/form.h"
#include "win32/error_box_text.h"
#include "win32/form_accessible.h"
#include "win32/form_window.h"
#include "win32/gdi_objects.h"
#include "win32/message_form.h"
#include "win32/program_messages.h"
#include "win32/program_windows.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

#include <vector>

namespace win32 {

namespace {

const wchar_t applicationClassName[] = L"TApplication";

// The hidden window that stands for the program: it owns the forms' windows
// and the error box, and hears what the system tells every program.
LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT answer = 0;
    if (programMessage(message, wparam, lparam, answer)) return answer;
    switch (message) {
    case WM_CLOSE:
        // Closing the program's own window closes the program: its main form
        // is closed, as every other way out closes it. Left to the system,
        // the window and the forms it owns would go, and the program would
        // run on without a window.
        if (Application && Application->MainForm()) Application->MainForm()->Close();
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

HWND createApplicationWindow() {
    const wchar_t *windowClass =
        registeredClass({applicationClassName, applicationProcedure, 0, /*applicationIcon=*/true});
    return CreateWindowExW(0, windowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// The window a box reports to: the form's, or else the active window.
HWND windowOf(TForm *form) {
    const FormWindow *window = form ? FormWindow::of(*form) : nullptr;
    return window ? window->handle() : GetActiveWindow();
}

} // namespace

Win32Platform::Win32Platform() {
    // Push buttons come in the desktop's visual style without a call here:
    // the manifest asks for common controls 6, whose library the system
    // loads when the first button is made, as late as it is needed.
    applicationWindow_ = createApplicationWindow();
    FormWindow::setAccessibleObjectMaker(formAccessibleObject);
}

Win32Platform::~Win32Platform() {
    DestroyWindow(applicationWindow_);
}

std::string Win32Platform::programFilePath() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return fromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string Win32Platform::lowerCase(std::string_view text) const {
    std::wstring wide = toWide(text);
    if (!wide.empty()) CharLowerBuffW(wide.data(), DWORD(wide.size()));
    return fromWide(wide);
}

std::optional<std::string> Win32Platform::formDescription(const std::string &resourceName) const {
    const std::wstring name = toWide(resourceName);
    HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const auto *bytes = static_cast<const char *>(LockResource(loaded));
    if (!bytes) return std::nullopt;
    return std::string(bytes, SizeofResource(nullptr, found));
}

int Win32Platform::pixelsPerInch() const {
    ScreenContext screen;
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

int Win32Platform::textHeight(const TFont &font) const {
    ScreenContext screen;
    return int(textExtent(screen.get(), fontHandle(font), L"0", 1).cy);
}

std::unique_ptr<FormPeer> Win32Platform::createFormPeer(TForm &form) {
    return std::make_unique<FormWindow>(form, applicationWindow_);
}

void Win32Platform::run(TForm &mainForm) {
    mainForm.peer().showAtStart();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (FormWindow *form = FormWindow::of(message.hwnd); form && form->dialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Platform::quit() {
    PostQuitMessage(0);
}

void Win32Platform::showMessage(TForm *owner, const std::string &caption, const std::string &text) {
    showMessageForm(windowOf(owner), toWide(caption), toWide(text));
}

// The system's box, owned by the application's window, its text broken and
// shortened to fit the screen as on every platform; the forms are disabled
// while it is open, since a hidden owner alone would leave them taking
// input.
void Win32Platform::showError(TForm *owner, const std::string &caption, const std::string &text) {
    HWND reportTo = windowOf(owner);
    const std::wstring lines = errorBoxLines(reportTo, text);
    {
        DisabledProgramWindows disabled(nullptr);
        MessageBoxW(applicationWindow_, lines.c_str(), toWide(caption).c_str(), MB_OK | MB_ICONSTOP);
    }
    if (reportTo) SetForegroundWindow(reportTo);
}

} // namespace win32
