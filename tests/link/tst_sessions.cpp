// The read and write sessions that both front ends drive, stepped tick by tick on an in-process
// port: every ending of a read and of a write, and the verify's comparison.

#include "exampleline.h"
#include "fakeport.h"
#include "readsession.h"
#include "verify.h"
#include "writesession.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvex;

// The declarations let these types be test columns, fetched with QFETCH. The macro specialises a
// Qt template, so it has to stand outside the namespaces and name each type in full.
Q_DECLARE_METATYPE(quorvex::ReadFault)
Q_DECLARE_METATYPE(quorvex::WriteFault)
Q_DECLARE_METATYPE(quorvex::Field)

namespace {

// Overwrites columns in place. Columns count from 1, as in the comparison's results, hence the -
// 1: column 13 with "Velho" replaces the bytes at index 12 to 16. As many bytes go out as come in,
// so later columns keep their places as long as the text ends within the line. The line is taken
// by value, so the caller's copy stays as it was.
QByteArray withColumns(QByteArray line, int first, const QByteArray &text)
{
    line.replace(first - 1, text.size(), text);
    return line;
}

// Lists, not single values, so that a test also sees a signal that came twice or one that should
// not have come at all.
struct ReadOutcome {
    QList<QByteArray> accepted;
    QList<ReadFault> faults;
};

// Has to be called before the read starts, because start() can fail at once and the signal would
// be missed. The lambdas hold the outcome by reference, so it must stay alive while the session
// can still emit.
void watch(ReadSession &session, ReadOutcome &outcome)
{
    QObject::connect(&session, &ReadSession::accepted, [&](const QByteArray &line) { outcome.accepted << line; });
    QObject::connect(&session, &ReadSession::failed, [&](ReadFault fault) { outcome.faults << fault; });
}

// A read of the one board on COM3, started: the common beginning of the read tests.
struct StartedRead {
    // The order of the members matters: the session is given the port's address, so the port is
    // built first and destroyed last. The tests also unpack the struct by position as port,
    // session, outcome.
    FakePort port;
    ReadSession session;
    ReadOutcome outcome;

    // The port list is filled before start(), which looks for its board there. The empty device
    // name means that none was chosen, so the single entry COM3 is taken.
    explicit StartedRead(ReadTiming timing = {})
        : session(&port, timing)
    {
        port.ports = {"COM3"};
        watch(session, outcome);
        session.start({});
    }
};

} // namespace

// Each test builds its own port and session, so nothing carries over between them. The tests
// mostly call tick() themselves instead of waiting for the session's timer, which makes the number
// of ticks exact and the run fast.
class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void startEndsAtOnceWhenNoBoardCanAnswer_data();
    void startEndsAtOnceWhenNoBoardCanAnswer();
    void theTickAcceptsTheFirstLine();
    void aNoiseLineWaitsForTheNextTick();
    void aSilentBoardIsGivenUpAfterTheLastTick();
    void anUnpluggedBoardEndsTheRead_data();
    void anUnpluggedBoardEndsTheRead();
    void aWholeLineIsTakenAtOnceWhenAsked();
    void aChosenPortIsAskedWithoutAPulse();
    void aChosenPortThatCannotBeRead_data();
    void aChosenPortThatCannotBeRead();
    void theBufferKeepsListeningAfterTheLine();
    void theWriteAsksItsSourceAtTheFirstAndTheLastTick();
    void writeEndings_data();
    void writeEndings();
    void ticksAfterTheLastPieceDoNothing();
    void whatCameBeforeTheRestartIsDroppedWhenAsked_data();
    void whatCameBeforeTheRestartIsDroppedWhenAsked();
    void piecesGoBackInTheBoardsOrder();
    void verifyComparesBytes_data();
    void verifyComparesBytes();
};

void TestSessions::startEndsAtOnceWhenNoBoardCanAnswer_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<bool>("vanishOnPulse");
    QTest::addColumn<ReadFault>("fault");
    QTest::addColumn<int>("pulses");
    // The pulse count shows how far start() got: it stays 0 when the read ends before or at the
    // open, and is 1 only when the port is lost during the pulse.
    QTest::newRow("no port") << QStringList{} << QString() << false << false << ReadFault::NoPort << 0;
    QTest::newRow("two ports, none chosen") << QStringList{"COM3", "COM7"} << QString() << false << false
                                            << ReadFault::SeveralPorts << 0;
    QTest::newRow("the open fails") << QStringList{"COM3"} << QString() << true << false << ReadFault::OpenFailed << 0;
    QTest::newRow("gone during the pulse") << QStringList{"COM3"} << QString() << false << true
                                           << ReadFault::LostConnection << 1;
    // The port list is empty, yet the fault is OpenFailed and not NoPort: a given device goes
    // straight to the open.
    QTest::newRow("a device given needs no list") << QStringList{} << QStringLiteral("COM9") << true << false
                                                  << ReadFault::OpenFailed << 0;
}

void TestSessions::startEndsAtOnceWhenNoBoardCanAnswer()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, device);
    QFETCH(bool, openFails);
    QFETCH(bool, vanishOnPulse);
    QFETCH(ReadFault, fault);
    QFETCH(int, pulses);
    FakePort port;
    port.ports = ports;
    port.vanishOnPulse = vanishOnPulse;
    if (openFails)
        port.openError = SerialError("Permission denied", QStringLiteral("COM3"), std::nullopt, true);
    ReadSession session(&port);
    ReadOutcome outcome;
    watch(session, outcome);
    session.start(device);
    // start() reports its failure before it returns, so the checks can follow directly without
    // running the event loop.
    QCOMPARE(outcome.faults, QList<ReadFault>{fault});
    QVERIFY(outcome.accepted.isEmpty());
    QVERIFY(!session.isRunning());
    QVERIFY(!session.timer()->isActive());
    QCOMPARE(port.pulses, pulses);
    // The details of an open error are kept only for OpenFailed; the other faults leave them
    // empty.
    QCOMPARE(session.openFailure().has_value(), openFails);
    if (openFails)
        QVERIFY(session.openFailure()->busy()); // the facts travel; the words are the front end's
    if (!device.isEmpty())
        QCOMPARE(port.device(), device);
}

void TestSessions::theTickAcceptsTheFirstLine()
{
    StartedRead read;
    auto &[port, session, outcome] = read;
    QSignalSpy ticked(&session, &ReadSession::ticked);
    QCOMPARE(port.pulses, 1);
    QVERIFY(session.timer()->isActive());
    port.receive("\x00\x01" + fixtures::exampleReceivedLine() + "\r\n");
    QVERIFY(outcome.accepted.isEmpty()); // the window waits for its tick
    session.tick();
    QCOMPARE(port.written, QByteArrayList{"Z"}); // the "Z" goes out before the verdict
    QCOMPARE(ticked.size(), 1);
    QCOMPARE(outcome.accepted, QList<QByteArray>{fixtures::exampleReceivedLine()});
    QVERIFY(!session.timer()->isActive());
    QVERIFY(port.isActive()); // open for the write
}

void TestSessions::aNoiseLineWaitsForTheNextTick()
{
    StartedRead read;
    auto &[port, session, outcome] = read;
    // A good line is already in the buffer, but only the first line is judged, and "--;" is far
    // too short. The tick therefore drops both, and the good line has to come again.
    port.receive("--;\r\n" + fixtures::exampleReceivedLine() + "\r\n");
    session.tick(); // the first line is the noise: refused, and what came is forgotten
    QVERIFY(outcome.accepted.isEmpty());
    QVERIFY(session.buffer().isEmpty());
    QVERIFY(session.timer()->isActive());
    port.receive(fixtures::exampleReceivedLine() + "\r\n"); // the answer to the tick's "Z"
    session.tick();
    QCOMPARE(outcome.accepted, QList<QByteArray>{fixtures::exampleReceivedLine()});
    QCOMPARE(session.ticks(), 2);
}

void TestSessions::aSilentBoardIsGivenUpAfterTheLastTick()
{
    StartedRead read;
    auto &[port, session, outcome] = read;
    // This many ticks may pass in silence; the one after the loop is the one that gives up.
    for (int i = 0; i < kReplyTicksBeforeGivingUp; ++i) {
        session.tick();
        QVERIFY(outcome.faults.isEmpty());
    }
    session.tick();
    QCOMPARE(outcome.faults, QList<ReadFault>{ReadFault::GaveUp});
    // The tick that gives up also sends its "Z" first, hence one write more than the waiting
    // ticks.
    QCOMPARE(port.written.size(), kReplyTicksBeforeGivingUp + 1);
    QVERIFY(!port.isActive()); // a read that gave up lets the port go
    session.tick();            // a late tick changes nothing
    QCOMPARE(port.written.size(), kReplyTicksBeforeGivingUp + 1);
}

void TestSessions::anUnpluggedBoardEndsTheRead_data()
{
    QTest::addColumn<bool>("noticedByThePort");
    QTest::newRow("the port reports it") << true;
    QTest::newRow("the tick finds the port closed") << false;
}

void TestSessions::anUnpluggedBoardEndsTheRead()
{
    QFETCH(bool, noticedByThePort);
    StartedRead read;
    auto &[port, session, outcome] = read;
    if (noticedByThePort) {
        port.vanish();
    } else {
        // Here the port is closed before the tick runs. The tick has to look at the port before it
        // sends, or a "Z" would be written to a closed port and the check for no writes would
        // fail.
        port.close();
        session.tick();
    }
    QCOMPARE(outcome.faults, QList<ReadFault>{ReadFault::LostConnection});
    QVERIFY(port.written.isEmpty());
    QVERIFY(!session.timer()->isActive());
}

void TestSessions::aWholeLineIsTakenAtOnceWhenAsked()
{
    ReadTiming timing;
    timing.acceptWholeLineAtOnce = true;
    StartedRead read(timing);
    auto &[port, session, outcome] = read;
    // The example line has 146 bytes, which the length rule would accept even without a line end.
    // Taking it now would cut a longer line, since up to 149 bytes are allowed, so the early path
    // also has to wait for the end.
    port.receive(fixtures::exampleReceivedLine()); // not whole until its end has come
    QVERIFY(outcome.accepted.isEmpty());
    port.receive("\r\n");
    QCOMPARE(outcome.accepted, QList<QByteArray>{fixtures::exampleReceivedLine()});
    QVERIFY(port.written.isEmpty()); // no tick was needed
    QVERIFY(!session.timer()->isActive());

    // A whole line that is not a configuration line waits for the ticks as before.
    session.start({});
    port.receive("--;\r\n");
    // The outcome spans both reads, so 1 is still the line from the first one.
    QCOMPARE(outcome.accepted.size(), 1);
    QVERIFY(session.timer()->isActive());
}

void TestSessions::aChosenPortIsAskedWithoutAPulse()
{
    FakePort port;
    port.ports = {"COM3", "COM7"};
    ReadSession session(&port);
    ReadOutcome outcome;
    watch(session, outcome);
    // Two ports are present, which would end a plain start() with SeveralPorts. The chosen port is
    // opened once and asked twice straight away, without a pulse and before the first tick.
    session.startChosen(QStringLiteral("COM7"));
    QCOMPARE(port.device(), QStringLiteral("COM7"));
    QCOMPARE(port.pulses, 0);
    QCOMPARE(port.opens, 1);
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its own arguments.
    QCOMPARE(port.written, (QByteArrayList{"Z", "Z"}));
    QCOMPARE(session.ports(), QStringList{"COM7"});
    QVERIFY(session.onChosenPort());
    QVERIFY(session.timer()->isActive());
    port.receive(fixtures::exampleReceivedLine() + "\r\n");
    session.tick();
    QCOMPARE(outcome.accepted, QList<QByteArray>{fixtures::exampleReceivedLine()});
    // The two asks at the start do not count as ticks, so the chosen port still gets its full
    // number of them.
    QCOMPARE(session.ticks(), 1);

    // A read click after it is a read of its own again.
    session.start({});
    // This start() finds two ports and none chosen, so it ends in a fault; the mark of the chosen
    // port has to be cleared even then.
    QVERIFY(!session.onChosenPort());
}

// A port that goes when a given write has left (0-based).
struct VanishingPort : FakePort {
    // The default of -1 means never: once a write is recorded, its index is at least 0.
    int vanishAfterWrite = -1;
    bool write(QByteArrayView bytes) override
    {
        // The write is passed on first, so it is recorded and its result is settled before the
        // port goes. The caller gets a successful write on a port that is already lost, and the
        // session hears of the loss while it is still inside startChosen().
        const bool sent = FakePort::write(bytes);
        if (written.size() - 1 == vanishAfterWrite)
            vanish();
        return sent;
    }
};

// What ends a read of a chosen port before its first tick, and what reached the port by then.
void TestSessions::aChosenPortThatCannotBeRead_data()
{
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<int>("vanishAfterWrite");
    QTest::addColumn<ReadFault>("fault");
    QTest::addColumn<QByteArrayList>("written");

    QTest::newRow("does not open") << true << -1 << ReadFault::OpenFailed << QByteArrayList{};
    // The second "Z" must not follow: the session has to check after each write whether the read
    // is still running.
    QTest::newRow("gone after the first ask") << false << 0 << ReadFault::LostConnection << QByteArrayList{"Z"};
    QTest::newRow("gone after the second ask") << false << 1 << ReadFault::LostConnection
                                               << QByteArrayList{"Z", "Z"};
}

void TestSessions::aChosenPortThatCannotBeRead()
{
    QFETCH(bool, openFails);
    QFETCH(int, vanishAfterWrite);
    QFETCH(ReadFault, fault);
    QFETCH(QByteArrayList, written);

    VanishingPort port;
    if (openFails)
        port.openError = SerialError("No such file or directory", QStringLiteral("COM7"), std::nullopt);
    port.vanishAfterWrite = vanishAfterWrite;
    ReadSession session(&port);
    ReadOutcome outcome;
    watch(session, outcome);
    session.startChosen(QStringLiteral("COM7"));
    QCOMPARE(outcome.faults, QList<ReadFault>{fault}); // once, also when the port said so first
    QCOMPARE(session.fault(), std::optional<ReadFault>(fault));
    QCOMPARE(port.written, written);
    QCOMPARE(port.pulses, 0);
    QVERIFY(!session.isRunning());
    QVERIFY(!session.timer()->isActive());
    QCOMPARE(session.openFailure().has_value(), openFails);
    // Nothing that comes now is kept.
    port.receive("late");
    // The session has ended, so bytes that still come in must not fill its buffer.
    QVERIFY(session.buffer().isEmpty());
}

void TestSessions::theBufferKeepsListeningAfterTheLine()
{
    StartedRead read;
    auto &[port, session, outcome] = read;
    port.receive("\x00" + fixtures::exampleReceivedLine() + "\r\n");
    session.tick();
    QCOMPARE(session.buffer(), fixtures::exampleReceivedLine() + "\r\n"); // cleaned of its noise
    // The buffer already holds the line, so this goes beyond the cap and the surplus is cut.
    port.receive(QByteArray(kReceiveBufferCap, 'x'));
    QCOMPARE(session.buffer().size(), kReceiveBufferCap); // kept, and bounded
    session.cancel();
    port.receive("more");
    QCOMPARE(session.buffer().size(), kReceiveBufferCap);
}

void TestSessions::theWriteAsksItsSourceAtTheFirstAndTheLastTick()
{
    FakePort port;
    port.setDevice(QStringLiteral("COM3"));
    port.open();
    WriteSession session(&port);
    Settings settings;
    settings.comment = "Teste";
    int linesAsked = 0;
    int phgAsked = 0;
    // The source is two callbacks, run at different ticks. They capture the settings by reference,
    // so each sees the values of the moment it is called; the counters show that each is called
    // once.
    session.start(WriteSource{[&]() -> std::optional<QByteArray> {
                                  ++linesAsked;
                                  return encodeConfigLine(settings);
                              },
                              [&] {
                                  ++phgAsked;
                                  return encodePhgDigits(settings);
                              }});
    QVERIFY(port.written.isEmpty()); // the first piece goes at the first tick, not at the start
    session.tick();
    settings.comment = "Editado"; // after the first tick: too late for the line
    settings.power = 5;           // before the last: in time for the PHG digits
    // Starts at 1 because the first tick has already run; together that makes kWritePieces ticks,
    // one for each piece.
    for (int i = 1; i < kWritePieces; ++i)
        session.tick();
    QCOMPARE(linesAsked, 1);
    QCOMPARE(phgAsked, 1);
    // The expected write mixes two moments: the comment as it was at the first tick and the power
    // as it was at the last. No single state of the settings would give these bytes.
    Settings sent;
    sent.comment = "Teste";
    sent.power = 5;
    QCOMPARE(port.written, writePieces(sent));
    QCOMPARE(session.line(), encodeConfigLine(sent));
}

void TestSessions::writeEndings_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("portOpenAfter");
    // No ticks are needed: start() itself fails on a closed port.
    QTest::newRow("not open") << "closed" << 0 << WriteFault::NotOpen << 0 << false;
    // A refusal comes from the source and not from the port, so the port stays open, unlike in the
    // other rows.
    QTest::newRow("refused at the first tick") << "refuse" << 1 << WriteFault::Refused << 0 << true;
    // Writes count from 0, so failing write 2 means that two pieces went out whole and the third
    // tick ends the session.
    QTest::newRow("third piece not sent whole") << "fail-write-2" << 3 << WriteFault::FailedWrite << 2 << false;
    QTest::newRow("unplugged after two pieces") << "vanish-after-2" << 2 << WriteFault::LostConnection << 2 << false;
}

void TestSessions::writeEndings()
{
    QFETCH(QString, event);
    QFETCH(int, ticks);
    QFETCH(WriteFault, fault);
    QFETCH(int, sent);
    QFETCH(bool, portOpenAfter);
    FakePort port;
    port.setDevice(QStringLiteral("COM3"));
    if (event != QLatin1String("closed"))
        port.open();
    if (event == QLatin1String("fail-write-2"))
        port.failWriteAt = 2;
    WriteSession session(&port);
    QList<QPair<WriteFault, int>> faults;
    // The second argument of the signal is the number of pieces that went out whole before the
    // fault.
    connect(&session, &WriteSession::failed, [&](WriteFault f, int n) { faults.append({f, n}); });
    QSignalSpy finished(&session, &WriteSession::finished);
    WriteSource source = sourceFor(Settings{});
    // An empty optional is how a source refuses; nothing has been written at that point.
    if (event == QLatin1String("refuse"))
        source.line = [] { return std::optional<QByteArray>(); };
    session.start(source);
    for (int i = 0; i < ticks; ++i)
        session.tick();
    if (event == QLatin1String("vanish-after-2"))
        port.vanish();
    QCOMPARE(faults, (QList<QPair<WriteFault, int>>{{fault, sent}}));
    QCOMPARE(finished.size(), 0);
    QCOMPARE(port.isActive(), portOpenAfter);
    QVERIFY(!session.timer()->isActive());
    const QByteArrayList pieces = writePieces(Settings{});
    // Cut to the pieces that count as sent, because the port also records the write that failed:
    // in that row it holds 3 entries while sent is 2.
    QCOMPARE(QByteArrayList(port.written.mid(0, sent)), pieces.mid(0, sent));
    session.tick(); // nothing more goes out
    QCOMPARE(port.written.size(), event == QLatin1String("fail-write-2") ? 3 : sent);
}

void TestSessions::ticksAfterTheLastPieceDoNothing()
{
    FakePort port;
    port.open();
    WriteSession session(&port);
    QSignalSpy finished(&session, &WriteSession::finished);
    session.start(Settings{});
    // Three ticks more than there are pieces: finished must not be emitted again, and no further
    // piece may go out.
    for (int i = 0; i < kWritePieces + 3; ++i)
        session.tick();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(port.written.size(), kWritePieces);
    QCOMPARE(session.piecesSent(), kWritePieces);
    QVERIFY(session.timer()->isActive()); // the window's completion message is open meanwhile
    session.cancel();
    QVERIFY(!session.timer()->isActive());
    port.vanish(); // a board unplugged after the write is no failed write
    QCOMPARE(port.written.size(), kWritePieces);
}

void TestSessions::whatCameBeforeTheRestartIsDroppedWhenAsked_data()
{
    QTest::addColumn<bool>("onlyAfterTheRestart");
    QTest::addColumn<bool>("staleTaken");
    QTest::newRow("kept, as the window does") << false << true;
    QTest::newRow("dropped, as the verify does") << true << false;
}

void TestSessions::whatCameBeforeTheRestartIsDroppedWhenAsked()
{
    QFETCH(bool, onlyAfterTheRestart);
    QFETCH(bool, staleTaken);
    ReadTiming timing;
    timing.acceptWholeLineAtOnce = true;
    timing.onlyAfterTheRestart = onlyAfterTheRestart;
    FakePort port;
    port.ports = {"COM3"};
    // The stale line differs from the restarted board's line only in its comment, columns 13 to
    // 17, so it is a valid line and length alone cannot tell the two apart.
    const QByteArray stale = withColumns(fixtures::exampleReceivedLine(), 13, "Velho");
    // Delivered while the pulse runs, that is, before the restarted board has answered.
    port.arrivesDuringPulse = stale + "\r\n";
    ReadSession session(&port, timing);
    ReadOutcome outcome;
    watch(session, outcome);
    session.start({});
    QCoreApplication::processEvents();  // the receive event of what came during the pulse
    port.receive(fixtures::exampleReceivedLine() + "\r\n"); // the restarted board's line
    // One line is accepted in both rows. When the stale line is kept, it is taken at once and ends
    // the read, so the later line adds no second result; when it is dropped, the later line is the
    // first one seen.
    QCOMPARE(outcome.accepted.size(), 1);
    QCOMPARE(outcome.accepted.first(), staleTaken ? stale : fixtures::exampleReceivedLine());
}

void TestSessions::piecesGoBackInTheBoardsOrder()
{
    Settings settings;
    settings.comment = "Ol\xc3\xa1";
    settings.power = 7;
    settings.height = 4;
    // The pieces are in sending order, while the board's line has its PHG digits in the middle, at
    // columns 109 to 112. The accented letter takes two bytes, which shifts the columns if
    // characters were counted instead.
    QCOMPARE(receivedLineFromPieces(writePieces(settings)), expectedReceivedLine(settings));
    // A line the board sent, in pieces and back: the same bytes, PHG digits in their columns.
    const QByteArray line = withColumns(fixtures::exampleReceivedLine(), 109, "9876");
    // The four digits all differ, so two of them swapped on the way would show.
    QCOMPARE(receivedLineFromPieces(piecesFromReceivedLine(line)), line);
}

void TestSessions::verifyComparesBytes_data()
{
    // Each difference is a run of neighbouring columns within one field. The count is the number
    // of runs; the other columns describe the first run only, with first and last counted from 1
    // and both included.
    QTest::addColumn<QByteArray>("got");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("gotText");
    const QByteArray line = fixtures::exampleReceivedLine();
    // With a count of 0 the remaining values are fillers, since the test returns before it reads
    // them.
    QTest::newRow("the same line") << line << 0 << 0 << 0 << Field::Callsign << QByteArray() << QByteArray();
    // Only the first 146 bytes are compared; what a longer line adds is ignored.
    QTest::newRow("149 bytes, the first 146 the same")
        << line + "xyz" << 0 << 0 << 0 << Field::Callsign << QByteArray() << QByteArray();
    // The comparison is by bytes, not by meaning, so another spelling of the same value is still a
    // difference.
    QTest::newRow("the same SSID written otherwise")
        << withColumns(line, 11, "$C") << 1 << 11 << 12 << Field::Ssid << QByteArray("12") << QByteArray("$C");
    QTest::newRow("a NUL in the callsign's padding") << withColumns(line, 8, QByteArray(1, '\0')) << 1 << 8 << 8
                                                     << Field::Callsign << QByteArray(" ") << QByteArray(1, '\0');
    QTest::newRow("a TAB among the comment's blanks")
        << withColumns(line, 40, "\t") << 1 << 40 << 40 << Field::Comment << QByteArray(" ") << QByteArray("\t");
    // "Teste " against " Teste" differs at each of the six positions, so the shift gives one run,
    // columns 13 to 18.
    QTest::newRow("the comment one column further") << withColumns(line, 13, " Teste") << 1 << 13 << 18
                                                    << Field::Comment << QByteArray("Teste ") << QByteArray(" Teste");
    // Column 12 ends the SSID and column 13 begins the comment, so two neighbouring bytes give two
    // differences, the first covering column 12 alone.
    QTest::newRow("a run across two fields is cut at their border")
        << withColumns(line, 12, "XX") << 2 << 12 << 12 << Field::Ssid << QByteArray("2") << QByteArray("X");
    // Columns 109 to 112 are four fields of one byte, so one run of four changed digits is
    // reported as four differences.
    QTest::newRow("each PHG digit is a field")
        << withColumns(line, 109, "5555") << 4 << 109 << 109 << Field::Power << QByteArray("2") << QByteArray("5");
    QTest::newRow("the digipeater flag") << withColumns(line, 146, "0") << 1 << 146 << 146 << Field::Digipeater
                                         << QByteArray("1") << QByteArray("0");
    // Bytes that are absent count as different. Columns 141 to 146 are gone, which gives three
    // runs: 141 to 144, then 145 and 146 on their own. The got text is empty because nothing came
    // there.
    QTest::newRow("a line cut short") << line.left(140) << 3 << 141 << 144 << Field::Preamble << QByteArray("0350")
                                      << QByteArray();
}

void TestSessions::verifyComparesBytes()
{
    QFETCH(QByteArray, got);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Field, field);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, gotText);
    const std::vector<ColumnDifference> differences = compareReceivedLines(fixtures::exampleReceivedLine(), got);
    QCOMPARE(int(differences.size()), count);
    // front() on an empty vector is undefined, so rows without a difference have to stop here.
    if (count == 0)
        return;
    const ColumnDifference &difference = differences.front();
    QCOMPARE(difference.first, first);
    QCOMPARE(difference.last, last);
    QCOMPARE(difference.field, field);
    QCOMPARE(difference.sent, sent);
    QCOMPARE(difference.got, gotText);
    // What was sent and the board's line the other way round: the same columns.
    const std::vector<ColumnDifference> reverse = compareReceivedLines(got, fixtures::exampleReceivedLine());
    QCOMPARE(int(reverse.size()), count);
    QCOMPARE(reverse.front().first, first);
    QCOMPARE(reverse.front().last, last);
}

// Creates a QCoreApplication without a GUI: the sessions' timers and the processEvents() call
// above need an application with an event loop.
QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
