#pragma once

// Finding the board: what the system knows of the USB serial adapters plugged in, and the usual
// reasons why one gives no port. Facts only (which adapter, which driver, which service, which
// device); each front end words them and adds what to do.
//
// The Linux side reads the system's own tables under a root folder: sysfs
// (ROOT/sys/bus/usb/devices) for the adapters, their drivers and their tty devices,
// ROOT/proc/PID/comm for the services that take serial adapters, and ROOT/dev for the device
// nodes. Tests point the root at a tree of their own.

#include "serialport.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quorvex {

// The chips nearly every USB serial adapter and board is built on.
enum class AdapterChip {
    Unknown,
    Ch34x,  // WCH CH340, CH341 (and CH9102): vendor 1a86
    Cp210x, // Silicon Labs CP2102 and kin: 10c4:ea60-ea7f
    Ftdi,   // FTDI FT232 and kin: vendor 0403
    Pl2303, // Prolific PL2303: vendor 067b
    CdcAcm, // a USB CDC-ACM device (a microcontroller's own USB): by its interface class
};

// The chip of an adapter with these USB ids; `cdcAcm` when the device says it is a CDC-ACM
// modem (its interface class, or a port named ttyACM*) and the ids name no other chip.
AdapterChip adapterChipOf(std::optional<quint16> vendorId, std::optional<quint16> productId, bool cdcAcm = false);
// The chip's usual name ("CH340/CH341", "CP210x", "FTDI", "PL2303", "CDC-ACM"); "" for Unknown.
const char *adapterChipName(AdapterChip chip);
// The Linux kernel's driver for the chip ("ch341", "cp210x", "ftdi_sio", "pl2303", "cdc_acm").
const char *adapterDriverName(AdapterChip chip);

// The chip of a port as the system lists it (SerialPort::describePorts).
AdapterChip adapterChipOfPort(const QString &name, const SerialPort::PortDetails &details);

// A USB serial adapter the system sees, whether or not a port came of it.
struct UsbSerialAdapter {
    QString usbPath; // its place on the bus, as sysfs names it ("1-1.2")
    quint16 vendorId = 0, productId = 0;
    QString manufacturer = {}, product = {}; // as the device tells them; empty when it does not
    AdapterChip chip = AdapterChip::Unknown;
    QStringList drivers = {}; // the drivers bound to its interfaces ("ch341", "usbfs"); empty: none
    QStringList ports = {};   // the device paths that came of it ("/dev/ttyUSB0"); empty: none
};

struct PortCause {
    enum Kind {
        NoAdapter,            // no USB serial adapter at all: the cable, the power, the socket
        AdapterWithoutDriver, // an adapter no driver has taken: no port can come of it
        AdapterWithoutPort,   // a driver holds it, but no port came of it
        TakenByBrltty,        // an adapter without a port while brltty runs: brltty took it
        ModemManagerRunning,  // ModemManager opens new serial ports for a while to probe them
        NoPermission,         // a port of an adapter that the user may not read and write
        DeviceProblem,        // Windows: the device manager shows the adapter with problem `problem`
    };
    Kind kind;
    int adapter = -1;    // the adapter concerned (index in PortSearch::adapters); -1: none
    QString device = {}; // NoPermission: the device path
    std::optional<SerialError::DeniedDevice> denied = {}; // NoPermission: who may use it
    quint32 problem = 0; // AdapterWithoutDriver and DeviceProblem on Windows: the device manager's code
};

// A stable name of the cause for scripts and JSON: "no-adapter", "adapter-without-driver",
// "adapter-without-port", "brltty", "modemmanager", "no-permission", "device-problem".
const char *portCauseKey(PortCause::Kind kind);

struct PortSearch {
    std::vector<UsbSerialAdapter> adapters; // in the order of their USB paths
    std::vector<PortCause> causes;          // for each adapter in turn, then the services
};

// The adapters and causes the Linux system under `root` shows. `mayUse` tells whether the user
// may read and write a device node (given as ROOT/dev/NAME); unset: the system's own answer
// (SerialPort::userMayReadWrite). NoAdapter comes alone, when there is no adapter at all.
PortSearch searchUsbSerialAdapters(const QString &root = QStringLiteral("/"), SerialPort::AccessCheck mayUse = {});

// ---- Windows --------------------------------------------------------------------------------

// A USB device as Windows' device manager lists it (SetupAPI, winports.h: presentUsbDevices).
struct WindowsUsbDevice {
    QString hardwareId;  // its first hardware id: "USB\\VID_1A86&PID_7523&REV_0264", "FTDIBUS\\VID_0403+PID_6001..."
    QString name;        // its friendly name or description: "USB-SERIAL CH340 (COM3)"
    quint32 problem = 0; // the device manager's problem code (CM_PROB_*); 0: none
};

// The device manager's codes for a device that no driver serves: not configured (1), to be
// reinstalled (18), its driver not installed (28).
inline constexpr quint32 kProblemNotConfigured = 1;
inline constexpr quint32 kProblemReinstall = 18;
inline constexpr quint32 kProblemFailedInstall = 28;

// The adapters and causes in a Windows device list: each adapter with a problem gives
// AdapterWithoutDriver (codes 1, 18, 28) or DeviceProblem (any other code, in `problem`); the
// ports are those its name ends with ("(COM3)"). NoAdapter comes alone, when there is no adapter.
PortSearch searchWindowsAdapters(const std::vector<WindowsUsbDevice> &devices);

} // namespace quorvex
