/*
 * Keeps the fixed list of control classes a description may name and finds one by exact name,
 * giving null for any name not listed.
 */
#include "forms/control_classes.h"

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/label.h"

#include <iterator>

namespace {

const ControlClass classes[] = {
    TLabel::descriptionClass(),
    TButton::descriptionClass(),
    TBevel::descriptionClass(),
};

} // namespace

const ControlClass *findControlClass(const std::string &name) {
    for (const ControlClass &c : classes)
        if (name == c.name) return &c;
    return nullptr;
}
