// The Windows resources (resources/windows/quorvex.rc) as Windows itself reads them: this program
// is linked with the compiled script, exactly as quorvex-config.exe is, and looks at its own
// manifest, icon and version block through the system's calls.
// QUORVEX_VERSION_MAJOR, QUORVEX_VERSION_MINOR and QUORVEX_VERSION come from the project's
// version in CMakeLists.txt (scripts/wine-check.sh passes them).

#include "check.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#ifndef QUORVEX_VERSION
#error "build with -DQUORVEX_VERSION_MAJOR=.. -DQUORVEX_VERSION_MINOR=.. -DQUORVEX_VERSION=\"..\""
#endif

namespace {

const std::wstring kProductName = L"Quorvex APRS Config";

// ---- manifest --------------------------------------------------------------------------------

BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list)
{
    reinterpret_cast<std::vector<std::wstring> *>(list)->push_back(
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(ULONG_PTR(name)) : std::wstring(name));
    return TRUE;
}

BOOL CALLBACK countLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD, LONG_PTR count)
{
    ++*reinterpret_cast<int *>(count);
    return TRUE;
}

// The start tags of an element, "<name ...>", as written.
std::vector<std::string> startTags(const std::string &xml, const std::string &element)
{
    std::vector<std::string> tags;
    const std::string open = "<" + element;
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
        if (next != ' ' && next != '\t' && next != '\r' && next != '\n' && next != '/' && next != '>')
            continue;
        const std::size_t end = xml.find('>', at);
        tags.push_back(xml.substr(at, end == std::string::npos ? std::string::npos : end - at + 1));
    }
    return tags;
}

std::string attribute(const std::string &tag, const std::string &name)
{
    for (std::size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
        const char before = tag[at - 1];
        if (before != ' ' && before != '\t' && before != '\r' && before != '\n')
            continue;
        const std::size_t quote = at + name.size() + 1;
        if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\''))
            return {};
        const std::size_t end = tag.find(tag[quote], quote + 1);
        return end == std::string::npos ? std::string() : tag.substr(quote + 1, end - quote - 1);
    }
    return {};
}

void manifest()
{
    std::vector<std::wstring> names;
    EnumResourceNamesW(nullptr, RT_MANIFEST, collectName, LONG_PTR(&names));
    std::string listed;
    for (const std::wstring &n : names)
        listed += (listed.empty() ? "" : ", ") + check::utf8(n);
    check::report(names.size() == 1 && names[0] == L"#1", "exactly one manifest, resource 1 of type 24",
                  "manifests: [" + listed + "]");

    int languages = 0;
    EnumResourceLanguagesW(nullptr, RT_MANIFEST, MAKEINTRESOURCEW(1), countLanguage, LONG_PTR(&languages));
    check::report(languages == 1, "the manifest exists in one language only", std::to_string(languages) + " languages");

    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        check::report(false, "the manifest loads", check::systemMessage(GetLastError()));
        return;
    }
    const std::string xml(static_cast<const char *>(bytes), SizeofResource(nullptr, found));

    bool controls6 = false;
    for (const std::string &tag : startTags(xml, "assemblyIdentity")) {
        if (attribute(tag, "name") == "Microsoft.Windows.Common-Controls")
            controls6 = attribute(tag, "version") == "6.0.0.0" && attribute(tag, "type") == "win32";
    }
    check::report(controls6, "the manifest asks for common controls version 6",
                  "no win32 Microsoft.Windows.Common-Controls 6.0.0.0 identity");

    const std::vector<std::string> levels = startTags(xml, "requestedExecutionLevel");
    check::report(levels.size() == 1 && attribute(levels[0], "level") == "asInvoker"
                      && attribute(levels[0], "uiAccess") == "false",
                  "the manifest asks for no elevation (asInvoker, no uiAccess)",
                  levels.empty() ? "no requestedExecutionLevel" : levels[0]);

    // What the system makes of it: the activation context built from resource 1, as the loader
    // builds it when the program starts.
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = GetModuleHandleW(nullptr);
    request.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE context = CreateActCtxW(&request);
    check::report(context != INVALID_HANDLE_VALUE, "the system accepts the manifest",
                  check::systemMessage(GetLastError()));
    if (context == INVALID_HANDLE_VALUE)
        return;

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    bool queried =
        QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &runLevel, sizeof runLevel, nullptr);
    check::report(queried && runLevel.RunLevel == ACTCTX_RUN_LEVEL_AS_INVOKER && runLevel.UiAccess == 0,
                  "the system runs the program with the invoking user's rights",
                  queried ? "run level " + std::to_string(int(runLevel.RunLevel)) + ", uiAccess "
                                + std::to_string(runLevel.UiAccess)
                          : check::systemMessage(GetLastError()));

    // The assemblies the context binds: the program's own first, then its dependencies.
    std::string bound;
    bool controls6Bound = false;
    // Both queries carry texts after the structure: ask for the size first.
    SIZE_T detailSize = 0;
    QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation, nullptr, 0, &detailSize);
    std::vector<BYTE> detailBuffer(std::max<SIZE_T>(detailSize, sizeof(ACTIVATION_CONTEXT_DETAILED_INFORMATION)));
    const auto *detail = reinterpret_cast<ACTIVATION_CONTEXT_DETAILED_INFORMATION *>(detailBuffer.data());
    queried = QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation, detailBuffer.data(),
                           detailBuffer.size(), nullptr);
    for (DWORD index = 1; queried && index <= detail->ulAssemblyCount; ++index) {
        SIZE_T needed = 0;
        QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0, &needed);
        std::vector<BYTE> buffer(needed);
        auto *assembly = reinterpret_cast<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION *>(buffer.data());
        if (needed < sizeof *assembly
            || !QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext, assembly, needed,
                             nullptr))
            continue;
        const std::wstring identity(assembly->lpAssemblyEncodedAssemblyIdentity,
                                    assembly->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
        bound += (bound.empty() ? "" : "; ") + check::utf8(identity);
        if (identity.find(L"Microsoft.Windows.Common-Controls") != std::wstring::npos
            && identity.find(L"version=\"6.") != std::wstring::npos)
            controls6Bound = true;
    }
    check::report(controls6Bound, "the system binds common controls version 6 to the program",
                  queried ? "bound: " + bound : check::systemMessage(GetLastError()));
    ReleaseActCtx(context);
}

// ---- icon ------------------------------------------------------------------------------------

#pragma pack(push, 2)
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

struct Resource {
    const BYTE *data = nullptr;
    DWORD size = 0;
};

Resource resource(LPCWSTR name, LPCWSTR type)
{
    const HRSRC found = FindResourceW(nullptr, name, type);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    if (!loaded)
        return {};
    return {static_cast<const BYTE *>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

DWORD bigEndian(const BYTE *p)
{
    return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | p[3];
}

// The side of an icon image as stored: a PNG's header, or a bitmap header whose height counts
// the colour and the mask rows. 0 when it is neither.
int storedSide(const Resource &image)
{
    static const BYTE png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (image.size >= 24 && std::memcmp(image.data, png, 8) == 0) {
        const DWORD w = bigEndian(image.data + 16);
        return w == bigEndian(image.data + 20) ? int(w) : 0;
    }
    if (image.size >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER header;
        std::memcpy(&header, image.data, sizeof header);
        if (header.biSize >= sizeof header && header.biHeight == 2 * header.biWidth)
            return int(header.biWidth);
    }
    return 0;
}

void icon(int side)
{
    const std::string what = "MAINICON at " + std::to_string(side) + " px";
    const Resource group = resource(L"MAINICON", RT_GROUP_ICON);
    if (!group.data || group.size < sizeof(GroupIconHeader)) {
        check::report(false, what + ": the icon group exists", check::systemMessage(GetLastError()));
        return;
    }

    // The group must lead the system to an image of exactly this size, not one to be scaled.
    const int id = LookupIconIdFromDirectoryEx(const_cast<BYTE *>(group.data), TRUE, side, side, LR_DEFAULTCOLOR);
    const Resource image = id ? resource(MAKEINTRESOURCEW(id), RT_ICON) : Resource{};
    const int stored = image.data ? storedSide(image) : 0;
    check::report(stored == side, what + ": the system picks an image of that size",
                  "it picks icon " + std::to_string(id) + ", stored at " + std::to_string(stored) + " px");

    const auto handle =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
    ICONINFO info{};
    if (!handle || !GetIconInfo(handle, &info)) {
        check::report(false, what + ": loads", check::systemMessage(GetLastError()));
        if (handle)
            DestroyIcon(handle);
        return;
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);

    // Pixels as 32-bit top-down rows; a picture with nothing visible in it did not load either.
    int visible = 0;
    if (info.hbmColor) {
        BITMAPINFO request{};
        request.bmiHeader.biSize = sizeof request.bmiHeader;
        request.bmiHeader.biWidth = side;
        request.bmiHeader.biHeight = -side;
        request.bmiHeader.biPlanes = 1;
        request.bmiHeader.biBitCount = 32;
        request.bmiHeader.biCompression = BI_RGB;
        std::vector<DWORD> pixels(std::size_t(side) * side);
        const HDC dc = CreateCompatibleDC(nullptr);
        if (GetDIBits(dc, info.hbmColor, 0, UINT(side), pixels.data(), &request, DIB_RGB_COLORS) == side) {
            for (DWORD p : pixels)
                visible += (p >> 24) != 0;
        }
        DeleteDC(dc);
    }
    check::report(bitmap.bmWidth == side && bitmap.bmHeight == side && visible > 0, what + ": loads",
                  "loaded " + std::to_string(bitmap.bmWidth) + "x" + std::to_string(bitmap.bmHeight) + " with "
                      + std::to_string(visible) + " visible pixels");
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    DestroyIcon(handle);
}

// ---- version block ---------------------------------------------------------------------------

void versionBlock()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<BYTE> block(size);
    if (!size || !GetFileVersionInfoW(path, 0, size, block.data())) {
        check::report(false, "the version block exists", check::systemMessage(GetLastError()));
        return;
    }

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    const DWORD expected = MAKELONG(QUORVEX_VERSION_MINOR, QUORVEX_VERSION_MAJOR);
    const bool hasFixed = VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length)
                          && length >= sizeof *fixed && fixed->dwSignature == 0xFEEF04BD;
    check::report(hasFixed && fixed->dwFileVersionMS == expected && fixed->dwFileVersionLS == 0
                      && fixed->dwProductVersionMS == expected && fixed->dwProductVersionLS == 0,
                  "file and product version numbers are " QUORVEX_VERSION ".0.0",
                  hasFixed ? "file " + std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
                                 + std::to_string(LOWORD(fixed->dwFileVersionMS)) + ", product "
                                 + std::to_string(HIWORD(fixed->dwProductVersionMS)) + "."
                                 + std::to_string(LOWORD(fixed->dwProductVersionMS))
                           : std::string("no fixed version information"));
    check::report(hasFixed && fixed->dwFileType == VFT_APP && fixed->dwFileOS == VOS_NT_WINDOWS32,
                  "the block describes a Windows application", "wrong file type or system");

    // Explorer reads the texts of the language the translation table names first.
    WORD *translation = nullptr;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length)
        || length < 2 * sizeof(WORD)) {
        check::report(false, "the version block names its language", "no \\VarFileInfo\\Translation");
        return;
    }
    wchar_t prefix[64];
    swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);

    const struct {
        const wchar_t *key;
        std::wstring expected;
    } texts[] = {
        {L"ProductName", kProductName},
        {L"FileDescription", kProductName},
        {L"ProductVersion", L"" QUORVEX_VERSION},
        {L"FileVersion", L"" QUORVEX_VERSION},
        {L"OriginalFilename", L"quorvex-config.exe"},
    };
    for (const auto &t : texts) {
        wchar_t *value = nullptr;
        std::wstring got;
        if (VerQueryValueW(block.data(), (prefix + std::wstring(t.key)).c_str(), reinterpret_cast<void **>(&value),
                           &length)
            && value)
            got.assign(value, wcsnlen(value, length));
        check::report(got == t.expected, check::utf8(t.key) + " reads " + check::quoted(t.expected),
                      "it reads " + check::quoted(got) + " under " + check::utf8(prefix));
    }
}

} // namespace

int main()
{
    manifest();
    for (int side : {16, 32, 256})
        icon(side);
    versionBlock();
    return check::finish();
}
