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

// A device as the device manager shows it.
struct DeviceEntry {
    std::wstring hardwareId;   // the first of its hardware ids ("USB\\VID_1A86&PID_7523&REV_0264")
    std::wstring name;         // its friendly name, else its description ("USB-SERIAL CH340 (COM3)")
    unsigned long problem = 0; // the device manager's problem code (CM_PROB_*); 0: none
};

// The present devices of the Ports class, and every present device the device manager shows
// with a problem (an adapter whose driver is missing is in no class yet), in SetupAPI's order.
std::vector<DeviceEntry> presentPortDevices();

} // namespace quorvex
