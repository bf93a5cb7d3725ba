#include "web/web_platform.h"

#include "forms/box_text_fit.h"
#include "forms/button.h"
#include "forms/form.h"
#include "rtl/regional_settings.h"
#include "web/css_style.h"
#include "web/page.h"
#include "web/program_resources.h"
#include "web/web_form.h"

#include <cmath>

namespace web {
namespace {

enum BoxKind { notice = 0, errorBox = 1 };

} // namespace

WebPlatform::WebPlatform() {
    cashreg_page_start();
    devicePixelRatio_ = cashreg_device_pixel_ratio();
    if (!(devicePixelRatio_ > 0)) devicePixelRatio_ = 1;
}

WebPlatform::~WebPlatform() {
    if (running_)
        cashreg_page_ended("The cash register has ended. To start it again, reload this page.",
                           "Start the register again");
}

std::string WebPlatform::programFilePath() const {
    return textFromPage([](char *out, int size) { return cashreg_program_path(out, size); });
}

std::string WebPlatform::lowerCase(std::string_view text) const {
    const std::string input(text);
    return textFromPage(
        [&input](char *out, int size) { return cashreg_lower_case(input.c_str(), out, size); });
}

std::optional<std::string> WebPlatform::formDescription(const std::string &resourceName) const {
    return programResource(resourceName);
}

// CSS pixels are 96 to the inch; the layout is in the display's pixels,
// so many more to the inch as the display has pixels per CSS pixel.
int WebPlatform::pixelsPerInch() const {
    return int(std::lround(96 * devicePixelRatio_));
}

int WebPlatform::textHeight(const TFont &font) const {
    double size[2] = {0, 0};
    cashreg_measure_text(cssFont(font).c_str(), "0", size);
    return int(size[1]);
}

std::unique_ptr<FormPeer> WebPlatform::createFormPeer(TForm &form) {
    return std::make_unique<WebForm>(form, forms_, devicePixelRatio_);
}

void WebPlatform::run(TForm &mainForm) {
    running_ = true;
    mainForm.peer().showAtStart();
    while (!quitting_)
        deliver(nextPageEvent());
}

void WebPlatform::quit() {
    quitting_ = true;
}

void WebPlatform::deliver(const PageEvent &event) {
    switch (event.kind) {
    case PageEvent::Kind::languagesChanged:
        // New settings show from the next refresh or Serve.
        rtl::reloadRegionalSettings();
        return;
    case PageEvent::Kind::buttonPressed: {
        TButton *button = nullptr;
        if (forms_.formOfButton(event.element, &button)) FormInput::buttonPressed(*button);
        return;
    }
    case PageEvent::Kind::dialogKey:
    case PageEvent::Kind::characterTyped: {
        // The keys are the focused button's form's, or else the main
        // form's, the active window.
        WebForm *form = forms_.formOfButton(event.element);
        if (!form) form = forms_.mainForm();
        if (!form) return;
        if (event.kind == PageEvent::Kind::dialogKey)
            FormInput::keyDown(form->form(), event.key, event.shift);
        else
            FormInput::characterTyped(form->form(), event.text, event.shift);
        return;
    }
    case PageEvent::Kind::boxClosed:
        return;
    }
}

void WebPlatform::box(int kind, const std::string &caption, const std::string &text) {
    const int box = cashreg_box_open(kind, caption.c_str(), text.c_str());
    for (;;) {
        const PageEvent event = nextPageEvent();
        if (event.kind == PageEvent::Kind::boxClosed && event.element == box) return;
        deliver(event);
    }
}

// The boxes are modal to the page: the rest of it takes no clicks, and its
// keys go to the box. Both come back when the box closes, the focus on the
// button that had it. While it is open the framework refuses the forms'
// input, which the page no longer sends.
void WebPlatform::showMessage(TForm *, const std::string &caption, const std::string &text) {
    box(notice, caption, text);
}

// A message the page cannot hold gives way in the middle of its quoted
// part, by the framework's rule, as the desktop's error box does.
void WebPlatform::showError(TForm *, const std::string &caption, const std::string &text) {
    const std::string shown = shortenedToFit(text, [&caption](const std::string &candidate) {
        return cashreg_box_fits(errorBox, caption.c_str(), candidate.c_str()) != 0;
    });
    box(errorBox, caption, shown);
}

} // namespace web
