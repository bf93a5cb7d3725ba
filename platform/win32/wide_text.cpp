/*
 * Converts between UTF-8 and UTF-16 in two calls each: the first asks for the length needed, and
 * the second fills a string of exactly that size.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace win32 {

std::wstring toWide(std::string_view text) {
    // Empty input returns early, since a zero length makes the conversion call fail.
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string fromWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

} // namespace win32
