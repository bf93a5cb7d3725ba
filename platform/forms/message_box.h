// A one-line notice to the user: the application title as caption, no icon,
// one "OK" button that is both default and cancel.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

class TMessageForm : public QDialog {
public:
    TMessageForm(const QString &caption, const QString &text, QWidget *parent = nullptr);

    QString text() const;
    QPushButton *okButton() const { return ok_; }

private:
    QLabel *text_;
    QPushButton *ok_;
};

// Shows the notice modally and returns when it is closed.
void ShowMessage(const std::string &text);
