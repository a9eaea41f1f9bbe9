#pragma once

// A write of the board as one object, the same for the window and the command line: the six
// pieces of a configuration, one a tick, the first piece at the first tick, the PHG digits last.
// What is sent is asked of a settings source when it is needed: the line at the first tick and
// the PHG digits at the sixth, so that the window's edits made meanwhile reach the board as they
// always have. No acknowledgement is examined; a piece that does not go out whole, or a device
// that goes away, ends the write. Ends with exactly one of finished() or failed().

#include "configline.h"
#include "portinterface.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace quorvex {

// The six pieces as they are sent: five cut from the outgoing line, then the PHG digits.
QByteArrayList writePieces(const Settings &settings);
// The six pieces that give the board a line it sent before, byte for byte: the transmitted order
// of its columns, the PHG digits (columns 109-112) last. The line must be 146 bytes.
QByteArrayList piecesFromReceivedLine(QByteArrayView line);
// The line the board sends back after taking these settings: PHG in columns 109-112 and only
// the 96 comment bytes that were sent.
QByteArray expectedReceivedLine(const Settings &settings);
// The line a board that took these pieces (as sent, the PHG digits last) sends back: the bytes of
// the first five up to column 108, the PHG digits, then the rest of the first five.
QByteArray receivedLineFromPieces(const QByteArrayList &pieces);
// The four PHG digits of a received line (columns 109-112), which a write sends last.
QByteArray receivedPhgDigits(QByteArrayView line);
// A received line in the shape of the outgoing one: where the board's line holds the PHG digits,
// the outgoing line holds the comment's bytes 97-100 of these settings, which are never sent.
QByteArray outgoingFromReceivedLine(QByteArrayView line, const Settings &settings);

// Where a write takes what it sends.
struct WriteSource {
    // At the first tick: the outgoing line, or nothing to refuse the write before a byte is sent.
    std::function<std::optional<QByteArray>()> line;
    // At the last tick: the four PHG digits as they stand then.
    std::function<QByteArray()> phgDigits;
};
// Fixed settings, as the command line writes them.
WriteSource sourceFor(const Settings &settings);
// A line the board sent, given back byte for byte (piecesFromReceivedLine).
WriteSource sourceForReceivedLine(const QByteArray &line);

struct WriteTiming {
    std::chrono::milliseconds pieceInterval = kWriteInterval;
};

enum class WriteFault {
    NotOpen,         // the port was not open when the write started: nothing sent
    Refused,         // the source refused at the first tick: nothing sent, the port stays open
    LostConnection,  // the device went away; part of the configuration may have reached the board
    FailedWrite,     // a piece did not go out whole
};

class WriteSession : public QObject
{
    Q_OBJECT

public:
    // The port stays the caller's and open after the write.
    explicit WriteSession(PortInterface *port, WriteTiming timing = {}, QObject *parent = nullptr);

    // The window's write click: the first tick comes one interval later. What the source gives
    // must have passed the checks (settingscheck.h); it is not checked here.
    void start(WriteSource source);
    void start(const Settings &settings) { start(sourceFor(settings)); }
    // One tick (the window's Timer2Timer). After the sixth piece the timer goes on ticking and the
    // ticks do nothing, until cancel(): the window's completion message is open meanwhile.
    void tick();
    void cancel();

    bool isRunning() const { return running_; }
    // Pieces sent in this write (the window's WriteStep).
    int piecesSent() const { return sent_; }
    // The pacing timer (the window's Timer2).
    QTimer *timer() { return &timer_; }
    // The line the first tick took from the source (the window's ConfigLine).
    const QByteArray &line() const { return line_; }

signals:
    void pieceSent(int count, const QByteArray &piece);
    void finished();
    void failed(quorvex::WriteFault fault, int piecesSent);

private:
    void lost();
    void fail(WriteFault fault);

    PortInterface *port_;
    QTimer timer_;
    WriteSource source_;
    QByteArray line_;
    int sent_ = 0;
    bool running_ = false;
};

} // namespace quorvex
