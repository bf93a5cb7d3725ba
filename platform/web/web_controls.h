// The controls' peers in the page: a label as a text element filled with
// its colour and sized to its text, a bevel as an element whose edges are
// inset shadows (one pixel each, the corners as the desktop draws them),
// and a button as a real <button> with its caption, its accelerator
// underlined. Every element stands on its form's surface at the control's
// bounds, in pixels of the display.
#pragma once

#include "forms/peers.h"
#include "web/page.h"

#include <vector>

class TBevel;
class TButton;
class TLabel;

namespace web {

class WebButton;

// A form's buttons by their elements, which the page's input names.
class PageButtons {
public:
    void add(WebButton &button) { buttons_.push_back(&button); }
    void remove(const WebButton &button);
    // The button the element shows; none when it is no button here.
    TButton *buttonOf(int element) const;

private:
    std::vector<WebButton *> buttons_;
};

// Each stands on the surface, the element that holds its form's controls.
class WebLabel : public LabelPeer {
public:
    WebLabel(TLabel &label, int surface);

    void boundsChanged() override;
    void nameChanged() override;
    void captionChanged(bool tellAssistiveClients) override;
    void colorChanged() override;
    void fontChanged() override;
    void spokenDescriptionChanged() override;
    TSize measureText(std::string_view shown) const override;

private:
    TLabel &label_;
    Element element_;
};

class WebBevel : public BevelPeer {
public:
    WebBevel(TBevel &bevel, int surface);

    void boundsChanged() override;
    void nameChanged() override;

private:
    TBevel &bevel_;
    Element element_;
};

class WebButton : public ButtonPeer {
public:
    WebButton(TButton &button, int surface, PageButtons &buttons);
    ~WebButton() override;
    WebButton(const WebButton &) = delete;
    WebButton &operator=(const WebButton &) = delete;

    void boundsChanged() override;
    void nameChanged() override;
    void captionChanged() override;
    void spokenTextChanged() override;
    void fontChanged() override;
    bool focused() const override;
    void setFocus() override;

    TButton &button() const { return button_; }
    int element() const { return element_.handle(); }

private:
    TButton &button_;
    PageButtons &buttons_;
    Element element_;
};

} // namespace web
