// Finding the board: the adapters a Linux system shows in sysfs and why one gives no port, read
// from a tree made here in the layout the kernel and procfs give.

#include "portsearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using quorvex::AdapterChip;
using quorvex::PortCause;

namespace {

// Builds a pretend system under one root directory: USB devices and interfaces in a sysfs tree,
// nodes in dev, processes in proc. A device and its interfaces are sibling directories, tied by
// name alone, so "1-1:1.0" belongs to "1-1" and an interface must be given the usbPath of its
// device before the colon. Nothing is removed here; the QTemporaryDir of the test owns the tree
// and must outlive the search.
class FakeSystem
{
public:
    explicit FakeSystem(const QString &root) : root_(root) {}

    // A USB device with its ids and what it tells of itself.
    void device(const QString &usbPath, const char *vendor, const char *product, const char *maker = "",
                const char *name = "")
    {
        const QString at = devices() + usbPath;
        write(at + "/idVendor", vendor);
        write(at + "/idProduct", product);
        // An empty maker or name leaves the file out altogether, as sysfs does for a device
        // without that string, so the search also meets missing files.
        if (*maker)
            write(at + "/manufacturer", maker);
        if (*name)
            write(at + "/product", name);
    }
    // One of its interfaces: its class, the driver bound to it ("" none), the tty that came of it
    // ("" none; cdc_acm's under tty/).
    void interface(const QString &name, const char *interfaceClass, const QString &driver, const QString &tty)
    {
        const QString at = devices() + name;
        write(at + "/bInterfaceClass", interfaceClass);
        // Class "02" gets the subclass "02" that the USB standard gives an abstract control modem;
        // the other classes used here get "00".
        write(at + "/bInterfaceSubClass", QByteArray(interfaceClass) == "02" ? "02" : "00");
        if (!driver.isEmpty()) {
            // The bound driver is told by the last part of the link's target, so the target
            // directory carries the driver's name. It is made first so that the link does not
            // dangle, and the interface's own directory exists already because the writes above
            // made it.
            const QString target = root_ + "/sys/bus/usb/drivers/" + driver;
            QDir().mkpath(target);
            // A failed QVERIFY marks the test as failed but by default returns from this helper
            // alone; the calling test goes on with an incomplete tree.
            QVERIFY(QFile::link(target, at + "/driver"));
        }
        if (!tty.isEmpty()) {
            // The layouts differ by driver: ttyACM0 becomes <interface>/tty/ttyACM0, while ttyUSB0
            // becomes <interface>/ttyUSB0. A search that looked in one place would miss the other
            // kind.
            QDir().mkpath(at + (tty.startsWith("ttyACM") ? "/tty/" : "/") + tty);
            // The node is a plain file, enough to be found by name and asked about, but not a
            // serial port that could be opened.
            write(root_ + "/dev/" + tty, "");
        }
    }
    void process(int pid, const char *comm)
    {
        write(root_ + "/proc/" + QString::number(pid) + "/comm", QByteArray(comm) + '\n');
    }

private:
    QString devices() const { return root_ + "/sys/bus/usb/devices/"; }
    // Makes the parent directories first, since QFile::open creates the file but not its path: for
    // /tmp/x/dev/ttyUSB0 the section up to the last but one part is /tmp/x/dev. Writing a path
    // again replaces its text. The newline is added because sysfs attributes end in one, which the
    // reader has to strip.
    static void write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(path.section('/', 0, -2));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text + '\n');
    }
    // Kept without a slash at its end, since the paths put after it begin with one.
    QString root_;
};

using Build = std::function<void(FakeSystem &)>;

} // namespace

// QTest columns hold their values as QVariant, so a type of our own must be declared to the
// meta-type system, at global scope and before addColumn or QFETCH uses it.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(std::vector<quorvex::WindowsUsbDevice>)

class TestPortSearch : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs a slot ending in _data before its namesake and then calls the namesake once per
    // row. A slot without one, such as adaptersAsTheyAre, runs once.
    void chips_data();
    void chips();
    void causes_data();
    void causes();
    void adaptersAsTheyAre();
    void windowsDeviceLists_data();
    void windowsDeviceLists();
};

void TestPortSearch::chips_data()
{
    // The ids are int columns so that plain literals can be streamed into them; chips() narrows
    // them to quint16. The values of a row must follow the order and types of the columns.
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("cdcAcm");
    QTest::addColumn<QString>("name");
    QTest::newRow("CH340") << 0x1a86 << 0x7523 << false << "CH340/CH341";
    QTest::newRow("CH9102 is WCH's too") << 0x1a86 << 0x55d4 << false << "CH340/CH341";
    QTest::newRow("CP2102") << 0x10c4 << 0xea60 << false << "CP210x";
    // The same vendor as the CP2102 with another product: the vendor id alone must not make it a
    // CP210x.
    QTest::newRow("another Silicon Labs product") << 0x10c4 << 0x8a2a << false << "";
    QTest::newRow("FT232R") << 0x0403 << 0x6001 << false << "FTDI";
    QTest::newRow("PL2303") << 0x067b << 0x2303 << false << "PL2303";
    QTest::newRow("a board's own USB") << 0x2e8a << 0x000a << true << "CDC-ACM";
    // Differs from the CH9102 row in the flag alone, and the answer must stay the same: the ids
    // are weighed before the interface class.
    QTest::newRow("a known chip wins over its class") << 0x1a86 << 0x55d4 << true << "CH340/CH341";
    QTest::newRow("a mouse") << 0x046d << 0xc077 << false << "";
}

void TestPortSearch::chips()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, cdcAcm);
    QFETCH(QString, name);
    const AdapterChip chip = quorvex::adapterChipOf(quint16(vendor), quint16(product), cdcAcm);
    QCOMPARE(QString::fromLatin1(quorvex::adapterChipName(chip)), name);
    // Name and driver go together: a chip with a name must have a driver to tell of, and an
    // unknown one must have neither.
    QCOMPARE(QByteArray(quorvex::adapterDriverName(chip)).isEmpty(), name.isEmpty());
    // A port the system lists gets the same answer from its details.
    const quorvex::SerialPort::PortDetails details{{}, {}, {}, quint16(vendor), quint16(product)};
    // Details of a listed port carry no interface class, so here the node's name stands in for the
    // flag: ttyACM0 where cdcAcm is true, ttyUSB0 otherwise.
    QCOMPARE(quorvex::adapterChipOfPort(cdcAcm ? "/dev/ttyACM0" : "/dev/ttyUSB0", details), chip);
}

void TestPortSearch::causes_data()
{
    // A row holds a function rather than a finished tree, because the temporary directory does not
    // exist until causes() makes it for that row.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("denied"); // device nodes the user may not use
    QTest::addColumn<QStringList>("causes"); // kind, adapter, device
    // Expected causes are written as "kind adapter device". Adapter is an index into the adapters
    // found, -1 when the cause belongs to none of them, and the blank at the end stays when there
    // is no device: "0 -1 " is kind 0, no adapter, no device.
    QTest::newRow("nothing plugged in") << Build([](FakeSystem &) {}) << QStringList{} << QStringList{"0 -1 "};
    QTest::newRow("a mouse is no adapter") << Build([](FakeSystem &s) {
        s.device("1-2", "046d", "c077", "Logitech", "USB Optical Mouse");
        s.interface("1-2:1.0", "03", "usbhid", "");
    }) << QStringList{} << QStringList{"0 -1 "};
    QTest::newRow("a CH340 with its port") << Build([](FakeSystem &s) {
        s.device("1-1", "1a86", "7523", "", "USB Serial");
        s.interface("1-1:1.0", "ff", "ch341", "ttyUSB0");
    }) << QStringList{} << QStringList{};
    // Two signs meet here: the interface is held by usbfs instead of ch341, and a process named
    // brltty is running.
    QTest::newRow("a CH340 taken by brltty") << Build([](FakeSystem &s) {
        s.device("1-1", "1a86", "7523", "", "USB Serial");
        s.interface("1-1:1.0", "ff", "usbfs", "");
        s.process(812, "brltty");
    }) << QStringList{} << QStringList{QString("%1 0 ").arg(PortCause::TakenByBrltty)};
    QTest::newRow("a CP2102 no driver took") << Build([](FakeSystem &s) {
        s.device("3-2", "10c4", "ea60", "Silicon Labs", "CP2102 USB to UART Bridge Controller");
        s.interface("3-2:1.0", "ff", "", "");
    }) << QStringList{} << QStringList{QString("%1 0 ").arg(PortCause::AdapterWithoutDriver)};
    // Unlike the CP2102 above, a driver is bound but no tty came of it, which must be told apart
    // from a missing driver.
    QTest::newRow("an FTDI held with no port") << Build([](FakeSystem &s) {
        s.device("1-4", "0403", "6001", "FTDI", "FT232R USB UART");
        s.interface("1-4:1.0", "ff", "ftdi_sio", "");
    }) << QStringList{} << QStringList{QString("%1 0 ").arg(PortCause::AdapterWithoutPort)};
    // The adapter has a working port, so the cause is laid on no adapter (-1). The second
    // interface is bound to the same driver without a tty of its own, which must not count as an
    // adapter without a port; systemd is there as a process to be passed over.
    QTest::newRow("a board's own USB while ModemManager runs") << Build([](FakeSystem &s) {
        s.device("1-3", "2e8a", "000a", "Raspberry Pi", "Pico");
        s.interface("1-3:1.0", "02", "cdc_acm", "ttyACM0");
        s.interface("1-3:1.1", "0a", "cdc_acm", "");
        s.process(1, "systemd");
        s.process(640, "ModemManager");
    }) << QStringList{} << QStringList{QString("%1 -1 ").arg(PortCause::ModemManagerRunning)};
    // ModemManager runs here too, but with no port for it to disturb the missing driver is the
    // sole cause.
    QTest::newRow("ModemManager with no port to probe") << Build([](FakeSystem &s) {
        s.device("1-1", "067b", "2303", "Prolific", "USB-Serial Controller");
        s.interface("1-1:1.0", "ff", "", "");
        s.process(640, "ModemManager");
    }) << QStringList{} << QStringList{QString("%1 0 ").arg(PortCause::AdapterWithoutDriver)};
    QTest::newRow("a PL2303 the user may not use") << Build([](FakeSystem &s) {
        s.device("1-1", "067b", "2303", "Prolific", "USB-Serial Controller");
        s.interface("1-1:1.0", "ff", "pl2303", "ttyUSB0");
    }) << QStringList{"/dev/ttyUSB0"} << QStringList{QString("%1 0 /dev/ttyUSB0").arg(PortCause::NoPermission)};
    // The index in each cause must point at its own adapter: 0 for the one without a driver, 1 for
    // the one whose node is denied. The causes come in the order of the adapters.
    QTest::newRow("two adapters, each with its cause")
        << Build([](FakeSystem &s) {
               s.device("1-1", "1a86", "7523");
               s.interface("1-1:1.0", "ff", "", "");
               s.device("1-2", "10c4", "ea60");
               s.interface("1-2:1.0", "ff", "cp210x", "ttyUSB1");
           })
        << QStringList{"/dev/ttyUSB1"}
        << QStringList{QString("%1 0 ").arg(PortCause::AdapterWithoutDriver),
                       QString("%1 1 /dev/ttyUSB1").arg(PortCause::NoPermission)};
}

void TestPortSearch::causes()
{
    QFETCH(Build, build);
    QFETCH(QStringList, denied);
    QFETCH(QStringList, causes);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    FakeSystem system(root.path());
    build(system);
    // The tests may run as root, who may use every node: the user's rights are given here.
    QStringList asked;
    // The search asks about nodes with the root in front, while the rows name them without it.
    // Cutting the root's length turns /tmp/x/dev/ttyUSB0 into /dev/ttyUSB0 before the lookup in
    // denied.
    const quorvex::PortSearch search = quorvex::searchUsbSerialAdapters(root.path(), [&](const QString &node) {
        asked << node;
        return !denied.contains(node.mid(root.path().size()));
    });
    for (const QString &node : asked)
        QVERIFY2(node.startsWith(root.path() + "/dev/"), qPrintable(node)); // never the real /dev
    QStringList found;
    for (const PortCause &cause : search.causes)
        found << QString("%1 %2 %3").arg(cause.kind).arg(cause.adapter).arg(cause.device);
    // Compares the whole list in order, so a surplus cause fails a row just as a missing one does.
    QCOMPARE(found, causes);
    for (const PortCause &cause : search.causes)
        if (cause.kind == PortCause::NoPermission)
            QVERIFY(cause.denied); // the node's group, for the front end's advice
}

void TestPortSearch::adaptersAsTheyAre()
{
    QTemporaryDir root;
    FakeSystem system(root.path());
    // The path "1-1.2" is a device behind a hub; the dot must survive into usbPath and not be
    // taken for part of an interface name.
    system.device("1-1.2", "1a86", "7523", "QinHeng", "USB Serial");
    system.interface("1-1.2:1.0", "ff", "ch341", "ttyUSB0");
    system.device("2-1", "2e8a", "000a", "Raspberry Pi", "Pico");
    system.interface("2-1:1.0", "02", "cdc_acm", "ttyACM0");
    system.interface("2-1:1.1", "0a", "cdc_acm", "");
    const quorvex::PortSearch search =
        quorvex::searchUsbSerialAdapters(root.path(), [](const QString &) { return true; });
    // Comes before the indexing below, since a failed QCOMPARE leaves the test and keeps
    // adapters[1] from being read past the end.
    QCOMPARE(search.adapters.size(), std::size_t(2));
    const quorvex::UsbSerialAdapter &ch340 = search.adapters[0];
    QCOMPARE(ch340.usbPath, QString("1-1.2"));
    QCOMPARE(ch340.vendorId, quint16(0x1a86));
    QCOMPARE(ch340.productId, quint16(0x7523));
    QCOMPARE(ch340.manufacturer, QString("QinHeng"));
    QCOMPARE(ch340.product, QString("USB Serial"));
    QCOMPARE(ch340.chip, AdapterChip::Ch34x);
    QCOMPARE(ch340.drivers, QStringList{"ch341"});
    // Ports are told as the user knows them, without the temporary root that the search read them
    // under.
    QCOMPARE(ch340.ports, QStringList{"/dev/ttyUSB0"});
    const quorvex::UsbSerialAdapter &pico = search.adapters[1];
    QCOMPARE(pico.chip, AdapterChip::CdcAcm);
    // Two interfaces are bound to cdc_acm, yet the driver is listed once.
    QCOMPARE(pico.drivers, QStringList{"cdc_acm"});
    QCOMPARE(pico.ports, QStringList{"/dev/ttyACM0"});
    // Every node is allowed and the tree has no proc directory, so neither rights nor ModemManager
    // can give a cause.
    QVERIFY(search.causes.empty());
}

// Windows: the device manager's list, as presentPortDevices gives it.
void TestPortSearch::windowsDeviceLists_data()
{
    using Devices = std::vector<quorvex::WindowsUsbDevice>;
    // Each device is its hardware id, the name shown for it and its problem code, where 0 means
    // none.
    QTest::addColumn<Devices>("devices");
    QTest::addColumn<QStringList>("adapters"); // chip and ports
    QTest::addColumn<QStringList>("causes");   // kind, adapter, problem code
    // A COM port alone is not enough: this one hangs on ACPI, not USB, so the answer is still that
    // there is no adapter.
    QTest::newRow("nothing plugged in") << Devices{{"ACPI\\PNP0501", "Communications Port (COM1)", 0}} << QStringList{}
                                        << QStringList{QString("%1 -1 0").arg(PortCause::NoAdapter)};
    QTest::newRow("a CH340 with its port") << Devices{{"USB\\VID_1A86&PID_7523&REV_0264", "USB-SERIAL CH340 (COM3)", 0}}
                                           << QStringList{"CH340/CH341 COM3"} << QStringList{};
    // The name has no "(COMn)" in it, so the adapter has no port and its text ends in a blank. The
    // expected cause spells out 28, which also pins the value of kProblemFailedInstall.
    QTest::newRow("a CH340 without its driver")
        << Devices{{"USB\\VID_1A86&PID_7523&REV_0264", "USB2.0-Serial", quorvex::kProblemFailedInstall}}
        << QStringList{"CH340/CH341 "} << QStringList{QString("%1 0 28").arg(PortCause::AdapterWithoutDriver)};
    // FTDI's bus parts the ids with '+' where the USB ids use '&', and a serial follows them; both
    // spellings must lead to the same vendor and product.
    QTest::newRow("an FTDI port on its own bus")
        << Devices{{"FTDIBUS\\VID_0403+PID_6001+A50285BIA\\0000", "USB Serial Port (COM12)", 0}}
        << QStringList{"FTDI COM12"} << QStringList{};
    // A device that fails to start keeps the COM4 in its name, so having a port must not hide its
    // problem. The code is passed on as given, here 10, under DeviceProblem rather than
    // AdapterWithoutDriver.
    QTest::newRow("a CP2102 that cannot start")
        << Devices{{"USB\\VID_10C4&PID_EA60&REV_0100", "Silicon Labs CP210x USB to UART Bridge (COM4)", 10}}
        << QStringList{"CP210x COM4"} << QStringList{QString("%1 0 10").arg(PortCause::DeviceProblem)};
    QTest::newRow("Windows' own CDC-ACM driver")
        << Devices{{"USB\\VID_2E8A&PID_000A&MI_00", "USB Serial Device (COM5)", 0}} << QStringList{"CDC-ACM COM5"}
        << QStringList{};
    // The problem code of a device that is no adapter must not leak into the answer: the cause has
    // adapter -1 and problem 0, not 28.
    QTest::newRow("a mouse with a problem is no adapter")
        << Devices{{"USB\\VID_046D&PID_C077&REV_7200", "USB Input Device", 28}} << QStringList{}
        << QStringList{QString("%1 -1 0").arg(PortCause::NoAdapter)};
}

void TestPortSearch::windowsDeviceLists()
{
    using Devices = std::vector<quorvex::WindowsUsbDevice>;
    QFETCH(Devices, devices);
    QFETCH(QStringList, adapters);
    QFETCH(QStringList, causes);
    // The search works on the list it is handed, so these Windows rows need no Windows to run on.
    const quorvex::PortSearch search = quorvex::searchWindowsAdapters(devices);
    QStringList found;
    for (const quorvex::UsbSerialAdapter &a : search.adapters)
        found << QString::fromLatin1(quorvex::adapterChipName(a.chip)) + ' ' + a.ports.join(',');
    QCOMPARE(found, adapters);
    QStringList said;
    for (const PortCause &c : search.causes)
        said << QString("%1 %2 %3").arg(c.kind).arg(c.adapter).arg(c.problem);
    QCOMPARE(said, causes);
}

// Runs under QCoreApplication, with no display needed. The .moc include below is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPortSearch)
#include "tst_portsearch.moc"
