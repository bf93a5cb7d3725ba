// The modal state: while a box is open no control of a form takes input.
// The window system keeps clicks and keys from the other windows; a press
// that comes another way, such as an assistive client's action, is refused
// by the framework in the same way.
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
