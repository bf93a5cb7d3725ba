// A form in the page: an element that fills the browser's window (the
// page is the form's window, as a maximised one), filled with the form's
// colour, scrolling whenever the controls reach past it; inside it a
// surface in the display's own pixels, on which the controls' elements
// stand at their bounds in description order, the buttons above the drawn
// controls. The caption is the page's title.
#pragma once

#include "forms/peers.h"
#include "web/page.h"
#include "web/web_controls.h"

#include <memory>
#include <vector>

class TButton;
class TForm;

namespace web {

class WebForm;

// The page's forms, the main form first: where the page's input goes.
class PageForms {
public:
    void add(WebForm &form) { forms_.push_back(&form); }
    void remove(const WebForm &form);
    WebForm *mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    // The form with the button the element shows, and the button.
    WebForm *formOfButton(int element, TButton **button = nullptr) const;

private:
    std::vector<WebForm *> forms_;
};

class WebForm : public FormPeer {
public:
    // Laid out in the display's pixels, so many to a CSS pixel.
    WebForm(TForm &form, PageForms &forms, double devicePixelRatio);
    ~WebForm() override;
    WebForm(const WebForm &) = delete;
    WebForm &operator=(const WebForm &) = delete;

    std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label) override;
    std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button) override;
    std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel) override;

    void nameChanged() override;
    void captionChanged() override;
    void colorChanged() override;
    void designBoundsChanged() override;
    void loaded() override;
    void extentChanged() override;
    // The page is shown as it loads: the focus goes to the first button in
    // the focus order.
    void showAtStart() override;
    bool showing() const override;
    void close() override;
    bool assistiveClientListens() const override;
    void announce(const std::string &text) override;

    TForm &form() const { return form_; }
    // Where the controls' elements go.
    int surface() const { return surface_.handle(); }
    // The button shown by the element; none when the element is no button
    // of this form.
    TButton *buttonOf(int element) const { return buttons_.buttonOf(element); }

private:
    TForm &form_;
    PageForms &forms_;
    Element window_;
    Element surface_;
    PageButtons buttons_;
    bool shown_ = false;
};

} // namespace web
