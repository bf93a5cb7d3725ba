/*
 * Creates a bevel with a peer made by the form's peer, and reads one from a form description,
 * where only geometry, Shape bsBox and Style bsLowered are accepted.
 */
#include "forms/bevel.h"

#include "forms/description_reader.h"

TBevel::TBevel(const ControlSite &site) : TControl(site), peer_(site.formPeer.createBevelPeer(*this)) {}

TBevel::~TBevel() = default;

namespace {

std::unique_ptr<TControl> readBevel(const DescriptionObject &o, const DescriptionReader &r,
                                    const ControlParent &parent) {
    auto bevel = std::make_unique<TBevel>(parent.site);
    DescriptionBounds b;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (p.name == "Shape")
            r.expect(p, {"bsBox"});
        else if (p.name == "Style")
            r.expect(p, {"bsLowered"});
        else
            r.unknownProperty(o, p);
    }
    // A bound the description leaves out is zero, so a bevel stored without width or height has no
    // size.
    bevel->setBounds(b.left.value_or(0), b.top.value_or(0), b.width.value_or(0), b.height.value_or(0));
    return bevel;
}

} // namespace

ControlClass TBevel::descriptionClass() {
    return {"TBevel", readBevel, nullptr, nullptr};
}
