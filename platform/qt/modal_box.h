// The register's two boxes are one modal box with two contents: the notice
// (the message box, a one-line text) and the error box (the desktop's stop
// icon beside the text). Either is modal to the whole application, transient
// for the window it reports to, with a fixed dialog frame, one plain OK
// button that is both default and cancel, and a place centred by the outer
// size on the screen that holds that window. The text wraps within half the
// screen's width.
#pragma once

#include <QDialog>
#include <QMargins>

class QLabel;
class QPushButton;

namespace qt {

class TWrappedText;

class TModalBox : public QDialog {
    Q_OBJECT
public:
    QPushButton *okButton() const { return ok_; }
    // What the box shows of its message.
    QString text() const;
    // The stop icon of the error box; none in a notice.
    const QLabel *iconLabel() const { return icon_; }

    // Where the box may stand: the work area of the screen that holds the
    // window it belongs to.
    QRect screenArea() const;

    // Runs the box modally; afterwards the window that was active is active
    // again, with the focus on the control that had it, whatever the window
    // manager would otherwise pick.
    void run();

protected:
    enum class Content { notice, error };
    // The owner is the window the box belongs to and is centred on the
    // screen of. The text is laid out empty, to be filled in by
    // showText().
    TModalBox(QWidget *owner, const QString &caption, Content content);

    // The largest size the text may take: half the screen wide, and as tall
    // as the screen leaves room for once the frame, the margins and the
    // button are counted.
    QSize textRoom() const;
    TWrappedText *textLabel() const { return text_; }
    // Shows the text, sized within the room's width, then takes the size of
    // the contents and centres the outer rectangle.
    void showText(const QString &text);
    bool event(QEvent *event) override;

private:
    QPoint centredCorner(const QSize &outer) const;
    void centre(const QSize &outer);

    QPushButton *ok_;
    QLabel *icon_ = nullptr;
    TWrappedText *text_;
    // The frame the window manager is expected to draw around the box: the
    // one it drew around the window the box belongs to.
    QMargins expectedFrame_;
    bool centredWhenFramed_ = false;
};

// The notice: the text wrapped only past half the screen's width.
class TMessageForm : public TModalBox {
    Q_OBJECT
public:
    TMessageForm(QWidget *owner, const QString &caption, const QString &text);
};

// The error box: its text wraps anywhere; a text too long for the screen
// gives way in the middle of its quoted part, so that the beginning and the
// whole ending can be read.
class TErrorBox : public TModalBox {
    Q_OBJECT
public:
    // The message as it fits (forms/box_text_fit.h): whole when it can,
    // otherwise with the middle of the quoted text (or of the whole text,
    // where nothing is quoted) replaced by an ellipsis, keeping as much as
    // fits.
    TErrorBox(QWidget *owner, const QString &caption, const QString &message);
};

// Show the box modally and return when it is closed.
void showMessageBox(QWidget *owner, const QString &caption, const QString &text);
void showErrorBox(QWidget *owner, const QString &caption, const QString &message);

} // namespace qt
