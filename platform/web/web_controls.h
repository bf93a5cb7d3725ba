// The controls' peers in the page: a label as a text element filled with
// its colour and sized to its text, a bevel as an element whose edges are
// inset shadows (one pixel each, the corners as the desktop draws them),
// and a button as a real <button> with its caption, its accelerator
// underlined. Every element stands on its form's surface at the control's
// bounds, in pixels of the display.
#pragma once

#include "forms/peers.h"
#include "web/page.h"

class TBevel;
class TButton;
class TLabel;

namespace web {

class WebForm;

class WebLabel : public LabelPeer {
public:
    WebLabel(TLabel &label, WebForm &form);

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
    WebBevel(TBevel &bevel, WebForm &form);

    void boundsChanged() override;
    void nameChanged() override;

private:
    TBevel &bevel_;
    Element element_;
};

class WebButton : public ButtonPeer {
public:
    WebButton(TButton &button, WebForm &form);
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
    WebForm &form_;
    Element element_;
};

} // namespace web
