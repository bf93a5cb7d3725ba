#include "forms/application_title.h"

namespace {

// Windows separates a path's folders with "\" as well as "/".
#ifdef _WIN32
constexpr const char *folderSeparators = "/\\";
#else
constexpr const char *folderSeparators = "/";
#endif

} // namespace

std::string titleFromProgramPath(std::string_view path, const LowerCase &lower) {
    std::string_view name = path.substr(path.find_last_of(folderSeparators) + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    // The first character, whole: its lead byte and continuation bytes.
    std::size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80)
        ++first;
    return std::string(name.substr(0, first)) + lower(name.substr(first));
}
