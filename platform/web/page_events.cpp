/*
 * Takes one queued input from the page as a PageEvent: the page fills the element, a key code and
 * a modifier bitmask, which are turned into the element, a TKey and the shift state.
 */
#include "web/page_events.h"

#include "web/page.h"

namespace web {
namespace {

// Codes 1 to 7 are the dialog keys; any other, 0 included, is TKey::other.
TKey keyOf(int code) {
    switch (code) {
    case 1:
        return TKey::tab;
    case 2:
        return TKey::enter;
    case 3:
        return TKey::escape;
    case 4:
        return TKey::left;
    case 5:
        return TKey::right;
    case 6:
        return TKey::up;
    case 7:
        return TKey::down;
    default:
        return TKey::other;
    }
}

} // namespace

PageEvent nextPageEvent() {
    int fields[3] = {0, 0, 0};
    char text[32] = {};
    const int kind = cashreg_next_event(fields, text, int(sizeof text));
    PageEvent event;
    event.kind = PageEvent::Kind(kind);
    event.element = fields[0];
    event.key = keyOf(fields[1]);
    // Bits 1, 2 and 4 set the shift state's three flags in order; 5 sets the first and third.
    event.shift = {(fields[2] & 1) != 0, (fields[2] & 2) != 0, (fields[2] & 4) != 0};
    event.text = text;
    return event;
}

} // namespace web
