// The forms framework on the Win32 API: the hidden application window that
// owns every form's window, the forms as top-level windows (which make the
// peers of their controls: buttons as BUTTON child windows, labels and
// bevels drawn on the form), the display's pixels per inch and text
// measurement, the program's resources, the message loop with the forms'
// dialog keys, and the boxes.
#pragma once

#include "forms/peers.h"

#include <windows.h>

namespace win32 {

class Win32Platform : public FormsPlatform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform &) = delete;
    Win32Platform &operator=(const Win32Platform &) = delete;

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

private:
    HWND applicationWindow_ = nullptr;
};

} // namespace win32
