// A lowered box: a one-pixel outline in the desktop's 3-D colours, the inside
// left unpainted so whatever lies below shows through.
#pragma once

#include "forms/control.h"
#include "forms/control_class.h"
#include "forms/peers.h"

#include <memory>

class TBevel : public TControl {
public:
    explicit TBevel(const ControlSite &site);
    ~TBevel() override;

    // How a form description stores a bevel.
    static ControlClass descriptionClass();

    BevelPeer &peer() const override { return *peer_; }

private:
    std::unique_ptr<BevelPeer> peer_;
};
