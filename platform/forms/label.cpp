#include "forms/label.h"

#include "forms/accelerator_text.h"
#include "forms/description_reader.h"
#include "forms/form.h"

#include <optional>

TLabel::TLabel(const ControlSite &site, Creation creation)
    : TControl(site), loading_(creation == Creation::loading), peer_(site.formPeer.createLabelPeer(*this)) {
    fitToText();
}

TLabel::~TLabel() = default;

void TLabel::Loaded() {
    if (!loading_) return;
    loading_ = false;
    fitToText();
}

void TLabel::setCaption(const std::string &caption) {
    if (caption == caption_) return;
    caption_ = caption;
    shown_ = shownCaption(caption_);
    fitToText();
    peer_->captionChanged(!loading_);
}

void TLabel::setSpokenDescription(const std::string &description) {
    spokenDescription_ = description;
    peer_->spokenDescriptionChanged();
}

TColor TLabel::Color() const {
    return parentColor_ ? Owner().Color() : color_;
}

void TLabel::setColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    peer_->colorChanged();
}

void TLabel::setParentColor(bool parentColor) {
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    peer_->colorChanged();
}

void TLabel::parentColorChanged() {
    if (parentColor_) peer_->colorChanged();
}

void TLabel::setFont(const TFont &font) {
    font_ = font;
    peer_->fontChanged();
    fitToText();
}

void TLabel::setBounds(int left, int top, int, int) {
    boundsLeft_ = left;
    // The size already follows the text and the font.
    placeAt({left, top, Width(), Height()});
}

void TLabel::setLeft(int left) {
    placeAt({left, Top(), Width(), Height()});
}

// As wide as the text's advance, not its ink, so that neighbours set side by
// side meet where the text says; as high as a line of the font. An empty
// text still takes the room of one space.
void TLabel::fitToText() {
    if (loading_) return;
    const TSize size = peer_->measureText(shown_.empty() ? std::string_view(" ") : std::string_view(shown_));
    placeAt({Left(), Top(), size.width, size.height});
}

namespace {

std::unique_ptr<TControl> readLabel(const DescriptionObject &o, const DescriptionReader &r,
                                    const ControlParent &parent) {
    auto label = std::make_unique<TLabel>(parent.site, TLabel::Creation::loading);
    DescriptionBounds b;
    TFont font = parent.font;
    bool parentFont = true;
    bool parentColor = true;
    std::optional<TColor> color;
    std::string caption;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (r.fontProperty(p, font))
            parentFont = false;
        else if (p.name == "Caption")
            caption = r.string(p);
        else if (p.name == "Color") {
            color = r.color(p);
            parentColor = false;
        } else if (p.name == "ParentFont")
            parentFont = r.boolean(p);
        else if (p.name == "ParentColor")
            parentColor = r.boolean(p);
        else
            r.unknownProperty(o, p);
    }
    label->setFont(parentFont ? parent.font : font);
    // Stored, ParentColor comes after Color and has the last word; with
    // neither, the label takes the form's colour.
    if (color) label->setColor(*color);
    label->setParentColor(parentColor);
    label->setCaption(caption);
    // The stored size is a measurement; the label takes its text's.
    label->setBounds(b.left.value_or(0), b.top.value_or(0), 0, 0);
    return label;
}

} // namespace

ControlClass TLabel::descriptionClass() {
    return {"TLabel", readLabel,
            [](TControl &control, const TFont &) { static_cast<TLabel &>(control).Loaded(); }, nullptr};
}
