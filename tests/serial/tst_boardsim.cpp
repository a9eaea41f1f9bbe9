// The board simulator is a test part others rely on: what it sends in each mode, what it logs,
// and how it ends.

#include "boardsim.h"
#include "receiver.h"
#include "configline.h"
#include "serialport.h"

#include <QProcess>
#include <QTest>

using namespace quorvex;

namespace {

const QByteArray kCrLf = "\r\n";
const QByteArray kMarker = "<end>"; // sent by command after the answer, so nothing can hide behind it

// The example line without its line end; the tests append kCrLf where the board would send one.
QByteArray line()
{
    return BoardSimulator::exampleReceivedLine();
}

} // namespace

// The tests share no state: those that need a board start their own simulator and wait on its
// logged events instead of sleeping, so each can run alone. A slot ending in _data supplies the
// rows for the slot of the same name.
class tst_boardsim : public QObject
{
    Q_OBJECT

private slots:
    void exampleLineIsTheExampleSettings();
    void answers_data();
    void answers();
    void floodSendsGarbageThenTheLine();
    void modeCommandChangesTheAnswer();
    void logKeepsChunksInOrder();
    void endsWhenStdinCloses();
    void refusesUnknownOptions_data();
    void refusesUnknownOptions();
};

// Pins the literal bytes that the other expectations build on. The three slices cover the line
// without a gap: 12 + 96 + 38 = 146 bytes.
void tst_boardsim::exampleLineIsTheExampleSettings()
{
    const QByteArray example = line();
    QCOMPARE(example.size(), 146);
    QCOMPARE(example.left(12), QByteArray("N0CALL    12"));
    QCOMPARE(example.mid(12, 96), QByteArray("Teste").leftJustified(96, ' '));
    QCOMPARE(example.mid(108), QByteArray("2010/f010600-23.558000-51.054000035011"));

    // Cross-checked with the codec: the columns hold the fields the example settings name.
    const Decoded decoded = decodeConfigLine(example);
    QVERIFY(!decoded.error);
    QCOMPARE(decoded.steps.size(), kReceivedColumns.size());
    QCOMPARE(decoded.steps.front().text, QByteArray("N0CALL"));
    QCOMPARE(decoded.steps.back().number, 1); // telemetry
}

// Each row gives the simulator's arguments, whether a Z is written after the open, and every byte
// that must arrive before the marker.
void tst_boardsim::answers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("sendZ");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray reply = line() + kCrLf;
    QTest::newRow("normal answers the open") << QStringList{} << false << reply;
    // One reply for the open, a second for the single Z.
    QTest::newRow("normal answers the open and each Z") << QStringList{} << true << reply + reply;
    QTest::newRow("silent answers nothing") << QStringList{"--mode", "silent"} << true << QByteArray();
    QTest::newRow("z-only ignores the open") << QStringList{"--mode", "z-only"} << false << QByteArray();
    QTest::newRow("z-only answers Z") << QStringList{"--mode", "z-only"} << true << reply;
    QTest::newRow("noise puts two NULs in front of the line")
        << QStringList{"--mode", "noise"} << false << QByteArray(2, '\0') + reply;
    QTest::newRow("noise takes its bytes from --noise-hex")
        << QStringList{"--mode", "noise", "--noise-hex", "2d2d3b2e"} << false << "--;." + reply;
    QTest::newRow("noise-line sends a short line first")
        << QStringList{"--mode", "noise-line"} << false << "--;" + kCrLf + reply;
    // 150 is four more than the example's 146 bytes, hence four blanks, placed before the line
    // end.
    QTest::newRow("length pads the line with blanks")
        << QStringList{"--mode", "length", "--line-length", "150"} << false << line() + "    " + kCrLf;
    QTest::newRow("length cuts the line")
        << QStringList{"--mode", "length", "--line-length", "145"} << false << line().left(145) + kCrLf;
    // No line end follows the 80 bytes, so a reader waiting for one gets nothing complete.
    QTest::newRow("cut stops after 80 bytes") << QStringList{"--mode", "cut"} << false << line().left(80);
    QTest::newRow("--line replaces the line") << QStringList{"--line", "ABC"} << false << "ABC" + kCrLf;
    // The explicit size of 5 is needed because the first byte is NUL, which would otherwise end
    // the literal at once.
    QTest::newRow("--line-hex gives any bytes")
        << QStringList{"--line-hex", "000d0a80ff"} << false << QByteArray("\0\r\n\x80\xff", 5) + kCrLf;
    // The one Z written here stays far below the 1000 given, so the board is still there to send
    // the marker.
    QTest::newRow("vanish-after answers like normal before it vanishes")
        << QStringList{"--mode", "vanish-after", "--vanish-after", "1000"} << true << reply + reply;
}

void tst_boardsim::answers()
{
    QFETCH(QStringList, args);
    QFETCH(bool, sendZ);
    QFETCH(QByteArray, expected);

    // The answer comes a while after the open: the port's open drops whatever was queued before it
    // had finished, and a board answering at once could lose its line there under a heavy load.
    BoardSimulator board(args << "--boot-delay-ms" << "200");
    QVERIFY(board.start());
    SerialPort port;
    // Attached before the open, so that the first bytes of the answer are already collected.
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    QVERIFY(board.waitForEvent("open"));
    // A board that answers the open has its line out before anything else is asked of it.
    if (!args.contains(QStringLiteral("silent")) && !args.contains(QStringLiteral("z-only")))
        QVERIFY(board.waitForEvent("drained"));
    if (sendZ) {
        QVERIFY(port.write("Z"));
        // The Z travels through the device and the marker command through another channel. Waiting
        // until the board has logged the byte keeps the marker from overtaking it.
        QVERIFY(board.waitForEvent("received 1"));
    }
    board.command("send " + kMarker.toHex());
    QVERIFY(receiver.waitForEnd(kMarker));
    // Compares everything received, so a missing or an extra byte fails. For a board that should
    // stay silent, the marker must stand alone.
    QCOMPARE(receiver.bytes, expected + kMarker);
}

void tst_boardsim::floodSendsGarbageThenTheLine()
{
    const qsizetype floodBytes = 1 << 20;
    BoardSimulator board({"--mode", "flood", "--boot-delay-ms", "0"});
    QVERIFY(board.start());
    SerialPort port;
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    const QByteArray tail = line() + kCrLf;
    QVERIFY(receiver.waitForEnd(tail));
    // 1048576 bytes of garbage plus 146 + 2 for the line and its end.
    QCOMPARE(receiver.bytes.size(), floodBytes + tail.size());
    // Garbage means every byte value, line ends and NUL included.
    const QByteArray garbage = receiver.bytes.left(floodBytes);
    for (char c : {'\0', '\r', '\n', '\x80', '\xff', 'Z'})
        QVERIFY(garbage.contains(c));
}

void tst_boardsim::modeCommandChangesTheAnswer()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    Receiver receiver(port);
    port.setDevice(board.devicePath());
    port.open();
    board.command("mode length 147");
    // The new mode must be in force before the Z arrives, or the board would still treat it as
    // silent.
    QVERIFY(board.waitForEvent("mode"));
    QVERIFY(port.write("Z"));
    QVERIFY(board.waitForEvent("received 1"));
    board.command("line");
    // The Z gets the line padded to 147 bytes, while the line command sends it unpadded even
    // though the length mode is still set.
    const QByteArray expected = line() + ' ' + kCrLf + line() + kCrLf;
    // Only the second line can satisfy this wait: in the first, a blank stands between the text
    // and the line end.
    QVERIFY(receiver.waitForEnd(line() + kCrLf));
    QCOMPARE(receiver.bytes, expected);
}

void tst_boardsim::logKeepsChunksInOrder()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    SerialPort port;
    port.setDevice(board.devicePath());
    port.open();
    const QList<QByteArray> pieces{"first", QByteArray("\0\r\n", 3), "\x80\xff last"};
    qsizetype total = 0;
    for (const QByteArray &piece : pieces) {
        QVERIFY(port.write(piece));
        // The event carries the running total, not the size of the piece: 5, then 8, then 15.
        total += piece.size();
        // One chunk per write: the board has read each before the next goes out.
        QVERIFY(board.waitForEvent("received " + QByteArray::number(total)));
    }
    const auto chunks = board.receivedChunks();
    QCOMPARE(chunks.size(), pieces.size());
    for (int i = 0; i < pieces.size(); ++i) {
        QCOMPARE(chunks[i].second, pieces[i]);
        if (i > 0)
            QVERIFY(chunks[i].first >= chunks[i - 1].first);
    }
    QCOMPARE(board.received(), pieces.join());
}

void tst_boardsim::endsWhenStdinCloses()
{
    QProcess simulator;
    simulator.start(BoardSimulator::programPath(), {});
    QVERIFY(simulator.waitForStarted());
    // Waits with the event loop running, which QProcess needs to take in the output.
    QVERIFY(QTest::qWaitFor([&] { return simulator.canReadLine(); }, 5000));
    QVERIFY(simulator.readLine().startsWith("/dev/pts/"));
    // Gives the simulator end of file on its standard input, the only request to stop it gets
    // here.
    simulator.closeWriteChannel();
    QVERIFY(simulator.waitForFinished(5000));
    // Checked apart from the exit code, because a crash would make that code meaningless.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
}

void tst_boardsim::refusesUnknownOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown mode") << QStringList{"--mode", "chatty"};
    QTest::newRow("unknown option") << QStringList{"--speed", "9600"};
    QTest::newRow("malformed hex") << QStringList{"--line-hex", "0g"};
    QTest::newRow("odd number of hex digits") << QStringList{"--line-hex", "414"};
    QTest::newRow("negative count") << QStringList{"--line-length", "-1"};
    QTest::newRow("missing value") << QStringList{"--mode"};
}

void tst_boardsim::refusesUnknownOptions()
{
    QFETCH(QStringList, args);
    QProcess simulator;
    simulator.start(BoardSimulator::programPath(), args);
    // A simulator that accepted the option would keep running, as its standard input stays open,
    // and this wait would time out.
    QVERIFY(simulator.waitForFinished(5000));
    QCOMPARE(simulator.exitCode(), 2);
    QVERIFY(simulator.readAllStandardOutput().isEmpty()); // no device path: nothing to open
}

// Runs on a QCoreApplication: the tests need an event loop but no display.
QTEST_GUILESS_MAIN(tst_boardsim)
#include "tst_boardsim.moc"
