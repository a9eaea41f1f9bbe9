#pragma once

// A read of the board as one object, the same for the window and the command line: open the
// port, pulse DTR and RTS so that the board restarts and sends its configuration line, then a
// reply tick every few seconds that sends "Z" and looks at the first received line. A port the
// user chose among several is asked with "Z" instead of being restarted (startChosen). The
// acceptance and cleaning rules are those of readrules.h. Ends with exactly one of accepted()
// or failed().

#include "portinterface.h"
#include "readrules.h"
#include "serialerror.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace quorvex {

struct ReadTiming {
    std::chrono::milliseconds replyInterval = kReplyInterval;
    std::chrono::milliseconds pulseLength = kPulseLength;
    int ticksBeforeGivingUp = kReplyTicksBeforeGivingUp;
    // Take the line as soon as a whole acceptable one is in (it ends at CR or LF), without
    // waiting for the next tick; the ticks with their "Z" go on for a board that has not answered.
    // The window keeps to the ticks alone.
    bool acceptWholeLineAtOnce = false;
    // Drop whatever came in while the port was being opened and pulsed: the board restarts with
    // the pulse, so a line already on its way then (sent before the restart and still in the
    // adapter) says nothing of what it holds now. The window keeps everything, as it always has.
    bool onlyAfterTheRestart = false;
    // Hold the restart's pulse on a timer instead of blocking the caller for its length: the
    // command line's one event loop serves several boards. The window blocks, as it always has.
    bool pulseOnTimer = false;
};

enum class ReadFault {
    NoPort,          // no device given and the system lists none
    SeveralPorts,    // no device given and the system lists more than one
    OpenFailed,      // the device could not be opened
    GaveUp,          // no acceptable line after the last tick
    LostConnection,  // the device went away during the read
};

// What choosing and opening the port found, for the caller to report.
struct PortOpening {
    QStringList ports;                              // the ports the system listed
    std::optional<SerialError> failure;             // why the open failed, when it did
    std::function<void(const QString &)> onOpening; // told the device just before it is opened
};

// The start of every read: with no device given, the one port the system lists; then open it and
// pulse DTR and RTS so that the board restarts. Nothing, or the fault that ended it. Also the way
// to restart a board whose line is not to be waited for.
std::optional<ReadFault> openAndRestart(PortInterface &port, const QString &device, std::chrono::milliseconds pulseLength,
                                        PortOpening &opening);
// The same up to the open, without the pulse: for a caller that pulses on a timer.
std::optional<ReadFault> openPort(PortInterface &port, const QString &device, PortOpening &opening);

class ReadSession : public QObject
{
    Q_OBJECT

public:
    // The port stays the caller's; it is left open after an accepted line (a write follows on it).
    explicit ReadSession(PortInterface *port, ReadTiming timing = {}, QObject *parent = nullptr);

    // The window's read click: an empty device means "the one port the system lists". The ports
    // listed are in ports(). Ends in failed() at once when there is no port to read.
    void start(const QString &device);
    // The port chooser's way: the device the user chose is opened and asked for its line with
    // "Z" (kAsksOnAChosenPort writes of one byte), without a pulse; then the reply ticks as after
    // start(). Ends in failed() at once when the device does not open.
    void startChosen(const QString &device);
    // Stops the ticks and the listening; the port is left as it is.
    void cancel();
    // One reply tick (the window's Timer1Timer): "Z", then the verdict on what came.
    void tick();

    bool isRunning() const { return running_; }
    // What ended this read, once it has failed.
    std::optional<ReadFault> fault() const { return fault_; }
    // This read was started by startChosen().
    bool onChosenPort() const { return chosen_; }
    QStringList ports() const { return ports_; }
    QString device() const { return port_->device(); }
    // Why the open failed, when it did.
    const std::optional<SerialError> &openFailure() const { return openFailure_; }
    // Reply ticks of this read so far (the window's ReadAttempts).
    int ticks() const { return ticks_; }
    // The reply timer (the window's Timer1): single-shot, re-armed by every tick that waits on.
    QTimer *timer() { return &timer_; }
    // The receive buffer (the window's Memo1): bytes exactly as they came, at most
    // kReceiveBufferCap. It keeps what comes after an accepted line too, while the port stays
    // open for the write, until the next read starts or the session is cancelled.
    QByteArray &buffer() { return buffer_; }

signals:
    // The device about to be opened, chosen from the list when none was given.
    void opening(const QString &device);
    // A reply tick has sent its "Z"; `ticks` counts this one.
    void ticked(int ticks);
    // The first line, leading noise stripped (146 to 149 bytes before stripping). The buffer
    // holds the stripped text.
    void accepted(const QByteArray &line);
    void failed(quorvex::ReadFault fault);

private:
    void begin();
    void afterThePulse();
    void receive();
    void accept();
    void lost();
    void fail(ReadFault fault);

    PortInterface *port_;
    ReadTiming timing_;
    QTimer timer_;
    QTimer pulse_; // pulseOnTimer: how long the lines stay raised
    QByteArray buffer_;
    QStringList ports_;
    std::optional<SerialError> openFailure_;
    std::optional<ReadFault> fault_;
    int ticks_ = 0;
    bool chosen_ = false;
    bool running_ = false;   // waiting for the line
    bool listening_ = false; // keeping what arrives
    bool pulsing_ = false;   // the lines are raised (pulseOnTimer): what arrives is kept, not judged
};

} // namespace quorvex
