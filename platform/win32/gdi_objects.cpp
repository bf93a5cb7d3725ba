/*
 * Maps the framework's colours and fonts to GDI: a desktop colour is looked up by its index, any
 * other keeps its low three bytes, and an HFONT is made on the first request for a face, height
 * and boldness and then served from a map. Text is measured with the font selected in and the
 * previous object put back.
 */
#include "win32/gdi_objects.h"

#include "win32/wide_text.h"

#include <map>
#include <tuple>

namespace win32 {

COLORREF toColorRef(TColor color) {
    if (isDesktopColor(color)) return GetSysColor(desktopColorIndex(color));
    return COLORREF(color & 0x00FFFFFF);
}

HFONT fontHandle(const TFont &font) {
    // Fonts are few (the form's and the labels' three sizes) and every
    // control keeps using its own, so they are made once and never freed.
    static std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
    const auto key = std::make_tuple(font.name, font.height, font.bold);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    LOGFONTW description{};
    description.lfHeight = font.height;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring face = toWide(font.name);
    // A face longer than LF_FACESIZE - 1 characters is cut off and still terminated.
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT handle = CreateFontIndirectW(&description);
    fonts.emplace(key, handle);
    return handle;
}

SIZE textExtent(HDC dc, HFONT font, const wchar_t *text, int length) {
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text, length, &size);
    SelectObject(dc, old);
    return size;
}

} // namespace win32
