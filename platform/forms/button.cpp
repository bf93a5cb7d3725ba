/*
 * Keeps a button's caption, spoken name, accelerator and font, and tells its peer after each
 * change. It also reads a button from a form description. Setting the caption recomputes the
 * accelerator from it. When no spoken name is set, setting the caption also tells the peer the
 * spoken text changed, since that text then comes from the caption. A press goes through
 * dispatchEvent.
 */
#include "forms/button.h"

#include "forms/accelerator_text.h"
#include "forms/description_reader.h"
#include "forms/dispatch.h"

namespace {

// The length of the UTF-8 sequence a lead byte starts (one for a stray
// continuation byte, so that a bad caption still gives one character).
size_t sequenceLength(unsigned char lead) {
    // Lead bytes from 0xF0 up start four bytes, from 0xE0 three, and from 0xC0 two; anything lower
    // is one byte.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string acceleratorOf(const std::string &caption) {
    const size_t amp = caption.find('&');
    // For example, "Add &7" gives "7"; substr stops at the caption's end, so a truncated sequence
    // gives only the bytes there are.
    if (amp == std::string::npos || amp + 1 >= caption.size()) return {};
    const size_t length = sequenceLength(static_cast<unsigned char>(caption[amp + 1]));
    return caption.substr(amp + 1, length);
}

} // namespace

TButton::TButton(const ControlSite &site) : TControl(site), peer_(site.formPeer.createButtonPeer(*this)) {}

TButton::~TButton() = default;

void TButton::setCaption(const std::string &caption) {
    caption_ = caption;
    accelerator_ = acceleratorOf(caption_);
    peer_->captionChanged();
    // Only while no spoken name is set does a new caption change what an assistive client hears.
    if (spokenName_.empty()) peer_->spokenTextChanged();
}

void TButton::setSpokenName(const std::string &name) {
    spokenName_ = name;
    peer_->spokenTextChanged();
}

std::string TButton::SpokenText() const {
    return spokenName_.empty() ? shownCaption(caption_) : spokenName_;
}

void TButton::setFont(const TFont &font) {
    font_ = font;
    peer_->fontChanged();
}

void TButton::Click() {
    dispatchEvent([this] {
        if (OnClick) OnClick(this);
    });
}

namespace {

std::unique_ptr<TControl> readButton(const DescriptionObject &o, const DescriptionReader &r,
                                     const ControlParent &parent) {
    auto button = std::make_unique<TButton>(parent.site);
    DescriptionBounds b;
    bool hasTabOrder = false;
    for (const DescriptionProperty &p : o.properties) {
        if (r.geometry(p, b)) continue;
        if (p.name == "Caption")
            button->setCaption(r.string(p));
        else if (p.name == "TabOrder") {
            // A TabOrder outside 0 to 1 << 20 is refused; a button with none is refused once every
            // property is read.
            button->TabOrder = int(r.integer(p, 0, 1 << 20));
            hasTabOrder = true;
        } else if (p.name == "OnClick")
            button->OnClick = r.handler(p);
        else
            r.unknownProperty(o, p);
    }
    if (!hasTabOrder) r.fail(o.line, o.name + " has no TabOrder");
    button->setBounds(b.left.value_or(0), b.top.value_or(0), b.width.value_or(0), b.height.value_or(0));
    return button;
}

} // namespace

ControlClass TButton::descriptionClass() {
    // The loaded step gives the button the scaled form font, and the tab order places it in the
    // focus order.
    return {
        "TButton", readButton,
        [](TControl &control, const TFont &formFont) { static_cast<TButton &>(control).setFont(formFont); },
        [](const TControl &control) { return static_cast<const TButton &>(control).TabOrder; }};
}
