// A mouse click delivered the way the window system delivers one: to the
// top-level window at the widget's centre, so that a modal box blocks it as
// it blocks the clerk. (A click sent straight to the widget bypasses that.)
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

inline void windowClick(QWidget *widget) {
    QWindow *window = widget->window()->windowHandle();
    const QPoint centre = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}
