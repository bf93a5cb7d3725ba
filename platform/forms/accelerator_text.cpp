#include "forms/accelerator_text.h"

std::string literalCaption(std::string_view text) {
    std::string caption;
    caption.reserve(text.size());
    for (char c : text) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

std::string shownCaption(std::string_view caption) {
    // "&" is ASCII and never part of a longer UTF-8 sequence, so the bytes
    // can be walked one by one.
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}
