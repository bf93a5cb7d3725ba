// The root of the layer's controls, so that a handler can be handed the
// control that raised its event and check what it is.
#pragma once

#include <functional>

class TObject {
public:
    virtual ~TObject() = default;
};

// A handler bound to an event: it receives the control that raised it.
using TNotifyEvent = std::function<void(TObject *Sender)>;
