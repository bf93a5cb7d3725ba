// The modal state: while a box is open no control of a form takes input.
// The application object holds it for as long as the platform shows a box;
// the window system keeps clicks and keys from the other windows, and
// FormInput refuses whatever comes another way, such as an assistive
// client's press.
#pragma once

// Whether a box is open.
bool modalBoxOpen();

// A box is open for as long as one of these lives.
class ModalBoxOpen {
public:
    ModalBoxOpen();
    ~ModalBoxOpen();
    ModalBoxOpen(const ModalBoxOpen &) = delete;
    ModalBoxOpen &operator=(const ModalBoxOpen &) = delete;
};
