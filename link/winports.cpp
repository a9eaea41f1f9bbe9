#include "winports.h"

#include <windows.h>
// The Ports class's GUID is defined here, not only declared.
#include <initguid.h>

#include <cfgmgr32.h>
#include <devguid.h>
#include <setupapi.h>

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

namespace {

// A text property of a device; a list (REG_MULTI_SZ) gives its first entry.
std::wstring deviceText(HDEVINFO set, SP_DEVINFO_DATA &info, DWORD property)
{
    wchar_t buffer[2048] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &info, property, &type, reinterpret_cast<BYTE *>(buffer),
                                           DWORD(sizeof(buffer) - sizeof(wchar_t)), nullptr))
        return {};
    if (type != REG_SZ && type != REG_MULTI_SZ)
        return {};
    return std::wstring(buffer); // up to the first NUL: the first entry of a list
}

} // namespace

std::vector<DeviceEntry> presentPortDevices()
{
    std::vector<DeviceEntry> devices;
    HDEVINFO set = SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return devices;
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof(info);
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &info); ++index) {
        ULONG status = 0, problem = 0;
        if (CM_Get_DevNode_Status(&status, &problem, info.DevInst, 0) != CR_SUCCESS || !(status & DN_HAS_PROBLEM))
            problem = 0;
        if (!IsEqualGUID(info.ClassGuid, GUID_DEVCLASS_PORTS) && problem == 0)
            continue;
        DeviceEntry entry;
        entry.hardwareId = deviceText(set, info, SPDRP_HARDWAREID);
        entry.name = deviceText(set, info, SPDRP_FRIENDLYNAME);
        if (entry.name.empty())
            entry.name = deviceText(set, info, SPDRP_DEVICEDESC);
        entry.problem = problem;
        devices.push_back(std::move(entry));
    }
    SetupDiDestroyDeviceInfoList(set);
    return devices;
}

} // namespace quorvex
