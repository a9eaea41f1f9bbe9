#include "boardsim.h"
#include "receiver.h"
#include "readrules.h"
#include "serialport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using namespace quorvex;
using namespace std::chrono_literals;

namespace {

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

// CPU time (user + system) this process has used so far.
std::chrono::microseconds processCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval &t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Leaves the device at 1200 baud, two stop bits, hardware and software flow control, so that the
// open has something to correct.
void spoilDeviceSettings(const QString &path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios settings{};
    tcgetattr(fd, &settings);
    settings.c_cflag |= CSTOPB | CRTSCTS;
    settings.c_iflag |= IXON | IXOFF;
    cfsetispeed(&settings, B1200);
    cfsetospeed(&settings, B1200);
    QCOMPARE(tcsetattr(fd, TCSANOW, &settings), 0);
    ::close(fd);
}

QString loginName()
{
    return QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
}

// A group other than root's for a device node: root may give any group away, anyone else only
// their own.
gid_t someOtherGroup()
{
    if (geteuid() != 0)
        return getegid();
    for (const char *name : {"dialout", "uucp", "nogroup", "users"}) {
        if (const group *g = getgrnam(name))
            return g->gr_gid;
    }
    return 65534;
}

QString groupName(gid_t gid)
{
    const group *g = getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

} // namespace

class tst_serialport : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void openAndClose();
    void openSetsTheLineSettings();
    void openFailureCarriesTheSystemReason_data();
    void openFailureCarriesTheSystemReason();
    void secondOpenOfTheSameDeviceFails();
    void permissionAdvice_data();
    void permissionAdvice();
    void unreadableNodeFailsWithAdvice();
    void missingDeviceGetsNoAdvice();
    void listPortsJoinsTheListerNames_data();
    void listPortsJoinsTheListerNames();
    void systemPortsAreSortedDevicePaths();
    void writeArrivesByteExact_data();
    void writeArrivesByteExact();
    void writeOnClosedPortSendsNothing();
    void receivedBytesArriveExactly();
    void bytesQueuedBeforeTheOpenAreDiscarded();
    void boardAnswersTheOpen();
    void vanishedDeviceClosesThePort_data();
    void vanishedDeviceClosesThePort();
    void readAllOnClosedPortThrows();
};

void tst_serialport::defaults()
{
    SerialPort port;
    QCOMPARE(port.device(), QStringLiteral("/dev/ttyS0"));
    QVERIFY(!port.isActive());
    port.setDevice(QStringLiteral("/dev/pts/99"));
    QCOMPARE(port.device(), QStringLiteral("/dev/pts/99"));
}

void tst_serialport::openAndClose()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    port.setDevice(board.devicePath());
    port.open();
    QVERIFY(port.isActive());
    QVERIFY(board.waitForEvent("open"));

    port.close();
    QVERIFY(!port.isActive());
    QVERIFY(board.waitForEvent("close"));
    port.close(); // a second close is harmless
    QVERIFY(!port.isActive());

    // The lock and the descriptor are released: the device opens again.
    port.open();
    QVERIFY(port.isActive());
    QVERIFY(board.waitForEvent("open", 2));
}

void tst_serialport::openSetsTheLineSettings()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    spoilDeviceSettings(board.devicePath());
    if (QTest::currentTestFailed())
        return;

    SerialPort port;
    port.setDevice(board.devicePath());
    board.command("settings");
    QCOMPARE(board.waitForEventWithPrefix("settings"), QByteArray("settings 1200 8N2 rtscts=1 xonxoff=1"));

    port.open();
    QVERIFY(board.waitForEvent("open"));
    board.command("settings");
    QVERIFY(board.waitForEvent("settings 9600 8N1 rtscts=0 xonxoff=0"));
}

void tst_serialport::openFailureCarriesTheSystemReason_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("systemError");

    QTest::newRow("missing device") << "/dev/quorvex-no-such-port" << ENOENT;
    QTest::newRow("not a terminal") << "/dev/null" << ENOTTY;
}

void tst_serialport::openFailureCarriesTheSystemReason()
{
    QFETCH(QString, device);
    QFETCH(int, systemError);

    SerialPort port;
    port.setDevice(device);
    try {
        port.open();
        QFAIL("open did not throw");
    } catch (const SerialError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QString::fromLocal8Bit(std::strerror(systemError)));
    }
    QVERIFY(!port.isActive());
}

void tst_serialport::secondOpenOfTheSameDeviceFails()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort first;
    SerialPort second;
    first.setDevice(board.devicePath());
    second.setDevice(board.devicePath());
    first.open();
    QVERIFY_THROWS_EXCEPTION(SerialError, second.open());
    QVERIFY(!second.isActive());
    QVERIFY(first.isActive());

    first.close();
    second.open();
    QVERIFY(second.isActive());
}

// QSerialPort reports a device that another program holds (its lock file) and a device node the
// user may not open alike, as PermissionError. Holding the device makes that error come for real
// whoever runs the test, root included; the access check, injected where root would pass any,
// tells the two causes apart.
void tst_serialport::permissionAdvice_data()
{
    QTest::addColumn<bool>("userMayUseIt");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("wantGroupAdvice");
    QTest::addColumn<bool>("wantAdminAdvice");

    QTest::newRow("held by another program: the message alone") << true << 0660 << false << false;
    QTest::newRow("denied, the group may: join the group") << false << 0660 << true << false;
    QTest::newRow("denied, the group may only write: ask the administrator") << false << 0620 << false << true;
    QTest::newRow("denied, owner only: ask the administrator") << false << 0600 << false << true;
}

void tst_serialport::permissionAdvice()
{
    QFETCH(bool, userMayUseIt);
    QFETCH(int, mode);
    QFETCH(bool, wantGroupAdvice);
    QFETCH(bool, wantAdminAdvice);

    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    const QString device = board.devicePath();
    const QByteArray path = QFile::encodeName(device);
    const gid_t gid = someOtherGroup();
    QCOMPARE(chown(path.constData(), uid_t(-1), gid), 0);
    QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);

    SerialPort holder;
    holder.setDevice(device);
    holder.open();
    SerialPort port;
    port.setDevice(device);
    QStringList checked;
    port.setAccessCheck([&](const QString &asked) {
        checked << asked;
        return userMayUseIt;
    });
    try {
        port.open();
        QFAIL("open did not throw");
    } catch (const SerialError &error) {
        QCOMPARE(checked, QStringList{device});
        QCOMPARE(error.device(), device);
        QCOMPARE(error.denied().has_value(), !userMayUseIt);
        QCOMPARE(error.busy(), userMayUseIt); // the holder has it: busy, not a question of rights
        // Who may use the node: what the window and the command line word as their advice.
        if (wantGroupAdvice || wantAdminAdvice) {
            QVERIFY(error.denied().has_value());
            QCOMPARE(error.denied()->group, groupName(gid));
            QCOMPARE(error.denied()->user, loginName());
            QCOMPARE(error.denied()->groupMayReadWrite, wantGroupAdvice);
        }
    }
    QVERIFY(!port.isActive());
    QVERIFY(holder.isActive());
}

// The system's own check on a node the user may not open. Root opens anything, so only an
// ordinary user can see this; the rows above cover the logic for root.
void tst_serialport::unreadableNodeFailsWithAdvice()
{
    if (geteuid() == 0)
        QSKIP("root may open any device node");
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    const QString device = board.devicePath();
    const QByteArray path = QFile::encodeName(device);
    // The owner's bits are the ones that count for the owner: none, though the group may.
    QCOMPARE(chown(path.constData(), uid_t(-1), getegid()), 0);
    QCOMPARE(chmod(path.constData(), 0060), 0);
    QVERIFY(!SerialPort::userMayReadWrite(device));

    SerialPort port;
    port.setDevice(device);
    try {
        port.open();
        QFAIL("open did not throw");
    } catch (const SerialError &error) {
        QVERIFY(error.denied().has_value());
        QCOMPARE(error.denied()->group, groupName(getegid()));
        QCOMPARE(error.denied()->user, loginName());
        QVERIFY(error.denied()->groupMayReadWrite);
        QVERIFY(!error.busy());
    }
    QVERIFY(!port.isActive());
}

void tst_serialport::missingDeviceGetsNoAdvice()
{
    SerialPort port;
    port.setDevice(QStringLiteral("/dev/quorvex-no-such-port"));
    port.setAccessCheck([](const QString &) { return false; });
    try {
        port.open();
        QFAIL("open did not throw");
    } catch (const SerialError &error) {
        QVERIFY(!error.denied().has_value());
        QVERIFY(!error.busy());
        QCOMPARE(error.device(), QStringLiteral("/dev/quorvex-no-such-port"));
    }
}

void tst_serialport::listPortsJoinsTheListerNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("list");

    QTest::newRow("no port gives the empty text") << QStringList{} << "";
    QTest::newRow("one port has no separator") << QStringList{"COM3"} << "COM3";
    QTest::newRow("names keep the lister's order") << QStringList{"COM7", "COM3", "COM10"} << "COM7,COM3,COM10";
    QTest::newRow("full device paths") << QStringList{"/dev/pts/5", "/dev/ttyUSB0"} << "/dev/pts/5,/dev/ttyUSB0";
}

void tst_serialport::listPortsJoinsTheListerNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, list);

    SerialPort port;
    int calls = 0;
    port.setPortLister([&] {
        ++calls;
        return names;
    });
    QCOMPARE(port.listPorts(), list);
    QCOMPARE(splitPortList(port.listPorts()), names);
    QCOMPARE(calls, 2); // read anew each time, never cached
}

void tst_serialport::systemPortsAreSortedDevicePaths()
{
    const QStringList ports = SerialPort::systemPorts();
    QStringList sorted = ports;
    sortPortNames(sorted); // ttyS2 before ttyS10, as every list of ports shows them
    QCOMPARE(ports, sorted);
    for (const QString &name : ports)
        QVERIFY2(name.startsWith(QLatin1String("/dev/")), qPrintable(name));
    // One entry of details for each name, in its order; a name the system does not know has none.
    const QList<SerialPort::PortDetails> details =
        SerialPort::describePorts(QStringList(ports) << QStringLiteral("/dev/quorvex-no-such-port"));
    QCOMPARE(details.size(), ports.size() + 1);
    const SerialPort::PortDetails &unknown = details.last();
    QVERIFY(unknown.description.isEmpty() && unknown.manufacturer.isEmpty() && unknown.serialNumber.isEmpty());
    QVERIFY(!unknown.vendorId && !unknown.productId);

    SerialPort port; // the default lister is the system's
    QCOMPARE(port.listPorts(), ports.join(u','));
}

void tst_serialport::writeArrivesByteExact_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");

    QTest::newRow("one Z") << QList<QByteArray>{"Z"};
    QTest::newRow("two Z as two writes") << QList<QByteArray>{"Z", "Z"};
    QTest::newRow("every byte value, NUL, CR and 0x80+ included") << QList<QByteArray>{everyByteValue()};
    QTest::newRow("a 146-byte line in six pieces")
        << QList<QByteArray>{QByteArray(12, 'a'), QByteArray(33, 'b'), QByteArray(32, 'c'),
                             QByteArray(31, 'd'), QByteArray(34, 'e'), "2010"};
    QTest::newRow("more than the pty buffers at once") << QList<QByteArray>{QByteArray(qsizetype{64} * 1024, '\x80')};
}

void tst_serialport::writeArrivesByteExact()
{
    QFETCH(QList<QByteArray>, writes);

    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    port.setDevice(board.devicePath());
    port.open();
    QByteArray expected;
    for (const QByteArray &bytes : writes) {
        QVERIFY(port.write(bytes));
        expected += bytes;
    }
    QVERIFY(board.waitForReceived(expected.size()));
    QCOMPARE(board.received(), expected);
}

void tst_serialport::writeOnClosedPortSendsNothing()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    port.setDevice(board.devicePath());
    QVERIFY(!port.write("never opened"));
    port.open();
    port.close();
    QVERIFY(!port.write("after close"));

    // Whatever reaches the board now comes after anything the closed port might have sent.
    port.open();
    QVERIFY(port.write("X"));
    QVERIFY(board.waitForReceived(1));
    QCOMPARE(board.received(), QByteArray("X"));
}

void tst_serialport::receivedBytesArriveExactly()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    QVERIFY(board.waitForEvent("open"));

    const QByteArray expected = everyByteValue() + "\r\n" + everyByteValue();
    board.command("send " + expected.toHex());
    QVERIFY(receiver.waitFor(expected.size()));
    QCOMPARE(receiver.bytes, expected);
    QVERIFY(receiver.events >= 1);
    QCOMPARE(port.readAll(), QByteArray()); // nothing left waiting
}

void tst_serialport::bytesQueuedBeforeTheOpenAreDiscarded()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    board.command("send 41424344");
    QVERIFY(board.waitForEvent("drained"));

    SerialPort port;
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    board.command("line");
    const QByteArray expected = BoardSimulator::exampleReceivedLine() + "\r\n";
    QVERIFY(receiver.waitFor(expected.size()));
    QCOMPARE(receiver.bytes, expected);
}

void tst_serialport::boardAnswersTheOpen()
{
    BoardSimulator board;
    QVERIFY(board.start());
    SerialPort port;
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    // DTR and RTS are refused by a pty; the port must stay usable all the same.
    port.setDtr(true);
    port.setRts(true);
    port.setDtr(false);
    port.setRts(false);
    QVERIFY(port.isActive());

    const QByteArray expected = BoardSimulator::exampleReceivedLine() + "\r\n";
    QVERIFY(receiver.waitFor(expected.size()));
    QCOMPARE(receiver.bytes, expected);
    QVERIFY(isAcceptableReply(receiver.bytes));
}

void tst_serialport::vanishedDeviceClosesThePort_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("trigger"); // a command to the simulator, or bytes to write

    QTest::newRow("board told to vanish") << QStringList{"--mode", "silent"} << QByteArray("vanish");
    QTest::newRow("board gone right after the open") << QStringList{"--mode", "vanish-read"} << QByteArray();
    QTest::newRow("board gone in the middle of a write")
        << QStringList{"--mode", "vanish-after", "--vanish-after", "20"} << QByteArray(146, 'w');
}

void tst_serialport::vanishedDeviceClosesThePort()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, trigger);

    BoardSimulator board(args);
    QVERIFY(board.start());
    SerialPort port;
    QSignalSpy lost(&port, &SerialPort::lostConnection);
    port.setDevice(board.devicePath());
    port.open();
    if (trigger == "vanish")
        board.command(trigger);
    else if (!trigger.isEmpty())
        port.write(trigger); // may or may not get everything out before the board goes

    QVERIFY(lost.count() == 1 || lost.wait(10000));
    QVERIFY(!port.isActive());
    QVERIFY(board.waitForEvent("vanish"));

    // A dead descriptor left open makes QSerialPort report ReadError as fast as it can. Over a
    // second of event processing the process must stay near idle: a storm burns the whole second.
    const auto before = processCpuTime();
    QTest::qWait(1000);
    const auto used = processCpuTime() - before;
    QVERIFY2(used < 300ms, qPrintable(QStringLiteral("%1 us of CPU while idle").arg(used.count())));
    QCOMPARE(lost.count(), 1);
    QVERIFY(!port.write("Z"));
    QVERIFY_THROWS_EXCEPTION(SerialError, port.readAll());

    port.close(); // harmless after the device went away
    QCOMPARE(lost.count(), 1);
}

void tst_serialport::readAllOnClosedPortThrows()
{
    SerialPort port;
    QVERIFY_THROWS_EXCEPTION(SerialError, port.readAll());
}

QTEST_GUILESS_MAIN(tst_serialport)
#include "tst_serialport.moc"
