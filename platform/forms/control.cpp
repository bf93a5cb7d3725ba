/*
 * Stores a control's name and bounds and tells the peer of each change; a bounds change also
 * reaches the container, with the old and new rectangles.
 */
#include "forms/control.h"

#include "forms/peers.h"

void TControl::setName(std::string name) {
    name_ = std::move(name);
    peer().nameChanged();
}

void TControl::setBounds(int left, int top, int width, int height) {
    placeAt({left, top, width, height});
}

void TControl::placeAt(const TRect &bounds) {
    if (bounds == bounds_) return;
    const TRect before = bounds_;
    bounds_ = bounds;
    peer().boundsChanged();
    container_.controlPlaced(before, bounds_);
}
