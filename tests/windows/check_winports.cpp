// registrySerialPorts() against a SERIALCOMM key this program writes itself. Run only under
// Wine (scripts/wine-check.sh): it deletes and rewrites HKLM\HARDWARE\DEVICEMAP\SERIALCOMM,
// which on a real Windows system would hide the machine's ports until the next start.

#include "check.h"
#include "winports.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using quorvex::kSerialCommKey;
using quorvex::registrySerialPorts;

namespace {

struct Value {
    std::wstring name;
    DWORD type;
    std::vector<BYTE> data;
    std::wstring listedAs; // empty: must not be listed
    const char *what;
};

// A text as a string value stores it, with `nuls` NUL characters after it (the usual one, none
// when the writer did not count it, more when a driver padded it).
std::vector<BYTE> text(std::wstring_view s, int nuls)
{
    std::wstring stored(s);
    stored.append(std::size_t(nuls), L'\0');
    std::vector<BYTE> bytes(stored.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), stored.data(), bytes.size());
    return bytes;
}

std::vector<BYTE> dword(DWORD v)
{
    std::vector<BYTE> bytes(sizeof v);
    std::memcpy(bytes.data(), &v, sizeof v);
    return bytes;
}

const std::vector<Value> &values()
{
    // The names are what real drivers write; each holds backslashes.
    static const std::vector<Value> table = {
        {L"\\Device\\Serial0", REG_SZ, text(L"COM1", 1), L"COM1", "REG_SZ with its NUL"},
        {L"\\Device\\VCP0", REG_SZ, text(L"COM12", 3), L"COM12", "REG_SZ with three trailing NULs"},
        {L"\\Device\\Silabser0", REG_SZ, text(L"COM7", 0), L"COM7", "REG_SZ stored without a NUL"},
        {L"\\Device\\ProlificSerial0", REG_DWORD, dword(5), L"", "REG_DWORD is skipped"},
        {L"\\Device\\Serial9", REG_MULTI_SZ, text(L"COM8\0COM9", 2), L"", "REG_MULTI_SZ is skipped"},
        {L"\\Device\\Serial8", REG_EXPAND_SZ, text(L"COM%N%", 1), L"", "REG_EXPAND_SZ is skipped"},
    };
    return table;
}

bool deleteKey()
{
    const LONG result = RegDeleteKeyW(HKEY_LOCAL_MACHINE, kSerialCommKey);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

// HARDWARE is a volatile tree, so the key must be volatile too.
HKEY createKey()
{
    HKEY key = nullptr;
    const LONG result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSerialCommKey, 0, nullptr, REG_OPTION_VOLATILE,
                                        KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) {
        check::report(false, "create the SERIALCOMM key", check::systemMessage(DWORD(result)));
        return nullptr;
    }
    return key;
}

// The value names in the order the registry enumerates them, read on their own.
std::vector<std::wstring> enumeratedNames()
{
    std::vector<std::wstring> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSerialCommKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = DWORD(std::size(name));
        if (RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

std::string listing(const std::vector<std::wstring> &ports)
{
    std::string out = "[";
    for (const std::wstring &p : ports)
        out += (out.size() > 1 ? ", " : "") + check::quoted(p);
    return out + "]";
}

void valuesOfEveryKind()
{
    if (!deleteKey()) {
        check::report(false, "remove the SERIALCOMM key Wine made", "RegDeleteKeyW failed");
        return;
    }
    HKEY key = createKey();
    if (!key)
        return;
    for (const Value &v : values()) {
        const LONG result = RegSetValueExW(key, v.name.c_str(), 0, v.type, v.data.data(), DWORD(v.data.size()));
        if (result != ERROR_SUCCESS)
            check::report(false, "write " + check::utf8(v.name), check::systemMessage(DWORD(result)));
    }
    RegCloseKey(key);

    const std::vector<std::wstring> ports = registrySerialPorts();
    const std::string got = "got " + listing(ports);

    // The registry decides the order (Wine sorts by value name, Windows keeps the drivers'
    // order), so each value is looked for on its own...
    for (const Value &v : values()) {
        if (v.listedAs.empty()) {
            // A skipped value must not turn up in any form, cut at a NUL or not.
            const std::wstring data(reinterpret_cast<const wchar_t *>(v.data.data()), v.data.size() / sizeof(wchar_t));
            const std::wstring head(data.c_str());
            const bool leaked =
                std::any_of(ports.begin(), ports.end(), [&](const std::wstring &p) { return p == data || p == head; });
            check::report(!leaked, v.what, got);
        } else {
            const auto found = std::count(ports.begin(), ports.end(), v.listedAs);
            check::report(found == 1, std::string(v.what) + " is listed once as " + check::quoted(v.listedAs), got);
        }
    }
    check::report(ports.size() == 3, "nothing but the three string values is listed", got);

    // ...and the order is the registry's own enumeration order, whatever that is.
    std::vector<std::wstring> expected;
    for (const std::wstring &name : enumeratedNames()) {
        for (const Value &v : values()) {
            if (v.name == name && !v.listedAs.empty())
                expected.push_back(v.listedAs);
        }
    }
    check::report(ports == expected, "ports come in the registry's enumeration order",
                  got + ", enumeration gives " + listing(expected));
}

void emptyKey()
{
    if (!deleteKey())
        return check::report(false, "an empty key lists no port", "RegDeleteKeyW failed");
    HKEY key = createKey();
    if (!key)
        return;
    RegCloseKey(key);
    const std::vector<std::wstring> ports = registrySerialPorts();
    check::report(ports.empty(), "an empty key lists no port", "got " + listing(ports));
}

void noKey()
{
    if (!deleteKey())
        return check::report(false, "no key lists no port", "RegDeleteKeyW failed");
    HKEY probe = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSerialCommKey, 0, KEY_QUERY_VALUE, &probe) == ERROR_SUCCESS) {
        RegCloseKey(probe);
        return check::report(false, "no key lists no port", "the key is still there after deleting it");
    }
    const std::vector<std::wstring> ports = registrySerialPorts();
    check::report(ports.empty(), "no key lists no port", "got " + listing(ports));
}

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

int main()
{
    if (!underWine()) {
        std::printf("FAIL: this check rewrites HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM and runs only under Wine\n");
        return 1;
    }
    valuesOfEveryKind();
    emptyKey();
    noKey();
    return check::finish();
}
