#include "writesession.h"

namespace quorvex {

QByteArrayList writePieces(const Settings &settings)
{
    const QByteArray line = encodeConfigLine(settings);
    const QByteArray phg = encodePhgDigits(settings);
    QByteArrayList pieces;
    for (int step = 0; step < kWritePieces; ++step)
        pieces.append(writePiece(step, line, phg));
    return pieces;
}

QByteArrayList piecesFromReceivedLine(QByteArrayView line)
{
    const QByteArray phg = columns(line, 12 + kReceivedCommentWidth + 1, 4).toByteArray();
    QByteArrayList pieces;
    for (int step = 0; step < kWritePieces; ++step)
        pieces.append(writePiece(step, line, phg));
    return pieces;
}

QByteArray expectedReceivedLine(const Settings &settings)
{
    const QByteArray line = encodeConfigLine(settings);
    return columns(line, 1, 12 + kReceivedCommentWidth).toByteArray() + encodePhgDigits(settings)
           + columns(line, 113, kConfigLineLength - 112).toByteArray();
}

WriteSession::WriteSession(SerialPort *port, WriteTiming timing, QObject *parent)
    : QObject(parent)
    , port_(port)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timing.pieceInterval);
    connect(&timer_, &QTimer::timeout, this, &WriteSession::tick);
    connect(port_, &SerialPort::lostConnection, this, &WriteSession::lost);
}

void WriteSession::start(const Settings &settings)
{
    start(writePieces(settings));
}

void WriteSession::start(const QByteArrayList &pieces)
{
    cancel();
    sent_ = 0;
    pieces_ = pieces;
    running_ = true;
    if (!port_->isActive()) {
        fail(WriteFault::NotOpen);
        return;
    }
    timer_.start();
}

void WriteSession::cancel()
{
    timer_.stop();
    running_ = false;
}

void WriteSession::tick()
{
    if (!running_)
        return;
    const QByteArray piece = pieces_.value(sent_);
    if (!port_->write(piece)) {
        fail(port_->isActive() ? WriteFault::FailedWrite : WriteFault::LostConnection);
        return;
    }
    ++sent_;
    emit pieceSent(sent_, piece);
    if (sent_ < kWritePieces)
        return;
    timer_.stop();
    running_ = false;
    emit finished();
}

void WriteSession::lost()
{
    if (running_)
        fail(WriteFault::LostConnection);
}

void WriteSession::fail(WriteFault fault)
{
    timer_.stop();
    running_ = false;
    // Part of the configuration may be on the board: only a new read leads to a write again.
    if (fault != WriteFault::NotOpen)
        port_->close();
    emit failed(fault, sent_);
}

} // namespace quorvex
