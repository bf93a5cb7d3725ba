// A one-line notice to the user: the caption it is given, no icon,
// the text wrapped only past half the screen's width, one "OK" button that
// is both default and cancel.
#pragma once

#include "forms/modal_box.h"

class TWrappedText;

class TMessageForm : public TModalBox {
    Q_OBJECT
public:
    TMessageForm(QWidget *owner, const QString &caption, const QString &text);

    QString text() const;

private:
    TWrappedText *text_;
};

// Shows the notice modally and returns when it is closed.
void showMessageBox(QWidget *owner, const QString &caption, const QString &text);
