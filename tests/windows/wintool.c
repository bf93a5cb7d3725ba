/* The Windows tests' own look into a running program, from another process,
 * by the means any Windows client has: window text, window rectangles,
 * BM_CLICK, WM_CLOSE and the focus of the program's thread. Every wait is
 * bounded; a command that finds nothing says so on standard error and ends
 * with exit code 1 (2 for a wrong command line).
 *
 *   wintool wait-window TITLE TIMEOUT_MS   waits for a visible top-level window
 *   wintool wait-gone TITLE TIMEOUT_MS     waits until no such window is left
 *   wintool texts TITLE                    the window and its child windows, a line each
 *   wintool click TITLE TEXT               posts BM_CLICK to the child whose text is TEXT
 *   wintool close TITLE                    posts WM_CLOSE to the window
 *   wintool accessible TITLE               the window's client area as MSAA gives it, a line a child
 *   wintool dpi                            the screen's logical pixels per inch
 *   wintool zero-height FACE HEIGHT        the height of "0" in a font, as GetTextExtentPoint32 measures it
 *   wintool start-time ROUNDS EXE_A EXE_B  start-up of two programs, alternated: until each
 *                                          waits for input and until its first paint shows
 *   wintool run-shown SHOW EXE             starts EXE with the show state SHOW in its
 *                                          STARTUPINFO, waits for it and ends with its exit code
 *   wintool close-others TITLE             posts WM_CLOSE to every other top-level window of
 *                                          the window's process, hidden ones included
 *   wintool syscommand-close TITLE         posts WM_SYSCOMMAND SC_CLOSE to the window
 *   wintool end-session TITLE              sends the window WM_QUERYENDSESSION, prints the
 *                                          answer, then sends WM_ENDSESSION
 *   wintool settings-changed TITLE         sends the window WM_SETTINGCHANGE for "intl" alone
 *   wintool set-locale-info NAME VALUE     sets one of the user's regional settings (sCurrency,
 *                                          iCurrency, iNegCurr, sThousand, sDecimal)
 *   wintool type-chars TITLE CHAR COUNT    posts COUNT WM_CHAR messages of CHAR to the focus of
 *                                          the window's thread, as typing would
 *   wintool shortcut PATH                  a shortcut's target and icon, a line each
 *   wintool text-fit TITLE                 each static child's width and height against what
 *                                          its text needs in the desktop's message font
 *
 * TITLE is a window title, or "class:NAME" for a window class. */
#include <windows.h>

#include <oleacc.h>
#include <shlobj.h>

#include <fcntl.h>
#include <io.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

/* Everything printed goes out as UTF-8, whatever the code page: money
 * texts carry currency signs such as the euro's. */
static void out(const wchar_t *format, ...) {
    wchar_t wide[2048];
    char bytes[8192];
    va_list arguments;
    va_start(arguments, format);
    vswprintf(wide, 2048, format, arguments);
    va_end(arguments);
    int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, bytes, sizeof bytes, NULL, NULL);
    if (length > 1) fwrite(bytes, 1, (size_t)length - 1, stdout);
}

static HWND find_top_level(const wchar_t *title, BOOL visible_only) {
    const wchar_t *class_prefix = L"class:";
    HWND found = NULL;
    if (wcsncmp(title, class_prefix, wcslen(class_prefix)) == 0)
        found = FindWindowW(title + wcslen(class_prefix), NULL);
    else
        found = FindWindowW(NULL, title);
    if (found && visible_only && !IsWindowVisible(found)) return NULL;
    return found;
}

static int usage(void) {
    fwprintf(stderr, L"usage: wintool "
                     L"wait-window|wait-gone|texts|click|close|accessible|dpi|zero-height|start-time|"
                     L"run-shown|close-others|syscommand-close|end-session|settings-changed|"
                     L"set-locale-info|text-fit|type-chars|shortcut ...\n");
    return 2;
}

static HWND require_window(const wchar_t *title) {
    HWND window = find_top_level(title, FALSE);
    if (!window) fwprintf(stderr, L"no window \"%ls\"\n", title);
    return window;
}

static int wait_window(const wchar_t *title, DWORD timeout_ms, BOOL want_present) {
    ULONGLONG end = GetTickCount64() + timeout_ms;
    for (;;) {
        HWND window = find_top_level(title, TRUE);
        if ((window != NULL) == want_present) {
            if (window) out(L"%p\n", (void *)window);
            return 0;
        }
        if (GetTickCount64() >= end) break;
        Sleep(50);
    }
    fwprintf(stderr,
             want_present ? L"no window \"%ls\" within %lu ms\n"
                          : L"window \"%ls\" still there after %lu ms\n",
             title, (unsigned long)timeout_ms);
    return 1;
}

static const wchar_t *show_state(HWND window) {
    if (!IsWindowVisible(window)) return L"hidden";
    if (IsIconic(window)) return L"minimized";
    if (IsZoomed(window)) return L"maximized";
    return L"normal";
}

/* Text, with line breaks and tabs shown as escapes, so that one control is
 * always one line. */
static void print_escaped(const wchar_t *text) {
    for (; *text; ++text) {
        if (*text == L'\n')
            out(L"\\n");
        else if (*text == L'\r')
            out(L"\\r");
        else if (*text == L'\t')
            out(L"\\t");
        else if (*text == L'\\')
            out(L"\\\\");
        else
            out(L"%lc", *text);
    }
}

/* WM_GETTEXT through SendMessageTimeout: a program stuck in a handler is
 * reported, not waited on for ever. */
static void window_text(HWND window, wchar_t *text, int size) {
    DWORD_PTR copied = 0;
    text[0] = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, (WPARAM)size, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &copied))
        text[0] = 0;
    text[size - 1] = 0;
}

struct child_walk {
    HWND parent;
    HWND focus;
    const wchar_t *wanted;
    HWND found;
};

static BOOL CALLBACK print_child(HWND child, LPARAM data) {
    struct child_walk *walk = (struct child_walk *)data;
    /* A box's text can be long: an error box's is up to some thousands. */
    static wchar_t text[16384];
    wchar_t class_name[64];
    RECT r;
    GetClassNameW(child, class_name, 64);
    window_text(child, text, 16384);
    GetWindowRect(child, &r);
    MapWindowPoints(NULL, walk->parent, (POINT *)&r, 2);
    LONG style = GetWindowLongW(child, GWL_STYLE);
    out(L"child id=%d class=%ls rect=%ld,%ld,%ld,%ld visible=%d default=%d focus=%d text=",
        GetDlgCtrlID(child), class_name, r.left, r.top, r.right - r.left, r.bottom - r.top,
        (style & WS_VISIBLE) != 0, (style & 0x0f) == BS_DEFPUSHBUTTON, child == walk->focus);
    print_escaped(text);
    out(L"\n");
    return TRUE;
}

static HWND focus_of(HWND window) {
    GUITHREADINFO info = {.cbSize = sizeof info};
    DWORD thread = GetWindowThreadProcessId(window, NULL);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : NULL;
}

static int texts(const wchar_t *title) {
    HWND window = find_top_level(title, FALSE);
    if (!window) {
        fwprintf(stderr, L"no window \"%ls\"\n", title);
        return 1;
    }
    wchar_t text[512];
    RECT outer, client;
    window_text(window, text, 512);
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    LONG style = GetWindowLongW(window, GWL_STYLE);
    out(L"window rect=%ld,%ld,%ld,%ld client=%ld,%ld show=%ls enabled=%d hscroll=%d vscroll=%d "
        L"foreground=%d title=",
        outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, client.right,
        client.bottom, show_state(window), IsWindowEnabled(window) != 0, (style & WS_HSCROLL) != 0,
        (style & WS_VSCROLL) != 0, GetForegroundWindow() == window);
    print_escaped(text);
    out(L"\n");
    struct child_walk walk = {window, focus_of(window), NULL, NULL};
    EnumChildWindows(window, print_child, (LPARAM)&walk);
    return 0;
}

static BOOL CALLBACK find_child_by_text(HWND child, LPARAM data) {
    struct child_walk *walk = (struct child_walk *)data;
    wchar_t text[512];
    window_text(child, text, 512);
    if (wcscmp(text, walk->wanted) == 0) {
        walk->found = child;
        return FALSE;
    }
    return TRUE;
}

static int click(const wchar_t *title, const wchar_t *wanted) {
    HWND window = find_top_level(title, FALSE);
    if (!window) {
        fwprintf(stderr, L"no window \"%ls\"\n", title);
        return 1;
    }
    struct child_walk walk = {window, NULL, wanted, NULL};
    EnumChildWindows(window, find_child_by_text, (LPARAM)&walk);
    if (!walk.found) {
        fwprintf(stderr, L"no child \"%ls\" in \"%ls\"\n", wanted, title);
        return 1;
    }
    /* Posted, not sent: a click that opens a modal box would otherwise hold
     * this process until the box is closed. */
    PostMessageW(walk.found, BM_CLICK, 0, 0);
    return 0;
}

static int close_window(const wchar_t *title) {
    HWND window = find_top_level(title, FALSE);
    if (!window) {
        fwprintf(stderr, L"no window \"%ls\"\n", title);
        return 1;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}

static void print_bstr(const wchar_t *field, BSTR text) {
    out(L" %ls=", field);
    print_escaped(text ? text : L"");
}

/* Every child of the window's client object, by child id: its role, state
 * and name, and its description where it has one. A child with an object
 * of its own (a child window) is asked through that object. */
static int accessible(const wchar_t *title) {
    HWND window = find_top_level(title, FALSE);
    if (!window) {
        fwprintf(stderr, L"no window \"%ls\"\n", title);
        return 1;
    }
    CoInitialize(NULL);
    IAccessible *client = NULL;
    HRESULT got = AccessibleObjectFromWindow(window, (DWORD)OBJID_CLIENT, &IID_IAccessible, (void **)&client);
    if (FAILED(got) || !client) {
        fwprintf(stderr, L"no accessible object for \"%ls\" (error %08lx)\n", title, (unsigned long)got);
        return 1;
    }
    long count = 0;
    client->lpVtbl->get_accChildCount(client, &count);
    out(L"children %ld\n", count);
    for (long id = 1; id <= count; ++id) {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = id;
        IAccessible *object = client;
        VARIANT self = child;
        IDispatch *dispatch = NULL;
        if (client->lpVtbl->get_accChild(client, child, &dispatch) == S_OK && dispatch) {
            IAccessible *own = NULL;
            if (SUCCEEDED(dispatch->lpVtbl->QueryInterface(dispatch, &IID_IAccessible, (void **)&own)) &&
                own) {
                object = own;
                self.lVal = CHILDID_SELF;
            }
            dispatch->lpVtbl->Release(dispatch);
        }
        VARIANT role, state;
        VariantInit(&role);
        VariantInit(&state);
        BSTR name = NULL, description = NULL;
        object->lpVtbl->get_accRole(object, self, &role);
        object->lpVtbl->get_accState(object, self, &state);
        object->lpVtbl->get_accName(object, self, &name);
        object->lpVtbl->get_accDescription(object, self, &description);
        out(L"item id=%ld role=%ld state=%ld", id, role.vt == VT_I4 ? role.lVal : -1L,
            state.vt == VT_I4 ? state.lVal : -1L);
        print_bstr(L"description", description);
        print_bstr(L"name", name);
        out(L"\n");
        SysFreeString(name);
        SysFreeString(description);
        if (object != client) object->lpVtbl->Release(object);
    }
    client->lpVtbl->Release(client);
    CoUninitialize();
    return 0;
}

static int zero_height(const wchar_t *face, int height) {
    HDC screen = GetDC(NULL);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(screen, L"0", 1, &size);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(NULL, screen);
    out(L"%ld\n", size.cy);
    return 0;
}

static int dpi(void) {
    HDC screen = GetDC(NULL);
    out(L"%d\n", GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(NULL, screen);
    return 0;
}

struct process_window {
    DWORD process;
    HWND found;
};

static BOOL CALLBACK find_process_window(HWND window, LPARAM data) {
    struct process_window *walk = (struct process_window *)data;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == walk->process && IsWindowVisible(window)) {
        walk->found = window;
        return FALSE;
    }
    return TRUE;
}

/* Whether the window's client area shows the form's navy on the screen, a
 * few pixels in from its top-left corner: the first paint has reached the
 * display. */
static BOOL painted_navy(HWND window) {
    POINT corner = {6, 6};
    if (!ClientToScreen(window, &corner)) return FALSE;
    HDC screen = GetDC(NULL);
    const COLORREF seen = GetPixel(screen, corner.x, corner.y);
    ReleaseDC(NULL, screen);
    return seen == RGB(0, 0, 128);
}

struct start_times {
    double idle;  /* until it first waits for input (WaitForInputIdle) */
    double paint; /* until its window's first paint shows on the screen */
};

static double since(LARGE_INTEGER before, LARGE_INTEGER frequency) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)(now.QuadPart - before.QuadPart) * 1e6 / (double)frequency.QuadPart;
}

/* One start of a program, in microseconds from CreateProcess: until it
 * first waits for input with its window shown, and until the first paint
 * of its window is on the screen (polled, from another thread of this
 * process, every half millisecond). Then it is asked to close and waited
 * for. Times are -1 when it did not get there in 60 s. */
struct paint_watch {
    DWORD process;
    LARGE_INTEGER before, frequency;
    double paint;
};

static DWORD WINAPI watch_paint(void *data) {
    struct paint_watch *watch = (struct paint_watch *)data;
    watch->paint = -1;
    for (;;) {
        const double elapsed = since(watch->before, watch->frequency);
        if (elapsed > 60e6) return 0;
        struct process_window walk = {watch->process, NULL};
        EnumWindows(find_process_window, (LPARAM)&walk);
        if (walk.found && painted_navy(walk.found)) {
            watch->paint = since(watch->before, watch->frequency);
            return 0;
        }
        Sleep(0);
    }
}

static struct start_times timed_start(const wchar_t *program) {
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process;
    struct paint_watch watch;
    struct start_times times = {-1, -1};
    wchar_t command[MAX_PATH + 3];
    swprintf(command, MAX_PATH + 3, L"\"%ls\"", program);
    QueryPerformanceFrequency(&watch.frequency);
    QueryPerformanceCounter(&watch.before);
    if (!CreateProcessW(program, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) return times;
    watch.process = process.dwProcessId;
    HANDLE watcher = CreateThread(NULL, 0, watch_paint, &watch, 0, NULL);
    if (WaitForInputIdle(process.hProcess, 60000) == 0) times.idle = since(watch.before, watch.frequency);
    WaitForSingleObject(watcher, 60000);
    CloseHandle(watcher);
    times.paint = watch.paint;
    /* Its top-level windows are asked to close; the rest is ended. */
    DWORD id = process.dwProcessId;
    for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == id && IsWindowVisible(w)) PostMessageW(w, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return times;
}

static int compare_doubles(const void *a, const void *b) {
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static double median(double *values, int count) {
    qsort(values, (size_t)count, sizeof *values, compare_doubles);
    return values[count / 2];
}

static int start_time(int rounds, const wchar_t *first, const wchar_t *second) {
    if (rounds < 1 || rounds > 1000) return usage();
    const wchar_t *programs[2] = {first, second};
    double *idle[2], *paint[2], *idle_ratio = calloc((size_t)rounds, sizeof(double)),
                                *paint_ratio = calloc((size_t)rounds, sizeof(double));
    for (int k = 0; k < 2; ++k) {
        idle[k] = calloc((size_t)rounds, sizeof(double));
        paint[k] = calloc((size_t)rounds, sizeof(double));
    }
    for (int round = 0; round < rounds; ++round) {
        /* Alternated, the first one first in every other round, so that a
         * warmed cache or a busy moment of the machine favours neither. */
        for (int k = 0; k < 2; ++k) {
            int which = (round + k) % 2;
            struct start_times t = timed_start(programs[which]);
            if (t.idle < 0 || t.paint < 0) {
                fwprintf(stderr, L"%ls did not start\n", programs[which]);
                return 1;
            }
            idle[which][round] = t.idle;
            paint[which][round] = t.paint;
        }
        idle_ratio[round] = idle[1][round] / idle[0][round];
        paint_ratio[round] = paint[1][round] / paint[0][round];
    }
    out(L"rounds %d\n", rounds);
    for (int k = 0; k < 2; ++k)
        out(L"%ls: median %.1f ms until waiting for input, %.1f ms until painted\n", programs[k],
            median(idle[k], rounds) / 1000, median(paint[k], rounds) / 1000);
    out(L"ratio (second/first) median: %.3f until waiting for input, %.3f until painted\n",
        median(idle_ratio, rounds), median(paint_ratio, rounds));
    return 0;
}

static int run_shown(int show, const wchar_t *program) {
    STARTUPINFOW startup = {.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = (WORD)show};
    PROCESS_INFORMATION process;
    wchar_t command[MAX_PATH + 3];
    swprintf(command, MAX_PATH + 3, L"\"%ls\"", program);
    if (!CreateProcessW(program, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fwprintf(stderr, L"could not start %ls (error %lu)\n", program, GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}

static int close_others(const wchar_t *title) {
    HWND window = require_window(title);
    if (!window) return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    int closed = 0;
    for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != process || w == window) continue;
        wchar_t class_name[64];
        GetClassNameW(w, class_name, 64);
        out(L"closing %ls\n", class_name);
        PostMessageW(w, WM_CLOSE, 0, 0);
        ++closed;
    }
    if (!closed) fwprintf(stderr, L"no other top-level window of \"%ls\"\n", title);
    return closed ? 0 : 1;
}

static int syscommand_close(const wchar_t *title) {
    HWND window = require_window(title);
    if (!window) return 1;
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

/* Sent, as the system sends them; the program may end while the second is
 * being answered, which is no failure. */
static int end_session(const wchar_t *title) {
    HWND window = require_window(title);
    if (!window) return 1;
    DWORD_PTR agreed = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                             &agreed)) {
        fwprintf(stderr, L"no answer to WM_QUERYENDSESSION\n");
        return 1;
    }
    out(L"query-end-session %d\n", agreed != 0);
    DWORD_PTR unused = 0;
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &unused);
    return 0;
}

static int settings_changed(const wchar_t *title) {
    HWND window = require_window(title);
    if (!window) return 1;
    DWORD_PTR unused = 0;
    if (!SendMessageTimeoutW(window, WM_SETTINGCHANGE, 0, (LPARAM)L"intl", SMTO_ABORTIFHUNG, 5000, &unused)) {
        fwprintf(stderr, L"\"%ls\" did not take WM_SETTINGCHANGE\n", title);
        return 1;
    }
    return 0;
}

static int set_locale_info(const wchar_t *name, const wchar_t *value) {
    static const struct {
        const wchar_t *name;
        LCTYPE type;
    } types[] = {{L"sCurrency", LOCALE_SCURRENCY},
                 {L"iCurrency", LOCALE_ICURRENCY},
                 {L"iNegCurr", LOCALE_INEGCURR},
                 {L"sThousand", LOCALE_STHOUSAND},
                 {L"sDecimal", LOCALE_SDECIMAL}};
    for (size_t i = 0; i < sizeof types / sizeof types[0]; ++i) {
        if (wcscmp(types[i].name, name) != 0) continue;
        if (SetLocaleInfoW(LOCALE_USER_DEFAULT, types[i].type, value)) return 0;
        fwprintf(stderr, L"SetLocaleInfo %ls failed (error %lu)\n", name, GetLastError());
        return 1;
    }
    return usage();
}

static int type_chars(const wchar_t *title, wchar_t typed, int count) {
    HWND window = require_window(title);
    if (!window) return 1;
    HWND focus = focus_of(window);
    if (!focus) focus = window;
    for (int i = 0; i < count; ++i)
        if (!PostMessageW(focus, WM_CHAR, typed, 1)) {
            fwprintf(stderr, L"could not post character %d (error %lu)\n", i, GetLastError());
            return 1;
        }
    return 0;
}

static int shortcut(const wchar_t *path) {
    CoInitialize(NULL);
    IShellLinkW *link = NULL;
    IPersistFile *file = NULL;
    int result = 1;
    if (FAILED(
            CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW, (void **)&link)))
        fwprintf(stderr, L"no shell link object\n");
    else if (FAILED(link->lpVtbl->QueryInterface(link, &IID_IPersistFile, (void **)&file)) ||
             FAILED(file->lpVtbl->Load(file, path, STGM_READ)))
        fwprintf(stderr, L"cannot read the shortcut %ls\n", path);
    else {
        wchar_t target[MAX_PATH] = L"", icon[MAX_PATH] = L"";
        int index = 0;
        link->lpVtbl->GetPath(link, target, MAX_PATH, NULL, SLGP_RAWPATH);
        link->lpVtbl->GetIconLocation(link, icon, MAX_PATH, &index);
        out(L"target=%ls\nicon=%ls,%d\n", target, icon, index);
        result = 0;
    }
    if (file) file->lpVtbl->Release(file);
    if (link) link->lpVtbl->Release(link);
    CoUninitialize();
    return result;
}

struct fit_walk {
    HWND parent;
    HFONT font;
    int statics;
};

/* The text drawn black on white as SS_LEFT draws it, in a width and height:
 * the rightmost column that has ink, or -1. */
static LONG ink_right(HFONT font, const wchar_t *text, LONG width, LONG height) {
    if (width <= 0 || height <= 0) return -1;
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap), old_font = SelectObject(dc, font);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, -1, &all, DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    LONG right = -1;
    for (LONG x = width - 1; x >= 0 && right < 0; --x)
        for (LONG y = 0; y < height; ++y)
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                right = x;
                break;
            }
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return right;
}

/* A static text's own width and height, against what its text needs in the
 * desktop's message font, which the boxes' texts are drawn in: its extent
 * on one line, and the height it takes laid out as SS_LEFT lays it out in
 * the static's own width. (Another process's font cannot be used here:
 * GDI objects belong to their process.) */
static BOOL CALLBACK print_fit(HWND child, LPARAM data) {
    struct fit_walk *walk = (struct fit_walk *)data;
    wchar_t class_name[64], text[1024];
    GetClassNameW(child, class_name, 64);
    if (_wcsicmp(class_name, L"Static") != 0) return TRUE;
    window_text(child, text, 1024);
    RECT r;
    GetClientRect(child, &r);
    HDC screen = GetDC(NULL);
    HGDIOBJ old = SelectObject(screen, walk->font);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(screen, text, lstrlenW(text), &size);
    RECT laid = {0, 0, r.right, 0};
    DrawTextW(screen, text, -1, &laid, DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(screen, old);
    ReleaseDC(NULL, screen);
    /* Drawn as the static draws it, in its own width and height, and with
     * all the room it could want: the rightmost column of ink in each. */
    const LONG drawn = ink_right(walk->font, text, r.right, r.bottom);
    const LONG whole = ink_right(walk->font, text, size.cx + 100, size.cy * 2);
    out(L"static width=%ld height=%ld needs=%ld,%ld laid-out-height=%ld ink=%ld whole-ink=%ld text=", r.right,
        r.bottom, size.cx, size.cy, laid.bottom, drawn, whole);
    print_escaped(text);
    out(L"\n");
    ++walk->statics;
    return TRUE;
}

static int text_fit(const wchar_t *title) {
    /* Measured as the register measures: aware of the display's pixels per
     * inch. */
    SetProcessDPIAware();
    HWND window = require_window(title);
    if (!window) return 1;
    NONCLIENTMETRICSW metrics = {.cbSize = sizeof metrics};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    struct fit_walk walk = {window, CreateFontIndirectW(&metrics.lfMessageFont), 0};
    EnumChildWindows(window, print_fit, (LPARAM)&walk);
    DeleteObject(walk.font);
    if (!walk.statics) fwprintf(stderr, L"no static text in \"%ls\"\n", title);
    return walk.statics ? 0 : 1;
}

int wmain(int argc, wchar_t **argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) return usage();
    const wchar_t *command = argv[1];
    if (wcscmp(command, L"wait-window") == 0 && argc == 4)
        return wait_window(argv[2], wcstoul(argv[3], NULL, 10), TRUE);
    if (wcscmp(command, L"wait-gone") == 0 && argc == 4)
        return wait_window(argv[2], wcstoul(argv[3], NULL, 10), FALSE);
    if (wcscmp(command, L"texts") == 0 && argc == 3) return texts(argv[2]);
    if (wcscmp(command, L"click") == 0 && argc == 4) return click(argv[2], argv[3]);
    if (wcscmp(command, L"close") == 0 && argc == 3) return close_window(argv[2]);
    if (wcscmp(command, L"accessible") == 0 && argc == 3) return accessible(argv[2]);
    if (wcscmp(command, L"dpi") == 0 && argc == 2) return dpi();
    if (wcscmp(command, L"zero-height") == 0 && argc == 4) return zero_height(argv[2], _wtoi(argv[3]));
    if (wcscmp(command, L"start-time") == 0 && argc == 5) return start_time(_wtoi(argv[2]), argv[3], argv[4]);
    if (wcscmp(command, L"run-shown") == 0 && argc == 4) return run_shown(_wtoi(argv[2]), argv[3]);
    if (wcscmp(command, L"close-others") == 0 && argc == 3) return close_others(argv[2]);
    if (wcscmp(command, L"syscommand-close") == 0 && argc == 3) return syscommand_close(argv[2]);
    if (wcscmp(command, L"end-session") == 0 && argc == 3) return end_session(argv[2]);
    if (wcscmp(command, L"settings-changed") == 0 && argc == 3) return settings_changed(argv[2]);
    if (wcscmp(command, L"set-locale-info") == 0 && argc == 4) return set_locale_info(argv[2], argv[3]);
    if (wcscmp(command, L"text-fit") == 0 && argc == 3) return text_fit(argv[2]);
    if (wcscmp(command, L"shortcut") == 0 && argc == 3) return shortcut(argv[2]);
    if (wcscmp(command, L"type-chars") == 0 && argc == 5)
        return type_chars(argv[2], argv[3][0], _wtoi(argv[4]));
    return usage();
}
