/* The yardstick for the Windows register's start-up: a plain Win32 window
 * with the register's 58 controls at their design places, written straight
 * against the API with no framework. Nine bevels and 24 labels are drawn on
 * the window's surface, as the register draws them, with the texts the
 * register shows once its creation event has run; the 25 push buttons are
 * BUTTON child windows in the form's font. It does nothing when clicked
 * except end on Exit. */
#include <windows.h>

/* Colors as COLORREF values. NAVY is both the class background brush and every label's opaque
   fill, so the labels' boxes blend into the window. */
#define NAVY RGB(0, 0, 128)
#define WHITE RGB(255, 255, 255)
#define YELLOW RGB(255, 255, 0)
#define RED RGB(255, 0, 0)

/* One painted label: its top-left corner in client coordinates, its text, its text color, and its
   character height in pixels, which wWinMain passes negated to CreateFontW. */
struct label_place {
    int left, top;
    const wchar_t *text;
    COLORREF color;
    int pixel_height;
};

/* Each label's index also picks the font at the same index of label_fonts, so both are walked in
   this order. */
static const struct label_place labels[] = {
    {80, 128, L"0", WHITE, 17},
    {80, 176, L"0", WHITE, 17},
    {80, 232, L"0", WHITE, 17},
    {80, 288, L"0", WHITE, 17},
    {80, 344, L"0", WHITE, 17},
    {168, 128, L"Chunder Burger", WHITE, 17},
    {168, 176, L"French Flies", WHITE, 17},
    {168, 232, L"Fillet Of Tripe", WHITE, 17},
    {168, 288, L"Tuna Thickshake", WHITE, 17},
    {168, 344, L"Cockroach Cluster", WHITE, 17},
    {416, 128, L"$0.00", YELLOW, 17},
    {416, 176, L"$0.00", YELLOW, 17},
    {416, 232, L"$0.00", YELLOW, 17},
    {416, 288, L"$0.00", YELLOW, 17},
    {416, 344, L"$0.00", YELLOW, 17},
    {128, 24, L"Welcome to Gristlewicks", YELLOW, 25},
    {136, 72, L"Things that make you go erk....", YELLOW, 20},
    {280, 400, L"Order Total", WHITE, 17},
    {232, 448, L"Amount tendered", WHITE, 17},
    {312, 504, L"Change", WHITE, 17},
    {416, 504, L"", WHITE, 17},
    {424, 448, L"", YELLOW, 17},
    {416, 392, L"$0.00", RED, 17},
    {416, 448, L"$", YELLOW, 17},
};

/* One push button: its top-left corner and width in client coordinates. create_controls makes
   every button 25 pixels high. */
struct button_place {
    int left, top, width;
    const wchar_t *text;
};

/* A button's control ID is 100 plus its index here, so moving an entry changes its ID. Exit must
   stay at index 21 to match EXIT_ID. */
static const struct button_place buttons[] = {
    {40, 128, 25, L"+"},      {40, 176, 25, L"+"},     {40, 232, 25, L"+"},          {40, 288, 25, L"+"},
    {40, 344, 25, L"+"},      {104, 128, 25, L"-"},    {104, 176, 25, L"-"},         {104, 232, 25, L"-"},
    {104, 288, 25, L"-"},     {104, 344, 25, L"-"},    {104, 400, 25, L"&9"},        {72, 400, 25, L"&8"},
    {40, 400, 25, L"&7"},     {104, 432, 25, L"&6"},   {72, 432, 25, L"&5"},         {40, 432, 25, L"&4"},
    {104, 464, 25, L"&3"},    {72, 464, 25, L"&2"},    {40, 464, 25, L"&1"},         {104, 496, 25, L"&0"},
    {72, 496, 25, L"&."},     {136, 496, 75, L"Exit"}, {136, 464, 75, L"New Order"}, {136, 432, 75, L"Clear"},
    {136, 400, 75, L"Serve"},
};

/* Sunken frames as left, top, right, bottom, written as origin plus size. Right and bottom lie one
   past the last pixel, which is why draw_bevel subtracts 1. */
static const RECT bevels[] = {
    {32, 392, 32 + 185, 392 + 137},  {32, 120, 32 + 489, 120 + 41},   {32, 168, 32 + 489, 168 + 41},
    {32, 224, 32 + 489, 224 + 41},   {32, 280, 32 + 489, 280 + 41},   {32, 336, 32 + 489, 336 + 41},
    {392, 384, 392 + 129, 384 + 41}, {392, 440, 392 + 129, 440 + 41}, {392, 496, 392 + 129, 496 + 41},
};

#define COUNT(array) ((int)(sizeof(array) / sizeof((array)[0])))
/* Control ID of the Exit button: 100 plus its index in buttons, which is 21. */
#define EXIT_ID (100 + 21)

/* One font per label, created in wWinMain before the window, so they exist by the first WM_PAINT. */
static HFONT label_fonts[COUNT(labels)];
/* The buttons' font. It must exist before CreateWindowExW, because WM_CREATE hands it to each
   button. */
static HFONT form_font;

/* Draws a one-pixel sunken frame in the system's button colors: shadow on the left and top,
   highlight on the right and bottom. For {32, 392, 217, 529} the pen runs from (32,528) up to
   (32,392), across to (216,392), down to (216,528) and back to (32,528). */
static void draw_bevel(HDC dc, const RECT *r) {
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ old = SelectObject(dc, shadow);
    MoveToEx(dc, r->left, r->bottom - 1, NULL);
    LineTo(dc, r->left, r->top);
    LineTo(dc, r->right - 1, r->top);
    SelectObject(dc, highlight);
    LineTo(dc, r->right - 1, r->bottom - 1);
    LineTo(dc, r->left, r->bottom - 1);
    /* The previous pen goes back into the DC before both pens are deleted, because a pen still
       selected into a DC is not freed. */
    SelectObject(dc, old);
    DeleteObject(shadow);
    DeleteObject(highlight);
}

static void draw_label(HDC dc, int index) {
    const struct label_place *l = &labels[index];
    int length = lstrlenW(l->text);
    SIZE size;
    HGDIOBJ old = SelectObject(dc, label_fonts[index]);
    /* An empty text is as large as one space. */
    GetTextExtentPoint32W(dc, length ? l->text : L" ", length ? length : 1, &size);
    /* The opaque box covers exactly the measured text extent, so ETO_OPAQUE fills only that box
       with NAVY behind the glyphs. */
    RECT r = {l->left, l->top, l->left + size.cx, l->top + size.cy};
    SetBkColor(dc, NAVY);
    SetTextColor(dc, l->color);
    ExtTextOutW(dc, l->left, l->top, ETO_OPAQUE, &r, l->text, (UINT)length, NULL);
    /* Restoring the old font keeps the label fonts from staying selected in the paint DC. */
    SelectObject(dc, old);
}

/* Bevels are drawn before labels, so a label's opaque box covers any bevel line beneath it. */
static void paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    for (int i = 0; i < COUNT(bevels); ++i)
        draw_bevel(dc, &bevels[i]);
    for (int i = 0; i < COUNT(labels); ++i)
        draw_label(dc, i);
    /* EndPaint validates the update region. Without it, WM_PAINT would keep arriving. */
    EndPaint(window, &ps);
}

static void create_controls(HWND window) {
    HINSTANCE instance = GetModuleHandleW(NULL);
    for (int i = 0; i < COUNT(buttons); ++i) {
        const struct button_place *b = &buttons[i];
        HWND button =
            CreateWindowExW(0, L"BUTTON", b->text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            b->left, b->top, b->width, 25, window, (HMENU)(INT_PTR)(100 + i), instance, NULL);
        /* FALSE skips a redraw, which is not needed: during WM_CREATE the window is not yet shown. */
        SendMessageW(button, WM_SETFONT, (WPARAM)form_font, FALSE);
    }
}

static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    /* Arrives inside the CreateWindowExW call in wWinMain, before ShowWindow. */
    case WM_CREATE:
        create_controls(window);
        return 0;
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_COMMAND:
        /* Only a click notification carrying Exit's ID destroys the window. Commands from the
           other buttons are ignored. */
        if (LOWORD(wparam) == EXIT_ID && HIWORD(wparam) == BN_CLICKED) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        /* WM_QUIT makes GetMessageW return 0, which ends the loop in wWinMain. */
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR command_line, int show) {
    (void)previous;
    (void)command_line;
    /* A negative height asks for a 13-pixel character height rather than a cell height. The label
       fonts below use the same convention. */
    form_font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    for (int i = 0; i < COUNT(labels); ++i)
        label_fonts[i] =
            CreateFontW(-labels[i].pixel_height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");

    /* The designated initializer zeroes every other field, such as the style and the icons. */
    WNDCLASSEXW window_class = {.cbSize = sizeof window_class};
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    /* BeginPaint erases the client area with this brush before each paint's drawing. */
    window_class.hbrBackground = CreateSolidBrush(NAVY);
    window_class.lpszClassName = L"PlainCashRegister";
    RegisterClassExW(&window_class);

    HWND window = CreateWindowExW(0, window_class.lpszClassName, L"Gristlewicks Cash Register",
                                  WS_OVERLAPPEDWINDOW, 192, 120, 583, 604, NULL, NULL, instance, NULL);
    if (!window) return 1;
    ShowWindow(window, show);
    /* Sends the first WM_PAINT directly, so the surface is drawn before the loop starts. */
    UpdateWindow(window);

    MSG message;
    /* GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop. */
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        /* Handles Tab movement among the WS_TABSTOP buttons and the & mnemonics. A message it
           consumes must not be translated or dispatched again. */
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
