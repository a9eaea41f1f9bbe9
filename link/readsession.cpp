#include "readsession.h"

#include "readrules.h"

namespace quorvex {

std::optional<ReadFault> openAndRestart(PortInterface &port, const QString &device, std::chrono::milliseconds pulseLength,
                                        PortOpening &opening)
{
    if (const auto fault = openPort(port, device, opening))
        return fault;
    // Pulsing DTR and RTS restarts the board, which then sends its configuration line.
    port.pulse(pulseLength);
    // Gone while the port was being set up or pulsed: nothing will arrive.
    if (!port.isActive())
        return ReadFault::LostConnection;
    return std::nullopt;
}

std::optional<ReadFault> openPort(PortInterface &port, const QString &device, PortOpening &opening)
{
    port.close();
    opening.ports = splitPortList(port.listPorts());
    QString chosen = device;
    if (chosen.isEmpty()) {
        if (opening.ports.isEmpty())
            return ReadFault::NoPort;
        if (opening.ports.size() > 1)
            return ReadFault::SeveralPorts;
        chosen = opening.ports.first();
    }
    port.setDevice(chosen);
    if (opening.onOpening)
        opening.onOpening(chosen);
    try {
        port.open();
    } catch (const SerialError &error) {
        opening.failure = error;
        return ReadFault::OpenFailed;
    }
    return std::nullopt;
}

ReadSession::ReadSession(PortInterface *port, ReadTiming timing, QObject *parent)
    : QObject(parent)
    , port_(port)
    , timing_(timing)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timing_.replyInterval);
    connect(&timer_, &QTimer::timeout, this, &ReadSession::tick);
    pulse_.setSingleShot(true);
    pulse_.setTimerType(Qt::PreciseTimer);
    connect(&pulse_, &QTimer::timeout, this, [this] {
        pulsing_ = false;
        port_->setRestartLines(false);
        if (!port_->isActive()) {
            fail(ReadFault::LostConnection);
            return;
        }
        afterThePulse();
    });
    connect(port_, &PortInterface::rxData, this, &ReadSession::receive);
    connect(port_, &PortInterface::lostConnection, this, &ReadSession::lost);
}

void ReadSession::begin()
{
    cancel();
    buffer_.clear();
    ticks_ = 0;
    openFailure_.reset();
    fault_.reset();
    chosen_ = false;
    running_ = true;
    listening_ = true;
}

// btCarregarConfClick, from the port list to the armed reply timer.
void ReadSession::start(const QString &device)
{
    begin();
    PortOpening opening;
    opening.onOpening = [this](const QString &chosen) { emit this->opening(chosen); };
    const auto fault = timing_.pulseOnTimer ? openPort(*port_, device, opening)
                                            : openAndRestart(*port_, device, timing_.pulseLength, opening);
    ports_ = opening.ports;
    openFailure_ = opening.failure;
    if (fault) {
        // A device that went during the pulse may have said so already.
        if (running_)
            fail(*fault);
        return;
    }
    if (timing_.pulseOnTimer) {
        // Pulsing DTR and RTS restarts the board, which then sends its configuration line.
        pulsing_ = true;
        port_->setRestartLines(true);
        pulse_.start(timing_.pulseLength);
        return;
    }
    afterThePulse();
}

void ReadSession::afterThePulse()
{
    if (timing_.onlyAfterTheRestart) {
        port_->discardInput();
        buffer_.clear();
    }
    timer_.start();
    // A line that came whole while the lines were held is judged now, as the receive event
    // after a blocking pulse judges it.
    if (timing_.pulseOnTimer && !buffer_.isEmpty())
        receive();
}

// Button1Click of the chooser. No pulse on this path: the board is asked for its line instead.
void ReadSession::startChosen(const QString &device)
{
    begin();
    chosen_ = true;
    ports_ = QStringList{device};
    port_->close();
    port_->setDevice(device);
    emit opening(device);
    try {
        port_->open();
    } catch (const SerialError &error) {
        openFailure_ = error;
        fail(ReadFault::OpenFailed);
        return;
    }

    // What comes while the asks are written is taken from the first receive event after them.
    listening_ = false;
    for (int ask = 0; ask < kAsksOnAChosenPort; ++ask)
        port_->write(kAskForLine);
    // A device that went during the asks has said so already.
    if (!running_)
        return;
    listening_ = true;
    if (!port_->isActive()) {
        fail(ReadFault::LostConnection);
        return;
    }
    timer_.start();
}

void ReadSession::cancel()
{
    timer_.stop();
    pulse_.stop();
    pulsing_ = false;
    running_ = false;
    listening_ = false;
}

// LazSerial1RxData
void ReadSession::receive()
{
    if (!listening_)
        return;
    // A board that keeps talking after its line must not make the buffer grow for ever.
    appendCapped(buffer_, port_->readAll());
    if (!running_ || pulsing_)
        return;
    // A line is whole once its end has come; the same test as the tick's, on the raw first line.
    const bool lineEnded = buffer_.contains('\r') || buffer_.contains('\n');
    if (timing_.acceptWholeLineAtOnce && lineEnded && isAcceptableReply(buffer_))
        accept();
}

// Timer1Timer
void ReadSession::tick()
{
    timer_.stop();
    if (!running_)
        return;
    if (!port_->isActive()) {
        // The adapter went away during the read: nothing more can arrive.
        fail(ReadFault::LostConnection);
        return;
    }
    port_->write(kAskForLine);
    ++ticks_;
    emit ticked(ticks_);

    switch (judgeReply(buffer_, ticks_, timing_.ticksBeforeGivingUp)) {
    case ReplyVerdict::Accept:
        accept();
        return;
    case ReplyVerdict::GiveUp:
        fail(ReadFault::GaveUp);
        return;
    case ReplyVerdict::Wait:
        break;
    }
    // Not accepted yet: forget what came so far, so that the board's answer to this tick's "Z"
    // is the first line the next tick examines.
    buffer_.clear();
    timer_.start();
}

// The accepting branch of Timer1Timer, up to DecodeConfigLine, which is the caller's.
void ReadSession::accept()
{
    timer_.stop();
    running_ = false;
    buffer_ = stripLeadingNoise(buffer_);
    emit accepted(firstLine(buffer_).toByteArray());
}

// LazSerial1LostConnection, while reading
void ReadSession::lost()
{
    listening_ = false;
    if (running_)
        fail(ReadFault::LostConnection);
}

void ReadSession::fail(ReadFault fault)
{
    fault_ = fault;
    timer_.stop();
    pulse_.stop();
    pulsing_ = false;
    running_ = false;
    listening_ = false;
    if (fault == ReadFault::GaveUp)
        port_->close();
    emit failed(fault);
}

} // namespace quorvex
