#include "forms/colors.h"

#include <array>
#include <utility>

std::optional<TColor> colorByName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TColor>, 9> names{{
        {"clNavy", clNavy},
        {"clWhite", clWhite},
        {"clYellow", clYellow},
        {"clRed", clRed},
        {"clBlack", clBlack},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clBtnHighlight", clBtnHighlight},
    }};
    for (const auto &[n, c] : names)
        if (n == name) return c;
    return std::nullopt;
}
