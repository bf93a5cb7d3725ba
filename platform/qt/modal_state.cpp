#include "qt/modal_state.h"

#include <QApplication>
#include <QWidget>

bool blockedByModalBox(const QWidget *widget) {
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !widget) return false;
    // A window the box itself owns still takes input.
    for (const QWidget *w = widget->window(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modal) return false;
    return true;
}
