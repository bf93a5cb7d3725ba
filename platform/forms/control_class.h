// How a form description stores a control of one class. Each class reads its
// own stored properties, so the loader knows none of them: a new class adds
// itself to the list in control_classes.cpp.
#pragma once

#include "forms/colors.h"
#include "forms/font.h"

#include <string>

class DescriptionReader;
class QFont;
class QWidget;
struct DescriptionObject;

// What a control takes from the form it is read into, unless it stores its
// own: the surface it lives on, the form's font and colour.
struct ControlParent {
    QWidget *surface;
    TFont font;
    TColor color;
};

struct ControlClass {
    const char *name;
    // Creates the control with its stored properties; refuses a property it
    // does not know, or a bad value, through the reader.
    QWidget *(*read)(const DescriptionObject &object, const DescriptionReader &reader,
                     const ControlParent &parent);
    // Once the whole form is read and scaled, the control takes its final
    // size and font (the form's font is the scaled one); none if it needs
    // nothing then.
    void (*loaded)(QWidget *control, const QFont &formFont);
    // The control's place in the focus order, for a class whose controls
    // take the focus; none for the others.
    int (*tabOrder)(const QWidget *control);
};
