#include "win32/form_window.h"

#include "forms/button.h"
#include "forms/form.h"
#include "win32/button_control.h"
#include "win32/drawn_controls.h"
#include "win32/gdi_objects.h"
#include "win32/program_messages.h"
#include "win32/show_state.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

#include <algorithm>

namespace win32 {

namespace {

const wchar_t windowClassName[] = L"TFormWindow";
// How far a click on a scroll bar's arrow moves the surface.
constexpr int scrollLine = 8;
// Posted to put a window restored after a minimised start at its place.
constexpr UINT restoreMessage = WM_APP + 1;
FormWindow::AccessibleObjectMaker accessibleObjectMaker = nullptr;
// Every form's window while it exists, for finding a form's.
std::vector<FormWindow *> formWindows;

TKey keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB:
        return TKey::tab;
    case VK_RETURN:
        return TKey::enter;
    case VK_ESCAPE:
        return TKey::escape;
    case VK_LEFT:
        return TKey::left;
    case VK_RIGHT:
        return TKey::right;
    case VK_UP:
        return TKey::up;
    case VK_DOWN:
        return TKey::down;
    default:
        return TKey::other;
    }
}

TShiftState shiftState(bool alt) {
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, alt || GetKeyState(VK_MENU) < 0};
}

} // namespace

FormWindow::FormWindow(TForm &form, HWND owner) : FormSurface(form) {
    const wchar_t *windowClass = registeredClass(
        {windowClassName, procedure, CS_DBLCLKS, /*applicationIcon=*/true, /*arrowCursor=*/true});
    background_ = CreateSolidBrush(toColorRef(form_.Color()));
    // Owned by the application's window; the form has the taskbar button.
    window_ = CreateWindowExW(WS_EX_APPWINDOW, windowClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                              GetModuleHandleW(nullptr), this);
    formWindows.push_back(this);
}

FormWindow::~FormWindow() {
    formWindows.erase(std::remove(formWindows.begin(), formWindows.end(), this), formWindows.end());
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    DeleteObject(background_);
}

void FormWindow::setAccessibleObjectMaker(AccessibleObjectMaker maker) {
    accessibleObjectMaker = maker;
}

FormWindow *FormWindow::of(HWND window) {
    if (!window) return nullptr;
    HWND root = GetAncestor(window, GA_ROOT);
    wchar_t name[32];
    if (!root || !GetClassNameW(root, name, 32) || lstrcmpW(name, windowClassName) != 0) return nullptr;
    return reinterpret_cast<FormWindow *>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

FormWindow *FormWindow::of(const TForm &form) {
    for (FormWindow *window : formWindows)
        if (&window->form_ == &form) return window;
    return nullptr;
}

std::unique_ptr<LabelPeer> FormWindow::createLabelPeer(TLabel &label) {
    return std::make_unique<LabelControl>(label, *this);
}

std::unique_ptr<ButtonPeer> FormWindow::createButtonPeer(TButton &button) {
    return std::make_unique<ButtonControl>(button, *this, nextButtonId_++);
}

std::unique_ptr<BevelPeer> FormWindow::createBevelPeer(TBevel &bevel) {
    return std::make_unique<BevelControl>(bevel, *this);
}

void FormWindow::captionChanged() {
    SetWindowTextW(window_, toWide(form_.Caption()).c_str());
}

void FormWindow::colorChanged() {
    DeleteObject(background_);
    background_ = CreateSolidBrush(toColorRef(form_.Color()));
    InvalidateRect(window_, nullptr, TRUE);
}

void FormWindow::designBoundsChanged() {
    const TRect &b = form_.DesignBounds();
    SetWindowPos(window_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::loaded() {
    // Buttons were made in description order, and child windows stack in
    // the order they are made: nothing to restack.
    loaded_ = true;
    updateScrollBars();
}

bool FormWindow::showing() const {
    return IsWindowVisible(window_) != FALSE;
}

void FormWindow::close() {
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void FormWindow::showAtStart() {
    const int showCommand = startupShowCommand();
    restoreToStoredPlace_ = showCommand == SW_SHOWMINNOACTIVE;
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

void FormWindow::extentChanged() {
    updateScrollBars();
}

bool FormWindow::dialogMessage(const MSG &message) {
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const TKey key = keyOf(message.wParam);
        if (key == TKey::other) return false;
        return FormInput::keyDown(form_, key, shiftState(message.message == WM_SYSKEYDOWN));
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
        const wchar_t typed = wchar_t(message.wParam);
        // Control characters and halves of surrogate pairs are nobody's
        // accelerator.
        if (typed < 0x20 || typed == 0x7F || (typed >= 0xD800 && typed <= 0xDFFF)) return false;
        // Space is the focused button's, which clicks on its release: it
        // types nothing else, even where it is the region's decimal
        // separator (and so would press the point key too).
        if (typed == L' ' && message.message == WM_CHAR && childControlOf(message.hwnd)) return true;
        return FormInput::characterTyped(form_, fromWide(std::wstring_view(&typed, 1)),
                                         shiftState(message.message == WM_SYSCHAR));
    }
    default:
        return false;
    }
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto *self = static_cast<FormWindow *>(reinterpret_cast<CREATESTRUCTW *>(lparam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    return self->respond(message, wparam, lparam);
}

LRESULT FormWindow::respond(UINT message, WPARAM wparam, LPARAM lparam) {
    if (LRESULT answer = 0; programMessage(message, wparam, lparam, answer)) return answer;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(window_, &r);
        FillRect(reinterpret_cast<HDC>(wparam), &r, background_);
        return 1;
    }
    case WM_PAINT:
        paint();
        return 0;
    case WM_SIZE:
        // A window manager may place a window that was first shown
        // minimised where it likes once it is restored: it goes back to the
        // stored place, once the manager is done.
        if (wparam == SIZE_RESTORED && restoreToStoredPlace_) {
            restoreToStoredPlace_ = false;
            PostMessageW(window_, restoreMessage, 0, 0);
        }
        updateScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, wparam);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wparam) == BN_CLICKED && lparam) {
            if (ChildControl *child = childControlOf(reinterpret_cast<HWND>(lparam))) child->clicked();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && GetParent(focus) == window_) activeButton_ = focus;
        } else if (!HIWORD(wparam)) {
            activated();
        }
        return 0;
    case WM_SETFOCUS:
        activated();
        return 0;
    case WM_CLOSE:
        // Not destroyed here: the window lives as long as its form.
        FormInput::formClosed(form_);
        return 0;
    case WM_SYSCOMMAND:
        // The window menu's Close and the taskbar's close the form even
        // while a box has it disabled, where the system would do nothing.
        if ((wparam & 0xFFF0) == SC_CLOSE) {
            FormInput::formClosed(form_);
            return 0;
        }
        break;
    case restoreMessage: {
        const TRect &b = form_.DesignBounds();
        SetWindowPos(window_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_GETOBJECT:
        if (accessibleObjectMaker)
            if (const LRESULT object = accessibleObjectMaker(*this, wparam, lparam)) return object;
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

void FormWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    const POINT offset = surfaceOffset();
    for (const DrawnControl *control : drawn_)
        control->paint(dc, offset);
    EndPaint(window_, &ps);
}

// The focus goes back to the button that had it; the first time, to the
// first button in the focus order.
void FormWindow::activated() {
    if (activeButton_ && IsWindow(activeButton_) && GetParent(activeButton_) == window_) {
        SetFocus(activeButton_);
        return;
    }
    if (TButton *first = form_.FindNextControl(nullptr, true)) {
        activeButton_ = nullptr;
        first->SetFocus();
    }
}

// A bar for each direction in which some control reaches past the client
// area, spanning to the farthest edge; the other bar's room counts when
// deciding, since showing one narrows the client area for the other.
void FormWindow::updateScrollBars() {
    if (!loaded_ || updatingScrollBars_) return;
    updatingScrollBars_ = true;
    const int extentX = form_.Extent().width, extentY = form_.Extent().height;
    RECT client;
    GetClientRect(window_, &client);
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int fullWidth = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    const int fullHeight = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    bool horizontal = extentX > fullWidth, vertical = extentY > fullHeight;
    if (horizontal && !vertical) vertical = extentY > fullHeight - barHeight;
    if (vertical && !horizontal) horizontal = extentX > fullWidth - barWidth;
    const int pageWidth = fullWidth - (vertical ? barWidth : 0);
    const int pageHeight = fullHeight - (horizontal ? barHeight : 0);

    ShowScrollBar(window_, SB_HORZ, horizontal);
    ShowScrollBar(window_, SB_VERT, vertical);
    const int x = horizontal ? std::clamp(scrollX_, 0, std::max(0, extentX - pageWidth)) : 0;
    const int y = vertical ? std::clamp(scrollY_, 0, std::max(0, extentY - pageHeight)) : 0;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (horizontal) {
        info.nMax = extentX - 1;
        info.nPage = UINT(std::max(pageWidth, 0));
        info.nPos = x;
        SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    }
    if (vertical) {
        info.nMax = extentY - 1;
        info.nPage = UINT(std::max(pageHeight, 0));
        info.nPos = y;
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
    }
    updatingScrollBars_ = false;
    scrollTo(x, y);
}

void FormWindow::scrollTo(int x, int y) {
    if (x == scrollX_ && y == scrollY_) return;
    const int dx = scrollX_ - x, dy = scrollY_ - y;
    scrollX_ = x;
    scrollY_ = y;
    ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void FormWindow::scrolled(int bar, WPARAM request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (LOWORD(request)) {
    case SB_LINEUP:
        position -= scrollLine;
        break;
    case SB_LINEDOWN:
        position += scrollLine;
        break;
    case SB_PAGEUP:
        position -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += int(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - int(info.nPage) + 1));
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    if (bar == SB_HORZ)
        scrollTo(position, scrollY_);
    else
        scrollTo(scrollX_, position);
}

} // namespace win32
