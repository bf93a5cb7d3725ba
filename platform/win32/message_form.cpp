#include "win32/message_form.h"

#include "win32/program_windows.h"

#include <algorithm>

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

ATOM registerWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = windowClassName;
    return RegisterClassExW(&windowClass);
}

HFONT messageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

} // namespace

void showMessageForm(HWND owner, const std::wstring &caption, const std::wstring &text) {
    static const ATOM windowClass = registerWindowClass();
    (void)windowClass;
    HFONT font = messageFont();

    // The monitor of the window it reports to is "the screen".
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &screen = monitor.rcMonitor;

    // Dialog units of the font: a quarter of its average character width
    // and an eighth of its height.
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    const int unitX = std::max(1, int(metrics.tmAveCharWidth)), unitY = std::max(1, int(metrics.tmHeight));
    RECT textSize{0, 0, (screen.right - screen.left) / 2, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &textSize, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);

    const int margin = MulDiv(8, unitX, 4);
    const int gap = MulDiv(8, unitY, 8);
    const int buttonWidth = MulDiv(50, unitX, 4), buttonHeight = MulDiv(14, unitY, 8);
    const int textWidth = std::max(int(textSize.right), 1),
              textHeight = std::max(int(textSize.bottom), unitY);
    const int clientWidth = std::max(textWidth, buttonWidth) + 2 * margin;
    const int clientHeight = gap + textHeight + gap + buttonHeight + gap;

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int left = screen.left + (screen.right - screen.left - width) / 2;
    const int top = screen.top + (screen.bottom - screen.top - height) / 2;

    MessageFormState state;
    HWND box = CreateWindowExW(exStyle, windowClassName, caption.c_str(), style, left, top, width, height,
                               owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    // SS_LEFT breaks lines between words as DT_WORDBREAK measured them.
    HWND label =
        CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, margin,
                        gap, textWidth, textHeight, box, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    HWND ok =
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        (clientWidth - buttonWidth) / 2, gap + textHeight + gap, buttonWidth, buttonHeight,
                        box, reinterpret_cast<HMENU>(INT_PTR(IDOK)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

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
