#include "readsession.h"

#include "readsupport.h"


#include <algorithm>

namespace quorvex {

ReadSession::ReadSession(SerialPort *port, ReadTiming timing, QObject *parent)
    : QObject(parent)
    , port_(port)
    , timing_(timing)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timing_.replyInterval);
    connect(&timer_, &QTimer::timeout, this, &ReadSession::tick);
    connect(port_, &SerialPort::rxData, this, &ReadSession::receive);
    connect(port_, &SerialPort::lostConnection, this, &ReadSession::lost);
}

std::optional<ReadFault> openAndRestart(SerialPort &port, const QString &device, std::chrono::milliseconds pulseLength,
                                        PortOpening &opening)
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

    // Pulsing DTR and RTS restarts the board, which then sends its configuration line.
    port.pulse(pulseLength);
    // Gone while the port was being set up or pulsed: nothing will arrive.
    if (!port.isActive())
        return ReadFault::LostConnection;
    return std::nullopt;
}

void ReadSession::start(const QString &device)
{
    cancel();
    buffer_.clear();
    ticks_ = 0;
    openFailure_.reset();
    running_ = true;

    PortOpening opening;
    opening.onOpening = [this](const QString &chosen) { emit this->opening(chosen); };
    const auto fault = openAndRestart(*port_, device, timing_.pulseLength, opening);
    ports_ = opening.ports;
    openFailure_ = opening.failure;
    if (fault) {
        fail(*fault);
        return;
    }
    timer_.start();
}

void ReadSession::cancel()
{
    timer_.stop();
    running_ = false;
}

void ReadSession::receive()
{
    if (!running_)
        return;
    appendCapped(buffer_, port_->readAll());
    // A line is whole once its end has come; the same test as the tick's, on the raw first line.
    const bool lineEnded = buffer_.contains('\r') || buffer_.contains('\n');
    if (timing_.acceptWholeLineAtOnce && lineEnded && isAcceptableReply(buffer_))
        accept();
}

void ReadSession::tick()
{
    if (!running_)
        return;
    if (!port_->isActive()) {
        fail(ReadFault::LostConnection);
        return;
    }
    port_->write("Z");
    ++ticks_;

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

void ReadSession::accept()
{
    timer_.stop();
    running_ = false;
    emit accepted(firstLine(stripLeadingNoise(buffer_)).toByteArray());
}

void ReadSession::lost()
{
    if (running_)
        fail(ReadFault::LostConnection);
}

void ReadSession::fail(ReadFault fault)
{
    timer_.stop();
    running_ = false;
    if (fault == ReadFault::GaveUp)
        port_->close();
    emit failed(fault);
}

} // namespace quorvex
