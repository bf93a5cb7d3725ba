// The keys the form's dialog behaviour answers, as the peers report them.
#pragma once

enum class TKey { tab, enter, escape, left, right, up, down, other };

struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
