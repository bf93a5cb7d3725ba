// What the message box and the error box share: modal to the whole
// application, transient for the window they report to, a fixed dialog
// frame, one plain OK button that is both default and cancel, and a place
// centred by the outer size on the screen that holds that window.
#pragma once

#include <QDialog>
#include <QMargins>

class QPushButton;

class TModalBox : public QDialog {
    Q_OBJECT
public:
    // The owner is the window the box belongs to and is centred on the
    // screen of.
    TModalBox(QWidget *owner, const QString &caption);

    QPushButton *okButton() const { return ok_; }

    // Where the box may stand: the work area of the screen that holds the
    // window it belongs to.
    QRect screenArea() const;

    // The frame the window manager is expected to draw around the box: the
    // one it drew around the window the box belongs to.
    QMargins expectedFrame() const { return expectedFrame_; }

    // Runs the box modally; afterwards the window that was active is active
    // again, the focus where it was.
    void run();

protected:
    // Takes the size of the contents and centres the outer rectangle.
    void place();
    bool event(QEvent *event) override;

private:
    QPoint centredCorner(const QSize &outer) const;
    void centre(const QSize &outer);

    QPushButton *ok_;
    QMargins expectedFrame_;
    bool centredWhenFramed_ = false;
};
