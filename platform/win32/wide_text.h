// UTF-8, as the framework keeps its texts, to and from the UTF-16 of the
// Win32 API.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view text);

} // namespace win32
