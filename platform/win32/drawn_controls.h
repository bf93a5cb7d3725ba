// The controls drawn on their form's surface: labels (filled with their
// colour, their text over it in their own font) and lowered bevels (a
// one-pixel outline in the desktop's 3-D shadow and highlight colours).
#pragma once

#include "forms/peers.h"
#include "forms/scaling_rule.h"
#include "win32/form_surface.h"

class TBevel;
class TLabel;

namespace win32 {

class LabelControl : public LabelPeer, public DrawnControl {
public:
    LabelControl(TLabel &label, FormSurface &form);
    ~LabelControl() override;
    LabelControl(const LabelControl &) = delete;
    LabelControl &operator=(const LabelControl &) = delete;

    void boundsChanged() override;
    void captionChanged(bool tellAssistiveClients) override;
    void colorChanged() override;
    void fontChanged() override;
    TSize measureText(std::string_view shown) const override;

    const TControl &control() const override;
    void paint(HDC dc, POINT offset) const override;

private:
    TLabel &label_;
    FormSurface &form_;
    TRect drawnAt_;
};

class BevelControl : public BevelPeer, public DrawnControl {
public:
    BevelControl(TBevel &bevel, FormSurface &form);
    ~BevelControl() override;
    BevelControl(const BevelControl &) = delete;
    BevelControl &operator=(const BevelControl &) = delete;

    void boundsChanged() override;

    const TControl &control() const override;
    void paint(HDC dc, POINT offset) const override;

private:
    TBevel &bevel_;
    FormSurface &form_;
    TRect drawnAt_;
};

} // namespace win32
