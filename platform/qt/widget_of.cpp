#include "qt/widget_of.h"

QWidget *widgetOf(const TControl &control) {
    return dynamic_cast<QWidget *>(&control.peer());
}
