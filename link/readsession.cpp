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

void ReadSession::start(const QString &device)
{
    cancel();
    buffer_.clear();
    ticks_ = 0;
    openFailure_.reset();
    running_ = true;
    port_->close();

    ports_ = splitPortList(port_->listPorts());
    QString chosen = device;
    if (chosen.isEmpty()) {
        if (ports_.isEmpty()) {
            fail(ReadFault::NoPort);
            return;
        }
        if (ports_.size() > 1) {
            fail(ReadFault::SeveralPorts);
            return;
        }
        chosen = ports_.first();
    }
    port_->setDevice(chosen);
    try {
        port_->open();
    } catch (const SerialError &error) {
        openFailure_ = error;
        fail(ReadFault::OpenFailed);
        return;
    }

    // Pulsing DTR and RTS restarts the board, which then sends its configuration line.
    port_->pulse(timing_.pulseLength);
    // Gone while the port was being set up or pulsed: nothing will arrive.
    if (!port_->isActive()) {
        fail(ReadFault::LostConnection);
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
    case ReplyVerdict::Accept: {
        const QByteArray line = firstLine(stripLeadingNoise(buffer_)).toByteArray();
        running_ = false;
        emit accepted(line);
        return;
    }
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
