/* The Windows program's resources, linked into a program of their own and
 * read back the way Windows reads them: the form description by name, the
 * icon in each size Windows shows, the version and the manifest. Prints one
 * line per fault and ends with 1 when there is any. */
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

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

/* The entry of an icon directory (RT_GROUP_ICON), as it is stored. */
#pragma pack(push, 2)
struct group_entry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

static const int icon_sizes[] = {16, 24, 32, 48, 256};

static BOOL CALLBACK first_name(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    (void)module;
    (void)type;
    *(LPWSTR *)found = IS_INTRESOURCE(name) ? name : _wcsdup(name);
    return FALSE;
}

/* The icon of a program (its first icon directory; MAINICON in this one):
 * one image for each size Windows shows, each in 32-bit colour with its
 * transparency, the 256-pixel one a PNG file; and the system makes an icon
 * of each size from it. */
static void icon_of(HMODULE module, const char *what) {
    char message[256];
    LPWSTR name = L"MAINICON";
    if (module) {
        name = NULL;
        EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, first_name, (LONG_PTR)&name);
        if (!name) {
            snprintf(message, sizeof message, "%s has no icon", what);
            fault(message);
            return;
        }
    }
    HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(14));
    const char *directory = found ? (const char *)LockResource(LoadResource(module, found)) : NULL;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (!directory || size < 6) {
        snprintf(message, sizeof message, "%s has no icon directory", what);
        fault(message);
        return;
    }
    WORD count;
    memcpy(&count, directory + 4, 2);
    if (count != sizeof icon_sizes / sizeof icon_sizes[0] || size < 6 + count * sizeof(struct group_entry)) {
        snprintf(message, sizeof message, "%s's icon holds %u images, not 5", what, count);
        fault(message);
        return;
    }
    for (WORD i = 0; i < count; ++i) {
        struct group_entry entry;
        memcpy(&entry, directory + 6 + i * sizeof entry, sizeof entry);
        const int want = icon_sizes[i];
        const int width = entry.width ? entry.width : 256;
        if (width != want || (entry.height ? entry.height : 256) != want || entry.bits != 32) {
            snprintf(message, sizeof message, "%s's icon image %u is %dx%d in %u bits, not %dx%d in 32", what,
                     i, width, entry.height ? entry.height : 256, entry.bits, want, want);
            fault(message);
            continue;
        }
        HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        const unsigned char *bytes =
            image ? (const unsigned char *)LockResource(LoadResource(module, image)) : NULL;
        DWORD length = image ? SizeofResource(module, image) : 0;
        if (!bytes || length < 40) {
            snprintf(message, sizeof message, "%s's %d-pixel icon image is missing", what, want);
            fault(message);
            continue;
        }
        if (want == 256) {
            if (memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0) {
                snprintf(message, sizeof message, "%s's 256-pixel icon is not PNG-compressed", what);
                fault(message);
            }
        } else {
            /* The alpha channel is in use (all of it 0 would read as an
             * image without one), and the mask is set exactly where the
             * picture is transparent. */
            BITMAPINFOHEADER header;
            memcpy(&header, bytes, sizeof header);
            int shown = 0, mismatched = 0;
            const unsigned char *pixels = bytes + header.biSize;
            const unsigned char *mask = pixels + 4 * want * want;
            const int stride = (want + 31) / 32 * 4;
            for (int p = 0; p < want * want && header.biBitCount == 32 &&
                            length >= header.biSize + 4u * want * want + (DWORD)(stride * want);
                 ++p) {
                const int alpha = pixels[4 * p + 3];
                const int masked = (mask[(p / want) * stride + (p % want) / 8] >> (7 - p % want % 8)) & 1;
                shown += alpha != 0;
                mismatched += masked != (alpha == 0);
            }
            if (header.biBitCount != 32 || !shown || mismatched) {
                snprintf(message, sizeof message, "%s's %d-pixel icon is not 32-bit colour with transparency",
                         what, want);
                fault(message);
            }
        }
        HICON made = LoadImageW(module ? module : GetModuleHandleW(NULL), name, IMAGE_ICON, want, want, 0);
        ICONINFO info;
        BITMAP colour;
        if (!made || !GetIconInfo(made, &info) || !info.hbmColor ||
            !GetObjectW(info.hbmColor, sizeof colour, &colour) || colour.bmWidth != want ||
            colour.bmHeight != want) {
            snprintf(message, sizeof message, "no %d-pixel icon is made from %s's", want, what);
            fault(message);
        }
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
    wchar_t want[128];
    swprintf(want, 128, L"%hs", CASHREG_VERSION_TEXT);
    if (wcscmp(text, want) != 0) fault("the product version is not the project's");
    /* The copyright as the licence has it, and the licence named. */
    swprintf(want, 128, L"%hs", CASHREG_COPYRIGHT_TEXT);
    if (!VerQueryValueW(data, L"\\StringFileInfo\\040904B0\\LegalCopyright", (void **)&text, &length) ||
        wcscmp(text, want) != 0 || wcsncmp(text, L"Copyright (c) ", 14) != 0 || !wcsstr(text, L"MIT licence"))
        fault("the legal copyright is not the licence's");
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

/* Also the icons of the programs named (the register's own file, its
 * installer), read from their files. */
int main(int argc, char **argv) {
    form_description();
    icon_of(NULL, "the program");
    for (int i = 1; i < argc; ++i) {
        HMODULE module =
            LoadLibraryExA(argv[i], NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (!module) {
            char message[512];
            snprintf(message, sizeof message, "cannot read %s", argv[i]);
            fault(message);
            continue;
        }
        icon_of(module, argv[i]);
        FreeLibrary(module);
    }
    version();
    manifest();
    if (!faults) printf("resources: all present\n");
    return faults ? 1 : 0;
}
