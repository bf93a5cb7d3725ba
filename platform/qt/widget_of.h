// The Qt widget that shows a framework control or form, for the code that
// works with Qt itself: tests that drive the widgets with QTest, and the
// benchmarks. Found among the application's windows and the form's surface,
// not read back from the framework.
#pragma once

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "qt/bevel_widget.h"
#include "qt/button_widget.h"
#include "qt/form_window.h"
#include "qt/label_widget.h"

namespace qt {

FormWindow *widgetOf(const TForm &form);
LabelWidget *widgetOf(const TLabel &label);
ButtonWidget *widgetOf(const TButton &button);
BevelWidget *widgetOf(const TBevel &bevel);
// Any control's widget.
QWidget *widgetOf(const TControl &control);

} // namespace qt
