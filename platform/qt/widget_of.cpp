#include "qt/widget_of.h"

namespace {

// The widget on the control's form's surface that was made for the control.
template <class Widget, class Control> Widget *shownBy(const Control &control) {
    const FormWindow *window = FormWindow::of(control.Owner());
    if (!window) return nullptr;
    for (QObject *child : window->surface()->children())
        if (auto *widget = qobject_cast<Widget *>(child); widget && widget->shows(control)) return widget;
    return nullptr;
}

} // namespace

FormWindow *widgetOf(const TForm &form) {
    return FormWindow::of(form);
}

LabelWidget *widgetOf(const TLabel &label) {
    return shownBy<LabelWidget>(label);
}

ButtonWidget *widgetOf(const TButton &button) {
    return shownBy<ButtonWidget>(button);
}

BevelWidget *widgetOf(const TBevel &bevel) {
    return shownBy<BevelWidget>(bevel);
}

QWidget *widgetOf(const TControl &control) {
    const FormWindow *window = FormWindow::of(control.Owner());
    if (!window) return nullptr;
    for (QObject *child : window->surface()->children()) {
        if (auto *label = qobject_cast<LabelWidget *>(child); label && label->shows(control)) return label;
        if (auto *button = qobject_cast<ButtonWidget *>(child); button && button->shows(control))
            return button;
        if (auto *bevel = qobject_cast<BevelWidget *>(child); bevel && bevel->shows(control)) return bevel;
    }
    return nullptr;
}
