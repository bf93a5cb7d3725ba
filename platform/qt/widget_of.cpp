/*
 * Finds the Qt widget that shows a framework control by scanning the direct children of its form
 * window's surface for a widget of the expected type whose ControlPeer base is the control's own
 * peer. A form's widget comes straight from FormWindow::of. Any lookup gives null when the control
 * has no form window or no child matches.
 */
#include "qt/widget_of.h"

namespace qt {

namespace {

// The widget on the control's form's surface that is the control's peer.
template <class Widget> Widget *peerWidget(const TControl &control) {
    const FormWindow *window = FormWindow::of(control.Owner());
    if (!window) return nullptr;
    const ControlPeer *peer = &control.peer();
    for (QObject *child : window->surface()->children())
        if (auto *widget = qobject_cast<Widget *>(child);
            widget && static_cast<const ControlPeer *>(widget) == peer)
            return widget;
    return nullptr;
}

} // namespace

FormWindow *widgetOf(const TForm &form) {
    return FormWindow::of(form);
}

LabelWidget *widgetOf(const TLabel &label) {
    return peerWidget<LabelWidget>(label);
}

ButtonWidget *widgetOf(const TButton &button) {
    return peerWidget<ButtonWidget>(button);
}

BevelWidget *widgetOf(const TBevel &bevel) {
    return peerWidget<BevelWidget>(bevel);
}

// The three widget types are tried in turn, so a control shown by none of them gives null.
QWidget *widgetOf(const TControl &control) {
    if (QWidget *label = peerWidget<LabelWidget>(control)) return label;
    if (QWidget *button = peerWidget<ButtonWidget>(control)) return button;
    return peerWidget<BevelWidget>(control);
}

} // namespace qt
