// A text on the form's surface: sized to its text in its own font, left and
// top edges fixed, filled with its colour (the form's, unless it has one of
// its own), drawn as plain text.
#pragma once

#include "forms/colors.h"
#include "forms/control.h"
#include "forms/control_class.h"
#include "forms/font.h"
#include "forms/peers.h"

#include <memory>
#include <string>

class TLabel : public TControl {
public:
    // A label read from a form description is measured once, when the form
    // calls Loaded(): measuring at every stored property, and again after
    // scaling, would load font sizes the window never shows.
    enum class Creation { ready, loading };
    explicit TLabel(const ControlSite &site, Creation creation = Creation::ready);
    ~TLabel() override;
    void Loaded();

    // How a form description stores a label.
    static ControlClass descriptionClass();

    // The text as stored, with its accelerator marks.
    const std::string &Caption() const { return caption_; }
    // Setting the text already stored changes nothing.
    void setCaption(const std::string &caption);
    // The text as drawn: an accelerator's "&" is not shown, "&&" shows one.
    const std::string &ShownCaption() const { return shown_; }

    // What an assistive client reads out to say what the label shows,
    // "Order total" rather than just "$5.00".
    const std::string &SpokenDescription() const { return spokenDescription_; }
    void setSpokenDescription(const std::string &description);

    // The form's colour while ParentColor() holds, as it does until the
    // label is given a colour of its own.
    TColor Color() const;
    void setColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool parentColor);

    const TFont &Font() const { return font_; }
    void setFont(const TFont &font);

    // The left and top edges are kept; width and height follow the text.
    void setBounds(int left, int top, int width, int height) override;
    // The left edge the bounds last gave it: where the layout placed it,
    // whatever setLeft has done since.
    int BoundsLeft() const { return boundsLeft_; }
    // Moves the label sideways; its size stays that of its text.
    void setLeft(int left);

    LabelPeer &peer() const override { return *peer_; }

private:
    void parentColorChanged() override;
    void fitToText();

    bool loading_ = false;
    int boundsLeft_ = 0;
    std::string caption_;
    std::string shown_;
    std::string spokenDescription_;
    // A label's own colour, until it is given one: the desktop's face.
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    // Last, so that the peer is made once the state it reads exists, and
    // goes before it.
    std::unique_ptr<LabelPeer> peer_;
};
