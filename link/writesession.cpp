#include "writesession.h"

#include <algorithm>

namespace quorvex {

QByteArray receivedPhgDigits(QByteArrayView line)
{
    return columns(line, kPhgFirstColumn, kPhgWidth).toByteArray();
}

QByteArray outgoingFromReceivedLine(QByteArrayView line, const Settings &settings)
{
    const qsizetype beforePhg = kPhgFirstColumn - 1;
    const QByteArray comment = encodeField(settings, Field::Comment);
    return line.first(std::min(beforePhg, line.size())).toByteArray()
           + padRight(comment.mid(kReceivedCommentWidth, kPhgWidth), kPhgWidth, ' ')
           + line.sliced(std::min(beforePhg + kPhgWidth, line.size())).toByteArray();
}

QByteArrayList writePieces(const Settings &settings)
{
    const QByteArray line = encodeConfigLine(settings);
    const QByteArray phg = encodePhgDigits(settings);
    QByteArrayList pieces;
    for (int step = 0; step < kWritePieces; ++step)
        pieces.append(writePiece(step, line, phg));
    return pieces;
}

// The received line and the outgoing one agree in every column a write cuts from the line.
QByteArrayList piecesFromReceivedLine(QByteArrayView line)
{
    const QByteArray phg = receivedPhgDigits(line);
    QByteArrayList pieces;
    for (int step = 0; step < kWritePieces; ++step)
        pieces.append(writePiece(step, line, phg));
    return pieces;
}

QByteArray expectedReceivedLine(const Settings &settings)
{
    const QByteArray line = encodeConfigLine(settings);
    return columns(line, 1, kPhgFirstColumn - 1).toByteArray() + encodePhgDigits(settings)
           + columns(line, kAfterPhgColumn, kConfigLineLength - kAfterPhgColumn + 1).toByteArray();
}

QByteArray receivedLineFromPieces(const QByteArrayList &pieces)
{
    const QByteArray line = pieces.mid(0, kPhgPiece).join();
    const QByteArray phg = pieces.size() > kPhgPiece ? pieces.at(kPhgPiece) : QByteArray();
    const qsizetype beforePhg = kPhgFirstColumn - 1;
    return line.left(beforePhg) + phg + line.mid(beforePhg);
}

WriteSource sourceFor(const Settings &settings)
{
    return WriteSource{[settings]() -> std::optional<QByteArray> { return encodeConfigLine(settings); },
                       [settings] { return encodePhgDigits(settings); }};
}

WriteSource sourceForReceivedLine(const QByteArray &line)
{
    return WriteSource{[line]() -> std::optional<QByteArray> { return line; },
                       [line] { return receivedPhgDigits(line); }};
}

WriteSession::WriteSession(PortInterface *port, WriteTiming timing, QObject *parent)
    : QObject(parent)
    , port_(port)
{
    // Re-armed by every tick: the next piece goes a whole interval after this one really went,
    // however late this tick came.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timing.pieceInterval);
    connect(&timer_, &QTimer::timeout, this, &WriteSession::tick);
    connect(port_, &PortInterface::lostConnection, this, &WriteSession::lost);
}

// Button2Click, once its checks have passed.
void WriteSession::start(WriteSource source)
{
    cancel();
    sent_ = 0;
    source_ = std::move(source);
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

// Timer2Timer
void WriteSession::tick()
{
    if (!running_)
        return;
    if (sent_ >= kWritePieces) {
        timer_.start(); // every piece gone and the caller not done with it yet: ticks that do nothing
        return;
    }

    if (sent_ == 0) {
        const std::optional<QByteArray> line = source_.line();
        if (!line) {
            fail(WriteFault::Refused);
            return;
        }
        line_ = *line;
    }
    // The line was taken at the first tick; the PHG digits are taken at the last.
    const QByteArray piece = writePiece(sent_, line_, sent_ == kPhgPiece ? source_.phgDigits() : QByteArray());
    if (!port_->write(piece)) {
        fail(port_->isActive() ? WriteFault::FailedWrite : WriteFault::LostConnection);
        return;
    }
    ++sent_;
    timer_.start();
    emit pieceSent(sent_, piece);
    if (sent_ == kWritePieces)
        emit finished();
}

// LazSerial1LostConnection, while writing
void WriteSession::lost()
{
    if (running_ && sent_ < kWritePieces)
        fail(WriteFault::LostConnection);
}

void WriteSession::fail(WriteFault fault)
{
    timer_.stop();
    running_ = false;
    // Part of the configuration may be on the board: only a new read leads to a write again.
    if (fault != WriteFault::NotOpen && fault != WriteFault::Refused)
        port_->close();
    emit failed(fault, sent_);
}

} // namespace quorvex
