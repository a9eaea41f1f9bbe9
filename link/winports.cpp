#include "winports.h"

#include <windows.h>

#include <iterator>

namespace quorvex {

// QSettings cannot read this key: the value names ("\Device\Serial0") hold backslashes, which
// it takes for group separators. Hence the plain registry calls.
std::vector<std::wstring> registrySerialPorts()
{
    std::vector<std::wstring> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSerialCommKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384]; // the longest value name the registry allows, with its NUL
        DWORD nameLength = DWORD(std::size(name));
        wchar_t data[1024];
        DWORD dataBytes = DWORD(sizeof(data));
        DWORD type = 0;
        const LONG result =
            RegEnumValueW(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE *>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        // The stored size counts the terminating NUL when the writer counted it, and sometimes
        // more than one; the name ends at the last character that is not one.
        std::size_t length = dataBytes / sizeof(wchar_t);
        while (length > 0 && data[length - 1] == L'\0')
            --length;
        ports.emplace_back(data, length);
    }
    RegCloseKey(key);
    return ports;
}

} // namespace quorvex
