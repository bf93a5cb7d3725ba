// Colours as form descriptions store them: red, green and blue in the low
// three bytes, or with the top bit set, the index of a desktop colour in the
// low byte (the system's colour of that index: the window text, the 3-D
// shadow, ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnHighlight = 0x80000014;

// Whether the colour names a desktop colour, and which.
constexpr bool isDesktopColor(TColor color) {
    return (color & 0x80000000u) != 0;
}
constexpr int desktopColorIndex(TColor color) {
    return int(color & 0xFF);
}

// The named colour for an identifier such as "clNavy": the sixteen plain
// colours and their kin, and the desktop's colours from clScrollBar to
// clMenuBar.
std::optional<TColor> colorByName(std::string_view name);
