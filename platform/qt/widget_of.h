// The Qt widget that shows a framework control or form, for the code that
// works with Qt itself: tests that drive the widgets with QTest, and the
// benchmarks.
#pragma once

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "qt/bevel_widget.h"
#include "qt/button_widget.h"
#include "qt/form_window.h"
#include "qt/label_widget.h"

inline FormWindow *widgetOf(const TForm &form) {
    return static_cast<FormWindow *>(&form.peer());
}
inline LabelWidget *widgetOf(const TLabel &label) {
    return static_cast<LabelWidget *>(&label.peer());
}
inline ButtonWidget *widgetOf(const TButton &button) {
    return static_cast<ButtonWidget *>(&button.peer());
}
inline BevelWidget *widgetOf(const TBevel &bevel) {
    return static_cast<BevelWidget *>(&bevel.peer());
}
// Any control's widget.
QWidget *widgetOf(const TControl &control);
