// The GDI side of the framework's stored colours and fonts: a colour as a
// COLORREF (a desktop colour by its index), a font as an HFONT made once per
// face, height and style and kept for the program's life, and a screen
// device context to measure text on.
#pragma once

#include "forms/colors.h"
#include "forms/font.h"

#include <windows.h>

namespace win32 {

COLORREF toColorRef(TColor color);
HFONT fontHandle(const TFont &font);

// A device context of the screen for measuring, released when it goes.
class ScreenContext {
public:
    ScreenContext() : dc_(GetDC(nullptr)) {}
    ~ScreenContext() { ReleaseDC(nullptr, dc_); }
    ScreenContext(const ScreenContext &) = delete;
    ScreenContext &operator=(const ScreenContext &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// The extent of a text in a font, as GetTextExtentPoint32 measures it.
SIZE textExtent(HDC dc, HFONT font, const wchar_t *text, int length);

} // namespace win32
