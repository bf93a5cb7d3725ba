/* The Windows program's resources, linked into a program of their own and
 * read back the way Windows reads them: the form description by name, the
 * icon at 32 by 32 in 16 colours, the version and the manifest. Prints one
 * line per fault and ends with 1 when there is any. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "cashreg_version.h"

static int faults;

static void fault(const char *what) {
    printf("FAIL: %s\n", what);
    ++faults;
}

/* The resource's bytes, or NULL. */
static const char *resource(const wchar_t *name, const wchar_t *type, DWORD *size) {
    HRSRC found = FindResourceW(NULL, name, type);
    if (!found) return NULL;
    *size = SizeofResource(NULL, found);
    return (const char *)LockResource(LoadResource(NULL, found));
}

static int contains(const char *bytes, DWORD size, const char *text) {
    size_t length = strlen(text);
    for (DWORD i = 0; i + length <= size; ++i)
        if (memcmp(bytes + i, text, length) == 0) return 1;
    return 0;
}

static void form_description(void) {
    DWORD size = 0;
    const char *text = resource(L"TCASHREG", MAKEINTRESOURCEW(10) /* RT_RCDATA */, &size);
    const char *start = "object Cashreg: TCashreg";
    if (!text)
        fault("no RCDATA resource TCASHREG");
    else if (size < strlen(start) || memcmp(text, start, strlen(start)) != 0)
        fault("TCASHREG is not the register's form description");
    else if (!contains(text, size, "OnClick = changeClick"))
        fault("TCASHREG is cut short");
}

static void icon(void) {
    HICON icon = LoadImageW(GetModuleHandleW(NULL), L"MAINICON", IMAGE_ICON, 32, 32, 0);
    if (!icon) {
        fault("no icon MAINICON at 32 by 32");
        return;
    }
    ICONINFO info;
    BITMAP colour;
    if (!GetIconInfo(icon, &info) || !info.hbmColor || !GetObjectW(info.hbmColor, sizeof colour, &colour)) {
        fault("MAINICON has no colour image");
        return;
    }
    if (colour.bmWidth != 32 || colour.bmHeight != 32) fault("MAINICON is not 32 by 32");
    /* The icon directory says what the file holds: one image, 4 bits a
     * pixel. */
    DWORD size = 0;
    const char *directory = resource(L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, &size);
    if (!directory || size < 6 + 14)
        fault("MAINICON has no icon directory");
    else {
        WORD count, bits;
        memcpy(&count, directory + 4, 2);
        memcpy(&bits, directory + 6 + 6, 2);
        if (count != 1) fault("MAINICON holds more than one image");
        if (bits != 4) fault("MAINICON is not an image in 16 colours");
    }
}

static void version(void) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(NULL, path, MAX_PATH);
    DWORD unused;
    DWORD size = GetFileVersionInfoSizeW(path, &unused);
    static char data[8192];
    if (!size || size > sizeof data || !GetFileVersionInfoW(path, 0, size, data)) {
        fault("no version resource");
        return;
    }
    wchar_t *text = NULL;
    UINT length = 0;
    if (!VerQueryValueW(data, L"\\StringFileInfo\\040904B0\\ProductVersion", (void **)&text, &length)) {
        fault("the version resource has no product version");
        return;
    }
    wchar_t want[32];
    swprintf(want, 32, L"%hs", CASHREG_VERSION_TEXT);
    if (wcscmp(text, want) != 0) fault("the product version is not the project's");
    VS_FIXEDFILEINFO *fixed = NULL;
    if (!VerQueryValueW(data, L"\\", (void **)&fixed, &length) ||
        fixed->dwFileVersionMS != MAKELONG(CASHREG_VERSION_MINOR, CASHREG_VERSION_MAJOR))
        fault("the file version is not the project's");
}

static void manifest(void) {
    DWORD size = 0;
    const char *text = resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */, &size);
    if (!text) {
        fault("no manifest");
        return;
    }
    if (!contains(text, size, "Microsoft.Windows.Common-Controls") ||
        !contains(text, size, "version=\"6.0.0.0\""))
        fault("the manifest does not ask for common controls 6");
    if (!contains(text, size, "<dpiAware") || !contains(text, size, ">true</dpiAware>"))
        fault("the manifest does not declare the program aware of the system's pixels per inch");
}

int main(void) {
    form_description();
    icon();
    version();
    manifest();
    if (!faults) printf("resources: all present\n");
    return faults ? 1 : 0;
}
