// A control on a form's surface: its name, its place and size as the form
// stored and scaled them, and the peer that shows it.
#pragma once

#include "forms/object.h"
#include "forms/scaling_rule.h"

#include <string>

class ControlPeer;
class FormPeer;
class TForm;

// What a control tells the form it stands on: its bounds changed, from one
// rectangle to another.
class ControlContainer {
public:
    virtual void controlPlaced(const TRect &before, const TRect &after) = 0;

protected:
    ~ControlContainer() = default;
};

// Where a control is created: on a form, which is told where it stands, and
// whose peer makes the control's.
struct ControlSite {
    TForm &form;
    ControlContainer &container;
    FormPeer &formPeer;
};

class TControl : public TObject {
public:
    const std::string &Name() const { return name_; }
    void setName(std::string name);

    TForm &Owner() const { return owner_; }

    const TRect &BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    virtual void setBounds(int left, int top, int width, int height);

    virtual ControlPeer &peer() const = 0;

    // The form's colour changed; a control that takes it shows the new one.
    virtual void parentColorChanged() {}

protected:
    explicit TControl(const ControlSite &site) : owner_(site.form), container_(site.container) {}
    // Stores the bounds and tells the peer, and the form, when they changed.
    void placeAt(const TRect &bounds);

private:
    TForm &owner_;
    ControlContainer &container_;
    std::string name_;
    TRect bounds_;
};
