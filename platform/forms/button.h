// The desktop's standard push button. Its press runs the bound handler
// through dispatch, which reports whatever the handler throws.
#pragma once

#include "forms/control.h"
#include "forms/control_class.h"
#include "forms/font.h"
#include "forms/peers.h"

#include <memory>
#include <string>

class TButton : public TControl {
public:
    explicit TButton(const ControlSite &site);
    ~TButton() override;

    // How a form description stores a button.
    static ControlClass descriptionClass();

    const std::string &Caption() const { return caption_; }
    void setCaption(const std::string &caption);

    // What an assistive client calls the button when its caption alone
    // does not say what it does ("Add Chunder Burger" for a "+"); empty:
    // the caption says it.
    const std::string &SpokenName() const { return spokenName_; }
    void setSpokenName(const std::string &name);
    // What an assistive client calls the button: its spoken name, or else
    // its caption as shown (its accelerator's "&" left out).
    std::string SpokenText() const;

    // The character (UTF-8) after the first "&" of the caption, when there
    // is one that is not the caption's last character; otherwise empty.
    const std::string &Accelerator() const { return accelerator_; }

    // A button has no font of its own: it takes the form's once scaled.
    const TFont &Font() const { return font_; }
    void setFont(const TFont &font);

    bool Visible = true;
    bool Enabled = true;
    int TabOrder = 0;
    TNotifyEvent OnClick;

    // Presses the button: runs the bound handler through dispatch. The
    // user's presses come through FormInput, which refuses them while a
    // box is open.
    void Click();

    bool Focused() const { return peer_->focused(); }
    void SetFocus() { peer_->setFocus(); }

    ButtonPeer &peer() const override { return *peer_; }

private:
    std::string caption_;
    std::string spokenName_;
    std::string accelerator_;
    TFont font_;
    // Last, so that the peer is made once the state it reads exists, and
    // goes before it.
    std::unique_ptr<ButtonPeer> peer_;
};
