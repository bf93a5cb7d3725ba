#include "forms/modal_state.h"

namespace {

// Boxes open one above another: the error box of a handler run while a
// notice is open, for one.
int openBoxes = 0;

} // namespace

bool modalBoxOpen() {
    return openBoxes > 0;
}

ModalBoxOpen::ModalBoxOpen() {
    ++openBoxes;
}

ModalBoxOpen::~ModalBoxOpen() {
    --openBoxes;
}
