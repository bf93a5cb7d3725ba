// The system libraries that answer a screen reader (oleacc's standard
// objects and marshalling, oleaut32's strings), loaded the first time a
// client asks for an object rather than when the program starts: most
// starts have no such client, and loading them (and the COM libraries they
// bring) took a good part of the start under Wine.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace win32 {

struct AccessibilityLibrary {
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject;
    decltype(&LresultFromObject) lresultFromObject;
    decltype(&SysAllocStringLen) sysAllocStringLen;
};

// The libraries' entries, loaded from the system folder on the first call;
// null when a library or an entry is not there, then and on every later
// call.
const AccessibilityLibrary *accessibilityLibrary();

} // namespace win32
