// The desktop's stop-icon box with one OK button, modal to the whole
// application. Its text wraps anywhere within half the screen's width; a
// text too long for the screen gives way in the middle of its quoted part,
// so that the beginning and the whole ending can be read.
#pragma once

#include "forms/modal_box.h"

#include <functional>

class QLabel;
class TWrappedText;

class TErrorBox : public TModalBox {
    Q_OBJECT
public:
    TErrorBox(QWidget *owner, const QString &caption, const QString &message);

    // What the box shows of the message.
    QString text() const;
    const QLabel *iconLabel() const { return icon_; }

    // The message as it fits: whole when it can, otherwise with the middle
    // of the quoted text (or of the whole text, where nothing is quoted)
    // replaced by an ellipsis, keeping as much as fits.
    static QString shortenedToFit(const QString &message, const std::function<bool(const QString &)> &fits);

private:
    QLabel *icon_;
    TWrappedText *text_;
};

void showErrorBox(QWidget *owner, const QString &caption, const QString &message);
