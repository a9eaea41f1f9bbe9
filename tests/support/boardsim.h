#pragma once

// BoardSimulator: runs quorvex-boardsim, a tracker board on a pseudo-terminal, for a test.
//
//   BoardSimulator board({"--mode", "noise"});
//   QVERIFY(board.start());                 // waits for the slave path
//   port.setDevice(board.devicePath());     // or point the port lister at it
//   ... open the port; the board answers 300 ms after the open and on every "Z" ...
//   QVERIFY(board.waitForReceived(146));
//   QCOMPARE(board.received(), expected);   // every byte the program wrote, exactly
//   board.command("vanish");                // steer it: send HEX | line | answer | vanish | mode NAME [N]
//
// Build: link the test with quorvex_boardsim_fixture (LIBS quorvex_boardsim_fixture in
// quorvex_add_test); that target carries the simulator's path and builds the simulator first.
// Options, commands and the log format are described in docs/simulator.md.
//
// The simulator reports events on its stderr, one a line: ready, open, close, answer, drained
// (everything queued has gone to the pty), received <total bytes>, vanish, mode,
// settings <baud> <8N1> rtscts=<0|1> xonxoff=<0|1> (after the "settings" command), error ...
// waitForEvent() waits for them; they are the way to know the simulator has done something
// without sleeping in a test.

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>

class BoardSimulator
{
public:
    explicit BoardSimulator(QStringList args = {});
    ~BoardSimulator();
    BoardSimulator(const BoardSimulator &) = delete;
    BoardSimulator &operator=(const BoardSimulator &) = delete;

    // Options every simulator of this test program starts with, before its own (the later of two
    // wins): a suite whose boards need not take a real board's start-up time gives a shorter
    // --boot-delay-ms here once.
    static void setDefaultArguments(QStringList args);

    // False (with a warning) when the simulator printed no path within 5 s.
    bool start();
    QString devicePath() const;

    // Writes "line\n" to the simulator's stdin.
    void command(const QByteArray &line);

    // Every byte written to the board so far, in order, from its log.
    QByteArray received() const;
    // CLOCK_MONOTONIC milliseconds at which the simulator's log times start (-1 before it says).
    qint64 clockOriginMs() const;
    // The same per chunk read, with the simulator's monotonic milliseconds since its start.
    QList<QPair<qint64, QByteArray>> receivedChunks() const;
    // The simulator's milliseconds of each time it reported `event` ("open", "stored"), from its log.
    QList<qint64> eventTimes(const QByteArray &event) const;

    // Runs the event loop until the event has been reported `occurrence` times in all, or the
    // limit has passed. Events are whole stderr lines ("open", "received 12").
    bool waitForEvent(const QByteArray &event, int occurrence = 1,
                      std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Runs the event loop until at least `count` bytes have reached the board.
    bool waitForReceived(qsizetype count, std::chrono::milliseconds limit = std::chrono::seconds(10));
    int eventCount(const QByteArray &event) const;
    // Runs the event loop until an event starting with `prefix` has come; returns the latest such
    // event, or an empty text when none came in time ("settings" answers "settings 9600 8N1 ...").
    QByteArray waitForEventWithPrefix(const QByteArray &prefix,
                                      std::chrono::milliseconds limit = std::chrono::seconds(10));

    bool isRunning() const;
    // Closes its stdin, which ends it; killed when it does not end in time. ~BoardSimulator stops too.
    void stop();

    // The default line: the example settings as the board sends them, 146 bytes.
    static QByteArray exampleReceivedLine();
    static QString programPath();

private:
    void collectEvents() const;
    static QStringList &defaultArguments();

    QStringList args_;
    QTemporaryDir dir_;
    mutable QProcess process_;
    mutable QByteArray stderrText_;
    mutable QByteArrayList events_;
    QString devicePath_;
};
