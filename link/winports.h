#pragma once

// The serial ports Windows knows of, read from the registry. Free of Qt, so that it can be
// cross-built and checked under Wine on its own (tests/windows); SerialPort::systemPorts turns
// the result into QStrings. Windows only.

#include <string>
#include <vector>

namespace quorvex {

// Below HKEY_LOCAL_MACHINE. Every serial port driver adds one value here while its port exists:
// the value's name is the driver's device ("\Device\Serial0"), its data the port's name ("COM3").
inline constexpr wchar_t kSerialCommKey[] = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";

// The data of the REG_SZ values under kSerialCommKey, in the order the registry enumerates them,
// without the NULs at their end. Values of any other type are skipped; no key, no ports.
std::vector<std::wstring> registrySerialPorts();

} // namespace quorvex
