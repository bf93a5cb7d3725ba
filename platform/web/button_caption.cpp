#include "web/button_caption.h"

#include "forms/accelerator_text.h"

namespace web {
namespace {

std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

// The first "&" that is not doubled marks the accelerator, as the
// framework reads it (TButton::Accelerator); the rest is shown as the
// framework shows a caption.
CaptionParts captionParts(std::string_view caption) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (i + 1 == caption.size()) break;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(static_cast<unsigned char>(caption[i + 1]));
        return {shownCaption(caption.substr(0, i)), std::string(caption.substr(i + 1, length)),
                shownCaption(caption.substr(std::min(caption.size(), i + 1 + length)))};
    }
    return {shownCaption(caption), {}, {}};
}

} // namespace web
