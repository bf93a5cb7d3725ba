#include "offscreen_scene.h"

#include "forms/application.h"
#include "mymenu.h"
#include "qt/widget_of.h"
#include "rtl/regional_settings.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "120");
}

void settle() {
    // The repaint is a posted request; one pass delivers it and a second
    // catches whatever the paint itself posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

RegisterScene::RegisterScene() {
    rtl::setCurrentRegionalSettings(rtl::RegionalSettings{"$", 0, 0, ",", "."});
    form_ = std::make_unique<TCashreg>(Application);
    qt::widgetOf(*form_)->show();
    for (int i = 0; i < 10; ++i)
        settle();
}

RegisterScene::~RegisterScene() = default;

TButton &RegisterScene::button(const char *name) const {
    for (TButton *b : form_->Buttons())
        if (b->Name() == name) return *b;
    std::fprintf(stderr, "the register has no button %s\n", name);
    std::exit(1);
}

void RegisterScene::press(TButton &button) {
    // Qt's click of the button's widget, as a mouse click ends: the push
    // button's signal runs the press through the framework.
    QAbstractButton *&widget = widgets_[&button];
    if (!widget) widget = qt::widgetOf(button);
    widget->click();
    settle();
}
