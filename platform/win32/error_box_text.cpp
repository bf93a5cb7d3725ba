#include "win32/error_box_text.h"

#include "forms/box_text_fit.h"
#include "win32/wide_text.h"

#include <algorithm>
#include <vector>

namespace win32 {

namespace {

// In dialog units, less a few for rounding: the width a system message box
// lays its text out in (Wine's template has 176).
constexpr int systemBoxTextWidth = 168;

} // namespace

std::wstring errorBoxLines(HWND reportTo, const std::string &message) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(reportTo, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &area = monitor.rcWork;

    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    const int lineHeight = std::max(1, int(text.tmHeight));
    // Within half the screen's width, as on every platform, and no wider
    // than the system box lays its text out in without breaking lines
    // again itself (Wine's: 176 dialog units of its font, a little less
    // here for the rounding of those units).
    SIZE alphabet{0, 0};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
    const int dialogUnitX = std::max(1, int((alphabet.cx / 26 + 1) / 2));
    const int width = std::min(int(area.right - area.left) / 2, MulDiv(systemBoxTextWidth, dialogUnitX, 4));
    // The room the text has: the work area less the box's frame and title,
    // its margins and its button, counted as four lines, and one line more
    // in case the system breaks a line with spaces narrower than here.
    const int frame = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
    const int roomLines = std::max(1, (int(area.bottom - area.top) - frame) / lineHeight - 4 - 1);
    const auto measure = [&](std::string_view piece) {
        const std::wstring wide = toWide(piece);
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
        return int(size.cx);
    };
    const std::string shown = shortenedToFit(message, [&](const std::string &candidate) {
        return int(wrappedLines(candidate, width, measure).size()) <= roomLines;
    });
    std::vector<std::string> lines = wrappedLines(shown, width, measure);
    // The system box is as wide as the text's widest line, and Wine's draws
    // a line that fills its width exactly with its last character on a line
    // of its own, which the box cuts off (and with it the text's end). So
    // the last line is made the widest by no-break spaces after it: every
    // other line is drawn whole, and what the last loses is a space.
    int widest = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        widest = std::max(widest, measure(lines[i]));
    do
        lines.back() += "\u00a0";
    while (measure(lines.back()) <= widest);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);

    std::wstring joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += L'\n';
        joined += toWide(lines[i]);
    }
    return joined;
}

} // namespace win32
