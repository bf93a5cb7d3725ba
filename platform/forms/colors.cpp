/*
 * Maps the identifiers a form description uses for colours to TColor values by searching one fixed
 * table. Plain colours are packed by rgb; desktop colours are packed by desktop, which sets the
 * top bit over the index.
 */
#include "forms/colors.h"

#include <array>
#include <utility>

namespace {

// Blue in bits 16 to 23, green in 8 to 15, red in 0 to 7.
constexpr TColor rgb(unsigned red, unsigned green, unsigned blue) {
    // For example, rgb(0, 0, 128) gives 0x800000, the value colors.h gives clNavy, and rgb(255, 0,
    // 0) gives 0xFF, clRed.
    return TColor(red | (green << 8) | (blue << 16));
}

constexpr TColor desktop(unsigned index) {
    // desktop(8) is 0x80000008, the same value as clWindowText; isDesktopColor and
    // desktopColorIndex undo this.
    return TColor(0x80000000u | index);
}

} // namespace

std::optional<TColor> colorByName(std::string_view name) {
    // Some names share a value: clLtGray with clSilver, and clDkGray with clGray. No name here
    // maps to desktop index 25.
    static constexpr std::pair<std::string_view, TColor> names[] = {
        {"clBlack", rgb(0, 0, 0)},
        {"clMaroon", rgb(128, 0, 0)},
        {"clGreen", rgb(0, 128, 0)},
        {"clOlive", rgb(128, 128, 0)},
        {"clNavy", rgb(0, 0, 128)},
        {"clPurple", rgb(128, 0, 128)},
        {"clTeal", rgb(0, 128, 128)},
        {"clGray", rgb(128, 128, 128)},
        {"clSilver", rgb(192, 192, 192)},
        {"clRed", rgb(255, 0, 0)},
        {"clLime", rgb(0, 255, 0)},
        {"clYellow", rgb(255, 255, 0)},
        {"clBlue", rgb(0, 0, 255)},
        {"clFuchsia", rgb(255, 0, 255)},
        {"clAqua", rgb(0, 255, 255)},
        {"clLtGray", rgb(192, 192, 192)},
        {"clDkGray", rgb(128, 128, 128)},
        {"clWhite", rgb(255, 255, 255)},
        {"clMoneyGreen", rgb(192, 220, 192)},
        {"clSkyBlue", rgb(166, 202, 240)},
        {"clCream", rgb(255, 251, 240)},
        {"clMedGray", rgb(160, 160, 164)},
        {"clScrollBar", desktop(0)},
        {"clBackground", desktop(1)},
        {"clActiveCaption", desktop(2)},
        {"clInactiveCaption", desktop(3)},
        {"clMenu", desktop(4)},
        {"clWindow", desktop(5)},
        {"clWindowFrame", desktop(6)},
        {"clMenuText", desktop(7)},
        {"clWindowText", desktop(8)},
        {"clCaptionText", desktop(9)},
        {"clActiveBorder", desktop(10)},
        {"clInactiveBorder", desktop(11)},
        {"clAppWorkSpace", desktop(12)},
        {"clHighlight", desktop(13)},
        {"clHighlightText", desktop(14)},
        {"clBtnFace", desktop(15)},
        {"clBtnShadow", desktop(16)},
        {"clGrayText", desktop(17)},
        {"clBtnText", desktop(18)},
        {"clInactiveCaptionText", desktop(19)},
        {"clBtnHighlight", desktop(20)},
        {"cl3DDkShadow", desktop(21)},
        {"cl3DLight", desktop(22)},
        {"clInfoText", desktop(23)},
        {"clInfoBk", desktop(24)},
        {"clHotLight", desktop(26)},
        {"clGradientActiveCaption", desktop(27)},
        {"clGradientInactiveCaption", desktop(28)},
        {"clMenuHighlight", desktop(29)},
        {"clMenuBar", desktop(30)},
    };
    // The comparison is exact and case-sensitive, and the first matching entry wins.
    for (const auto &[n, c] : names)
        if (n == name) return c;
    // A name not in the table gives no value, which the caller must handle.
    return std::nullopt;
}
