#include "web/web_controls.h"

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/label.h"
#include "web/button_caption.h"
#include "web/css_style.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace web {
namespace {

void place(const Element &element, const TRect &bounds) {
    cashreg_element_place(element.handle(), bounds.left, bounds.top, bounds.width, bounds.height);
}

void showFont(const Element &element, const TFont &font) {
    element.style("font-family", cssFontFamily(font.name));
    element.style("font-size", std::to_string(cssFontPixels(font)) + "px");
    element.style("font-weight", font.bold ? "bold" : "normal");
}

} // namespace

void PageButtons::remove(const WebButton &button) {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), &button), buttons_.end());
}

TButton *PageButtons::buttonOf(int element) const {
    if (!element) return nullptr;
    for (WebButton *button : buttons_)
        if (button->element() == element) return &button->button();
    return nullptr;
}

WebLabel::WebLabel(TLabel &label, int surface) : label_(label), element_(ElementKind::label, surface) {}

void WebLabel::boundsChanged() {
    place(element_, label_.BoundsRect());
    // The text stands at the top of a line as high as the label.
    element_.style("line-height", std::to_string(label_.Height()) + "px");
}

void WebLabel::nameChanged() {
    element_.attribute("data-name", label_.Name());
}

// The page's text is what an assistive client reads; a change of it is
// seen there without a word from the label.
void WebLabel::captionChanged(bool) {
    cashreg_element_text(element_.handle(), label_.ShownCaption().c_str());
}

void WebLabel::colorChanged() {
    element_.style("background-color", cssColor(label_.Color()));
}

void WebLabel::fontChanged() {
    showFont(element_, label_.Font());
    element_.style("color", cssColor(label_.Font().color));
}

void WebLabel::spokenDescriptionChanged() {
    if (label_.SpokenDescription().empty())
        element_.removeAttribute("aria-description");
    else
        element_.attribute("aria-description", label_.SpokenDescription());
}

// Whole pixels that hold the text's advance, so that nothing of it is cut
// off where the page's layout rounds otherwise.
TSize WebLabel::measureText(std::string_view shown) const {
    double size[2] = {0, 0};
    cashreg_measure_text(cssFont(label_.Font()).c_str(), std::string(shown).c_str(), size);
    return {int(std::ceil(size[0] - 1.0 / 64)), int(size[1])};
}

WebBevel::WebBevel(TBevel &bevel, int surface) : bevel_(bevel), element_(ElementKind::bevel, surface) {
    // Left column and top row in the shadow colour, right column and bottom
    // row in the highlight colour; the first shadow listed is drawn on top,
    // so the top-right pixel is highlight and the bottom-left one shadow.
    const std::string shadow = cssColor(clBtnShadow), highlight = cssColor(clBtnHighlight);
    element_.style("box-shadow", "inset 1px 0 0 " + shadow + ", inset -1px 0 0 " + highlight +
                                     ", inset 0 1px 0 " + shadow + ", inset 0 -1px 0 " + highlight);
}

void WebBevel::boundsChanged() {
    place(element_, bevel_.BoundsRect());
}

void WebBevel::nameChanged() {
    element_.attribute("data-name", bevel_.Name());
}

WebButton::WebButton(TButton &button, int surface, PageButtons &buttons)
    : button_(button), buttons_(buttons), element_(ElementKind::button, surface) {
    buttons_.add(*this);
}

WebButton::~WebButton() {
    buttons_.remove(*this);
}

void WebButton::boundsChanged() {
    place(element_, button_.BoundsRect());
}

void WebButton::nameChanged() {
    element_.attribute("data-name", button_.Name());
}

void WebButton::captionChanged() {
    const CaptionParts parts = captionParts(button_.Caption());
    cashreg_button_caption(element_.handle(), parts.before.c_str(), parts.accelerator.c_str(),
                           parts.after.c_str());
}

// "Add Chunder Burger" for a "+", "7" for "&7".
void WebButton::spokenTextChanged() {
    element_.attribute("aria-label", button_.SpokenText());
}

// The caption in the browser's button text colour, as the desktop draws
// push buttons whatever the form's font colour.
void WebButton::fontChanged() {
    showFont(element_, button_.Font());
}

bool WebButton::focused() const {
    return cashreg_element_focused(element_.handle()) != 0;
}

void WebButton::setFocus() {
    cashreg_element_focus(element_.handle());
}

} // namespace web
