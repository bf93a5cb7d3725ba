// The forms framework in a web page: the peers (forms as elements filling
// the page, labels and bevels as positioned elements, buttons as real
// <button>s), the display's pixels per inch and text measurement in the
// page, the program's resources, the message loop over the page's input,
// and the boxes as modal <dialog>s. When the register ends, the page says
// so and how to start it again.
#pragma once

#include "forms/peers.h"
#include "web/page_events.h"
#include "web/web_form.h"

namespace web {

class WebPlatform : public FormsPlatform {
public:
    WebPlatform();
    ~WebPlatform() override;
    WebPlatform(const WebPlatform &) = delete;
    WebPlatform &operator=(const WebPlatform &) = delete;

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
    // Hands one input to the framework.
    void deliver(const PageEvent &event);
    // Runs the loop while a box is open, until it closes.
    void box(int kind, const std::string &caption, const std::string &text);

    // Display pixels per CSS pixel, as the page had it at start.
    double devicePixelRatio_ = 1;
    PageForms forms_;
    bool running_ = false;
    bool quitting_ = false;
};

} // namespace web
