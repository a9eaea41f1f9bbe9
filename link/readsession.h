#pragma once

// A read of the board as one object: open the port, pulse DTR and RTS so that the board restarts
// and sends its configuration line, then a reply tick every few seconds that sends "Z" and looks
// at the first received line. The acceptance and cleaning rules are those of readsupport.h.
// Ends with exactly one of accepted() or failed().

#include "readsupport.h"
#include "serialport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <optional>

namespace quorvex {

struct ReadTiming {
    std::chrono::milliseconds replyInterval = kReplyInterval;
    std::chrono::milliseconds pulseLength = kPulseLength;
    int ticksBeforeGivingUp = kReplyTicksBeforeGivingUp;
};

enum class ReadFault {
    NoPort,          // no device given and the system lists none
    SeveralPorts,    // no device given and the system lists more than one
    OpenFailed,      // the device could not be opened
    GaveUp,          // no acceptable line after the last tick
    LostConnection,  // the device went away during the read
};

class ReadSession : public QObject
{
    Q_OBJECT

public:
    // The port stays the caller's; it is left open after an accepted line (a write follows on it).
    explicit ReadSession(SerialPort *port, ReadTiming timing = {}, QObject *parent = nullptr);

    // An empty device means "the one port the system lists". The ports listed are in ports().
    void start(const QString &device);
    void cancel();
    bool isRunning() const { return running_; }

    QStringList ports() const { return ports_; }
    QString device() const { return port_->device(); }
    // Why the open failed, when it did.
    const std::optional<SerialError> &openFailure() const { return openFailure_; }
    int ticks() const { return ticks_; }

signals:
    // The first line, leading noise stripped (146 to 149 bytes before stripping).
    void accepted(const QByteArray &line);
    void failed(quorvex::ReadFault fault);

private:
    void receive();
    void tick();
    void lost();
    void fail(ReadFault fault);

    SerialPort *port_;
    ReadTiming timing_;
    QTimer timer_;
    QByteArray buffer_;
    QStringList ports_;
    std::optional<SerialError> openFailure_;
    int ticks_ = 0;
    bool running_ = false;
};

} // namespace quorvex
