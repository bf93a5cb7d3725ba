#include "web/css_style.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace web {
namespace {

// CSS's system colours were modelled on the desktop's and come in the
// same order as its colour indices. Browsers now draw the four 3-D ones all
// in one or two colours (ButtonFace or ButtonBorder), which would leave a
// bevel flat: those take the desktop's usual light scheme instead.
constexpr std::array<std::string_view, 25> systemColors = {
    "Scrollbar",    "Background",     "ActiveCaption", "InactiveCaption", "Menu",
    "Window",       "WindowFrame",    "MenuText",      "WindowText",      "CaptionText",
    "ActiveBorder", "InactiveBorder", "AppWorkspace",  "Highlight",       "HighlightText",
    "ButtonFace",   "#a0a0a0",        "GrayText",      "ButtonText",      "InactiveCaptionText",
    "#ffffff",      "#696969",        "#e3e3e3",       "InfoText",        "InfoBackground",
};

// A face name in double quotes, its quotes and backslashes escaped.
std::string quoted(std::string_view face) {
    std::string out = "\"";
    for (char c : face) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool sameFace(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

std::string cssColor(TColor color) {
    if (color & 0x80000000u) {
        const unsigned index = color & 0xFFu;
        return index < systemColors.size() ? std::string(systemColors[index]) : std::string("CanvasText");
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", unsigned(color & 0xFF), unsigned((color >> 8) & 0xFF),
                  unsigned((color >> 16) & 0xFF));
    return hex;
}

std::string cssFontFamily(const std::string &face) {
    // The old dialog face, and Arial, are on few tablets: the faces of
    // their look follow, and the browser's sans-serif last.
    if (sameFace(face, "MS Sans Serif"))
        return "\"MS Sans Serif\", \"Microsoft Sans Serif\", Cantarell, Tahoma, \"Liberation Sans\", Arial, "
               "Roboto, sans-serif";
    if (sameFace(face, "Arial")) return "Arial, \"Liberation Sans\", Helvetica, Arimo, Roboto, sans-serif";
    return quoted(face) + ", sans-serif";
}

int cssFontPixels(const TFont &font) {
    const int pixels = std::abs(font.height);
    return pixels > 0 ? pixels : 1;
}

std::string cssFont(const TFont &font) {
    return std::string(font.bold ? "bold " : "") + std::to_string(cssFontPixels(font)) + "px " +
           cssFontFamily(font.name);
}

} // namespace web
