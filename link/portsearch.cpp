/*
 * Matches USB ids against a small table of serial chips and works out why an adapter gives no
 * usable port. The Linux search collects every adapter first, from the folders and links under the
 * root, and then walks that list for causes; the Windows search does the same with a device list
 * handed to it. Both drop a device whose chip stays Unknown, so hubs and keyboards never reach the
 * causes. A cause points at its adapter by index, so the adapter list must not be reordered once
 * causes are being added. No state is kept between calls, so each search is a fresh snapshot.
 */
#include "portsearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace quorvex {

namespace {

// One row of the id table; both ends of the product range are included.
struct KnownChip {
    quint16 vendor;
    quint16 productLow, productHigh; // the vendor's products that are serial adapters
    AdapterChip chip;
};

// The first matching row wins. 10c4:ea60 falls in its vendor's range, while 10c4:0001 matches no
// row and is left to the CDC-ACM test.
constexpr KnownChip kKnownChips[] = {
    {0x1a86, 0x0000, 0xffff, AdapterChip::Ch34x},
    {0x10c4, 0xea60, 0xea7f, AdapterChip::Cp210x},
    {0x0403, 0x0000, 0xffff, AdapterChip::Ftdi},
    {0x067b, 0x0000, 0xffff, AdapterChip::Pl2303},
};

// A file that cannot be opened reads as an empty text, the same as an empty file. Trimming removes
// the newline that sysfs and /proc put at the end, without which the comparisons with "02" or a
// process name would fail.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// "1a86" gives 0x1a86; an empty or missing file, other text, or a value above 0xffff gives
// nothing, so the narrowing below loses no bits.
std::optional<quint16> readHex(const QString &path)
{
    bool ok = false;
    const uint value = readText(path).toUInt(&ok, 16);
    if (!ok || value > 0xffff)
        return std::nullopt;
    return quint16(value);
}

// The services that take serial adapters, by the names their processes have.
bool isRunning(const QString &root, const QString &name)
{
    const QDir proc(root + QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only the folders of /proc with a number for a name are processes. One that ends between
        // the listing and the read gives an empty text, which matches no service.
        bool number = false;
        entry.toUInt(&number);
        if (number && readText(proc.filePath(entry) + QStringLiteral("/comm")) == name)
            return true;
    }
    return false;
}

bool isTtyName(const QString &name)
{
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

} // namespace

AdapterChip adapterChipOf(std::optional<quint16> vendorId, std::optional<quint16> productId, bool cdcAcm)
{
    // The table goes before `cdcAcm`: a listed vendor's device keeps its chip even when it also
    // has a CDC-ACM interface. A vendor without a product id matches no row.
    if (vendorId) {
        for (const KnownChip &known : kKnownChips)
            if (known.vendor == *vendorId && productId && *productId >= known.productLow
                && *productId <= known.productHigh)
                return known.chip;
    }
    return cdcAcm ? AdapterChip::CdcAcm : AdapterChip::Unknown;
}

const char *adapterChipName(AdapterChip chip)
{
    switch (chip) {
    case AdapterChip::Ch34x:
        return "CH340/CH341";
    case AdapterChip::Cp210x:
        return "CP210x";
    case AdapterChip::Ftdi:
        return "FTDI";
    case AdapterChip::Pl2303:
        return "PL2303";
    case AdapterChip::CdcAcm:
        return "CDC-ACM";
    case AdapterChip::Unknown:
        break;
    }
    return "";
}

const char *adapterDriverName(AdapterChip chip)
{
    switch (chip) {
    case AdapterChip::Ch34x:
        return "ch341";
    case AdapterChip::Cp210x:
        return "cp210x";
    case AdapterChip::Ftdi:
        return "ftdi_sio";
    case AdapterChip::Pl2303:
        return "pl2303";
    case AdapterChip::CdcAcm:
        return "cdc_acm";
    case AdapterChip::Unknown:
        break;
    }
    return "";
}

const char *portCauseKey(PortCause::Kind kind)
{
    // With no default label, a compiler can warn when a new kind is left without a key.
    switch (kind) {
    case PortCause::NoAdapter:
        return "no-adapter";
    case PortCause::AdapterWithoutDriver:
        return "adapter-without-driver";
    case PortCause::AdapterWithoutPort:
        return "adapter-without-port";
    case PortCause::TakenByBrltty:
        return "brltty";
    case PortCause::ModemManagerRunning:
        return "modemmanager";
    case PortCause::NoPermission:
        return "no-permission";
    case PortCause::DeviceProblem:
        return "device-problem";
    }
    return "";
}

AdapterChip adapterChipOfPort(const QString &name, const SerialPort::PortDetails &details)
{
    // Looks anywhere in the name, so "ttyACM0" and "/dev/ttyACM0" both count.
    return adapterChipOf(details.vendorId, details.productId, name.contains(QLatin1String("ttyACM")));
}

PortSearch searchUsbSerialAdapters(const QString &root, SerialPort::AccessCheck mayUse)
{
    if (!mayUse)
        mayUse = &SerialPort::userMayReadWrite;
    PortSearch search;
    const QDir devices(root + QStringLiteral("/sys/bus/usb/devices"));
    const QStringList entries = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.contains(u':')) // an interface, read with its device
            continue;
        const QString path = devices.filePath(entry);
        const auto vendor = readHex(path + QStringLiteral("/idVendor"));
        const auto product = readHex(path + QStringLiteral("/idProduct"));
        if (!vendor || !product)
            continue;
        UsbSerialAdapter adapter{entry, *vendor, *product, readText(path + QStringLiteral("/manufacturer")),
                                 readText(path + QStringLiteral("/product"))};
        bool cdcAcm = false;
        for (const QString &interface : entries) {
            // The colon belongs to the test: with "1-1" alone, the interfaces of "1-1.2" and
            // "1-10" would be taken for this device's too.
            if (!interface.startsWith(entry + u':'))
                continue;
            const QString at = devices.filePath(interface);
            // Communications class 02, abstract control model 02.
            if (readText(at + QStringLiteral("/bInterfaceClass")) == QLatin1String("02")
                && readText(at + QStringLiteral("/bInterfaceSubClass")) == QLatin1String("02"))
                cdcAcm = true;
            // The link's last component is the driver's name. Several interfaces may share a
            // driver, which is listed once.
            const QString driver = QFileInfo(at + QStringLiteral("/driver")).symLinkTarget();
            if (!driver.isEmpty() && !adapter.drivers.contains(QFileInfo(driver).fileName()))
                adapter.drivers << QFileInfo(driver).fileName();
            // usb-serial drivers put ttyUSB0 in the interface, cdc_acm puts tty/ttyACM0.
            QStringList ttys = QDir(at).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
            ttys += QDir(at + QStringLiteral("/tty")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
            // The listings also hold folders that are no ports, such as "tty" itself or "power";
            // the name test leaves them out.
            for (const QString &tty : ttys)
                if (isTtyName(tty))
                    adapter.ports << QStringLiteral("/dev/") + tty;
        }
        // Decided only after all interfaces are read, since any one of them can set `cdcAcm`.
        adapter.chip = adapterChipOf(adapter.vendorId, adapter.productId, cdcAcm);
        if (adapter.chip == AdapterChip::Unknown)
            continue;
        // The order is that of text: ttyUSB10 comes before ttyUSB2.
        adapter.ports.sort();
        search.adapters.push_back(adapter);
    }
    if (search.adapters.empty()) {
        search.causes.push_back({PortCause::NoAdapter});
        return search;
    }
    // Asked once for all adapters, as each call walks the whole of /proc.
    const bool brltty = isRunning(root, QStringLiteral("brltty"));
    bool anyPort = false;
    for (std::size_t i = 0; i < search.adapters.size(); ++i) {
        const UsbSerialAdapter &adapter = search.adapters[i];
        const int index = int(i);
        if (adapter.ports.isEmpty()) {
            // brltty claims the common adapter chips for braille displays and takes them from
            // their driver; whatever else holds them then is no serial driver.
            if (brltty)
                search.causes.push_back({PortCause::TakenByBrltty, index});
            else if (adapter.drivers.isEmpty())
                search.causes.push_back({PortCause::AdapterWithoutDriver, index});
            else
                search.causes.push_back({PortCause::AdapterWithoutPort, index});
            continue;
        }
        anyPort = true;
        for (const QString &port : adapter.ports) {
            // The node is looked up under the root, but the cause carries the plain /dev path.
            // With the root "/" this gives "//dev/ttyUSB0", which Linux reads as "/dev/ttyUSB0".
            const QString node = root + port;
            // A node that does not exist is not reported as a lack of permission.
            if (QFileInfo::exists(node) && !mayUse(node))
                search.causes.push_back({PortCause::NoPermission, index, port, SerialPort::deniedAccess(node)});
        }
    }
    // Without a port there is nothing for it to probe, so /proc is not walked again. The cause
    // concerns no single adapter and keeps the index -1.
    if (anyPort && isRunning(root, QStringLiteral("ModemManager")))
        search.causes.push_back({PortCause::ModemManagerRunning});
    return search;
}

PortSearch searchWindowsAdapters(const std::vector<WindowsUsbDevice> &devices)
{
    // "VID_1A86&PID_7523" on the USB bus, "VID_0403+PID_6001" on FTDI's own.
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})[&+]PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Anchored at the end: "USB-SERIAL CH340 (COM3)" gives COM3, while a "(COM3)" in the middle of
    // a name is passed over.
    static const QRegularExpression comPort(QStringLiteral("\\((COM[0-9]+)\\)\\s*$"));
    PortSearch search;
    // Runs parallel to `search.adapters`: both grow together, after the last `continue`, so
    // problems[i] belongs to adapters[i] even when devices were skipped.
    std::vector<quint32> problems;
    for (const WindowsUsbDevice &device : devices) {
        const QRegularExpressionMatch match = ids.match(device.hardwareId);
        if (!match.hasMatch())
            continue;
        UsbSerialAdapter adapter;
        adapter.usbPath = device.hardwareId;
        // The pattern admits exactly four hex digits, so the conversion cannot fail or exceed 16
        // bits.
        adapter.vendorId = quint16(match.captured(1).toUInt(nullptr, 16));
        adapter.productId = quint16(match.captured(2).toUInt(nullptr, 16));
        adapter.product = device.name;
        // Windows' own driver for CDC-ACM devices names them "USB Serial Device".
        adapter.chip = adapterChipOf(adapter.vendorId, adapter.productId,
                                     device.name.startsWith(QLatin1String("USB Serial Device")));
        if (adapter.chip == AdapterChip::Unknown)
            continue;
        if (const QRegularExpressionMatch port = comPort.match(device.name); port.hasMatch())
            adapter.ports << port.captured(1);
        search.adapters.push_back(adapter);
        problems.push_back(device.problem);
    }
    if (search.adapters.empty()) {
        search.causes.push_back({PortCause::NoAdapter});
        return search;
    }
    for (std::size_t i = 0; i < search.adapters.size(); ++i) {
        const quint32 problem = problems[i];
        // An adapter without a problem code gets no cause here, even when its name shows no port.
        if (problem == 0)
            continue;
        const bool noDriver =
            problem == kProblemNotConfigured || problem == kProblemReinstall || problem == kProblemFailedInstall;
        // Code 28 gives AdapterWithoutDriver and code 10 gives DeviceProblem; the code itself goes
        // along in both cases.
        search.causes.push_back(
            {noDriver ? PortCause::AdapterWithoutDriver : PortCause::DeviceProblem, int(i), {}, {}, problem});
    }
    return search;
}

} // namespace quorvex
