// A fresh register window for each test, driven through its real widgets.
#pragma once

#include "desktop_settings.h"
#include "mymenu.h"
#include "qt/widget_of.h"

#include <QSize>
#include <QString>

#include <memory>

class RegisterFixture {
public:
    RegisterFixture();
    ~RegisterFixture();

    TCashreg &form() { return *form_; }
    // The window that shows the form.
    qt::FormWindow *window() const { return qt::widgetOf(*form_); }

    // The form's controls by name; a name the form does not have stops the
    // test.
    TControl *control(const QString &name) const;
    TButton *button(const QString &name) const;
    TLabel *label(const QString &name) const;
    // The widgets that show them.
    QWidget *widget(const QString &name) const { return qt::widgetOf(*control(name)); }
    qt::ButtonWidget *buttonWidget(const QString &name) const { return qt::widgetOf(*button(name)); }
    qt::LabelWidget *labelWidget(const QString &name) const { return qt::widgetOf(*label(name)); }

    // The label's text as stored.
    QString text(const QString &labelName) const;

    // Mouse clicks on the named buttons, in order; names separated by spaces.
    void click(const QString &names);

    // Makes the register the active window, as a click on its title would;
    // whether it became active.
    bool activate();

private:
    std::unique_ptr<TCashreg> form_;
};

// A key's press and release sent straight to the widget, as the window system
// delivers them to the focus.
void sendKeyPair(QWidget *target, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text);

// The name of the control whose widget has the keyboard focus; empty when
// none has.
QString focusedControlName();

// A label caption as the label shows it: "&&" is one "&", any other "&" is
// not drawn; a text that shows nothing is measured as one space.
QString measuredLabelText(const QString &caption);

// The size a label with this caption takes in this font: the advance width of
// its shown text by the height of a line as Qt's text layout sets it.
QSize labelSizeFor(const QString &caption, const TFont &font);
