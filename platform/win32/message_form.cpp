#include "win32/message_form.h"

#include "win32/program_windows.h"
#include "win32/window_class.h"

#include <algorithm>

namespace win32 {

namespace {

const wchar_t windowClassName[] = L"TMessageForm";

struct MessageFormState {
    bool closed = false;
};

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto *state = reinterpret_cast<MessageFormState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            if (state) state->closed = true;
            return 0;
        }
        break;
    case WM_CLOSE:
        if (state) state->closed = true;
        return 0;
    case WM_SETFOCUS:
        if (HWND ok = GetDlgItem(window, IDOK)) SetFocus(ok);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

HFONT messageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// What the text takes in the control that shows it, and the dialog units of
// its font: a quarter of its average character width and an eighth of its
// height.
struct TextArea {
    int width;
    int height;
    int unitX;
    int unitY;
};

TextArea measuredText(HWND control, const std::wstring &text, int roomWidth) {
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // SS_LEFT lays its text out as DrawText does with these.
    const UINT format = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX;
    const auto laidOut = [&](int width) {
        RECT r{0, 0, width, 0};
        DrawTextW(dc, text.c_str(), int(text.size()), &r, format | DT_CALCRECT);
        return r;
    };
    const RECT measured = laidOut(roomWidth);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    // Drawing (not measuring) breaks a line that fills its width exactly
    // before its last character (Wine 8 does: the "!" of a notice went onto
    // a second line that the area's height cut off), so the area is one
    // pixel wider than the text measures.
    return {int(measured.right) + 1, int(measured.bottom), std::max(1, int(metrics.tmAveCharWidth)),
            std::max(1, int(metrics.tmHeight))};
}

} // namespace

void showMessageForm(HWND owner, const std::wstring &caption, const std::wstring &text) {
    const wchar_t *windowClass = registeredClass({windowClassName, procedure, 0, /*applicationIcon=*/false,
                                                  /*arrowCursor=*/true, GetSysColorBrush(COLOR_BTNFACE)});
    HFONT font = messageFont();

    // The monitor of the window it reports to is "the screen".
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &screen = monitor.rcMonitor;

    MessageFormState state;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    HWND box = CreateWindowExW(exStyle, windowClass, caption.c_str(), style, 0, 0, 0, 0, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                                 0, 0, 0, box, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    HWND ok =
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0,
                        0, box, reinterpret_cast<HMENU>(INT_PTR(IDOK)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // The text is measured as the text control lays it out: in the font it
    // draws with, on its own surface, with the line breaking of SS_LEFT,
    // within half the screen's width.
    const TextArea area = measuredText(label, text, (screen.right - screen.left) / 2);

    const int margin = MulDiv(8, area.unitX, 4);
    const int gap = MulDiv(8, area.unitY, 8);
    const int buttonWidth = MulDiv(50, area.unitX, 4), buttonHeight = MulDiv(14, area.unitY, 8);
    const int textWidth = std::max(area.width, 1), textHeight = std::max(area.height, area.unitY);
    const int clientWidth = std::max(textWidth, buttonWidth) + 2 * margin;
    const int clientHeight = gap + textHeight + gap + buttonHeight + gap;

    // Sized from the text and the button, centred on the screen.
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int left = screen.left + (screen.right - screen.left - width) / 2;
    const int top = screen.top + (screen.bottom - screen.top - height) / 2;
    SetWindowPos(box, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(label, nullptr, margin, gap, textWidth, textHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(ok, nullptr, (clientWidth - buttonWidth) / 2, gap + textHeight + gap, buttonWidth,
                 buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);

    {
        DisabledProgramWindows disabled(box);
        ShowWindow(box, SW_SHOWNORMAL);
        SetForegroundWindow(box);
        SetFocus(ok);
        MSG message;
        while (!state.closed) {
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got == 0) {
                // The quit message belongs to the main loop.
                PostQuitMessage(int(message.wParam));
                break;
            }
            if (got < 0) break;
            if (IsDialogMessageW(box, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner is enabled again before the box goes, so that it is the
    // window activated next.
    DestroyWindow(box);
    DeleteObject(font);
    if (owner) SetForegroundWindow(owner);
}

} // namespace win32
