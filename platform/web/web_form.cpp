#include "web/web_form.h"

#include "forms/button.h"
#include "forms/form.h"
#include "forms/peers.h"
#include "web/css_style.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace web {

void PageForms::remove(const WebForm &form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

WebForm *PageForms::formOfButton(int element, TButton **button) const {
    for (WebForm *form : forms_)
        if (TButton *found = form->buttonOf(element)) {
            if (button) *button = found;
            return form;
        }
    return nullptr;
}

WebForm::WebForm(TForm &form, PageForms &forms, double devicePixelRatio)
    : form_(form), forms_(forms), window_(ElementKind::formWindow, 0),
      surface_(ElementKind::surface, window_.handle()) {
    // The layout is in the display's own pixels (the framework scales it
    // from the pixels per inch and the text height measured in them), so
    // that every edge falls on a whole pixel of the display, whatever its
    // ratio of display pixels to CSS pixels.
    char zoom[32];
    std::snprintf(zoom, sizeof zoom, "%.10g", 1.0 / devicePixelRatio);
    surface_.style("zoom", zoom);
    forms_.add(*this);
}

WebForm::~WebForm() {
    forms_.remove(*this);
}

void WebForm::nameChanged() {
    window_.attribute("data-name", form_.Name());
}

void WebForm::captionChanged() {
    window_.attribute("aria-label", form_.Caption());
    if (shown_) cashreg_set_title(form_.Caption().c_str());
}

void WebForm::colorChanged() {
    const std::string color = cssColor(form_.Color());
    window_.style("background-color", color);
    if (shown_) cashreg_page_color(color.c_str());
}

// The page is the window: the browser's window has its own place and size.
void WebForm::designBoundsChanged() {}

// The elements were stacked as they were made, in description order, with
// the buttons above the drawn controls by their style.
void WebForm::loaded() {
    extentChanged();
}

// The window scrolls exactly as far as the controls reach.
void WebForm::extentChanged() {
    const TSize extent = form_.Extent();
    surface_.style("width", std::to_string(extent.width) + "px");
    surface_.style("height", std::to_string(extent.height) + "px");
}

bool WebForm::showing() const {
    return shown_;
}

void WebForm::close() {
    if (!shown_) return;
    shown_ = false;
    cashreg_element_hidden(window_.handle(), 1);
    FormInput::formClosed(form_);
}

// A page cannot tell whether a screen reader reads it; the announcements
// cost one small element each.
bool WebForm::assistiveClientListens() const {
    return true;
}

void WebForm::announce(const std::string &text) {
    cashreg_announce(text.c_str());
}

std::unique_ptr<LabelPeer> WebForm::createLabelPeer(TLabel &label) {
    return std::make_unique<WebLabel>(label, surface());
}

std::unique_ptr<ButtonPeer> WebForm::createButtonPeer(TButton &button) {
    return std::make_unique<WebButton>(button, surface(), buttons_);
}

std::unique_ptr<BevelPeer> WebForm::createBevelPeer(TBevel &bevel) {
    return std::make_unique<WebBevel>(bevel, surface());
}

void WebForm::showAtStart() {
    shown_ = true;
    cashreg_set_title(form_.Caption().c_str());
    cashreg_page_color(cssColor(form_.Color()).c_str());
    cashreg_element_hidden(window_.handle(), 0);
    if (!form_.ActiveControl())
        if (TButton *first = form_.FindNextControl(nullptr, true)) first->SetFocus();
}

} // namespace web
