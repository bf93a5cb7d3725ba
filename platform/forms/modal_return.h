// While a modal box is open the register takes no input; when it closes, the
// window that was active is active again with the focus on the button that
// had it, whatever the window manager would otherwise pick.
#pragma once

#include <QPointer>
#include <QWidget>

class ModalReturn {
public:
    ModalReturn();
    ~ModalReturn();
    ModalReturn(const ModalReturn &) = delete;
    ModalReturn &operator=(const ModalReturn &) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
