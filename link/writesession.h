#pragma once

// A write of the board as one object: the six pieces of a configuration, one a tick, the first
// piece at the first tick, the PHG digits last. No acknowledgement is examined; a piece that does
// not go out whole, or a device that goes away, ends the write. Ends with exactly one of
// finished() or failed().

#include "configline.h"
#include "serialport.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace quorvex {

// The six pieces as they are sent: five cut from the outgoing line, then the PHG digits.
QByteArrayList writePieces(const Settings &settings);
// The six pieces that give the board a line it sent before, byte for byte: the transmitted order
// of its columns, the PHG digits (columns 109-112) last. The line must be 146 bytes.
QByteArrayList piecesFromReceivedLine(QByteArrayView line);
// The line the board sends back after taking these settings: PHG in columns 109-112 and only
// the 96 comment bytes that were sent.
QByteArray expectedReceivedLine(const Settings &settings);

struct WriteTiming {
    std::chrono::milliseconds pieceInterval = kWriteInterval;
};

enum class WriteFault {
    NotOpen,         // the port was not open when the write started: nothing sent
    LostConnection,  // the device went away; part of the configuration may have reached the board
    FailedWrite,     // a piece did not go out whole
};

class WriteSession : public QObject
{
    Q_OBJECT

public:
    // The port stays the caller's and open after the write.
    explicit WriteSession(SerialPort *port, WriteTiming timing = {}, QObject *parent = nullptr);

    // The settings must have passed the checks (settingscheck.h); they are not checked here.
    void start(const Settings &settings);
    // Six pieces made elsewhere (piecesFromReceivedLine).
    void start(const QByteArrayList &pieces);
    void cancel();
    bool isRunning() const { return running_; }
    int piecesSent() const { return sent_; }

signals:
    void pieceSent(int count, const QByteArray &piece);
    void finished();
    void failed(quorvex::WriteFault fault, int piecesSent);

private:
    void tick();
    void lost();
    void fail(WriteFault fault);

    SerialPort *port_;
    QTimer timer_;
    QByteArrayList pieces_;
    int sent_ = 0;
    bool running_ = false;
};

} // namespace quorvex
