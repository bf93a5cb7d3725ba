// How a form description stores a control of one class. Each class reads its
// own stored properties, so the loader knows none of them: a new class adds
// itself to the list in control_classes.cpp.
#pragma once

#include "forms/control.h"
#include "forms/font.h"

#include <memory>

class DescriptionReader;
struct DescriptionObject;

// What a control takes from the form it is read into, unless it stores its
// own: the place it is created on and the form's font. (Its colour it reads
// from the form while it takes the form's.)
struct ControlParent {
    ControlSite site;
    TFont font;
};

struct ControlClass {
    const char *name;
    // Creates the control with its stored properties; refuses a property it
    // does not know, or a bad value, through the reader.
    std::unique_ptr<TControl> (*read)(const DescriptionObject &object, const DescriptionReader &reader,
                                      const ControlParent &parent);
    // Once the whole form is read and scaled, the control takes its final
    // size and font (the form's font is the scaled one); none if it needs
    // nothing then.
    void (*loaded)(TControl &control, const TFont &formFont);
    // The control's place in the focus order, for a class whose controls
    // take the focus; none for the others.
    int (*tabOrder)(const TControl &control);
};
