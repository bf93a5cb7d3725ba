// A control on a form's surface: its name, its place and size as the form
// stored and scaled them, and the peer that shows it.
#pragma once

#include "forms/object.h"
#include "forms/scaling_rule.h"

#include <string>

class ControlPeer;
class FormPeer;
class FormsPlatform;
class TForm;

// Where a control is created: on a form, whose peer its own peer joins,
// made by the form's platform.
struct ControlSite {
    TForm &form;
    FormPeer &formPeer;
    FormsPlatform &platform;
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

protected:
    explicit TControl(const ControlSite &site) : owner_(site.form) {}
    // Stores the bounds and tells the peer, when they changed.
    void placeAt(const TRect &bounds);

private:
    TForm &owner_;
    std::string name_;
    TRect bounds_;
};
