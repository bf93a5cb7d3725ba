#include "win32/accessibility_library.h"

#include <optional>

namespace win32 {

namespace {

// Only from the system folder: never a file of the same name in the
// program's folder or the current one.
HMODULE systemLibrary(const wchar_t *name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Function> bool entry(HMODULE library, const char *name, Function &function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
    return function != nullptr;
}

std::optional<AccessibilityLibrary> load() {
    HMODULE oleacc = systemLibrary(L"oleacc.dll");
    HMODULE oleaut32 = systemLibrary(L"oleaut32.dll");
    AccessibilityLibrary library{};
    if (!oleacc || !oleaut32 ||
        !entry(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) ||
        !entry(oleacc, "LresultFromObject", library.lresultFromObject) ||
        !entry(oleaut32, "SysAllocStringLen", library.sysAllocStringLen))
        return std::nullopt;
    // Kept loaded for the rest of the program: objects handed out live on
    // in the clients that hold them.
    return library;
}

} // namespace

const AccessibilityLibrary *accessibilityLibrary() {
    static const std::optional<AccessibilityLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace win32
