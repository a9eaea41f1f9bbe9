/*
 * Converts between the outgoing configuration line, the line the board sends back and the pieces
 * of a write, and sends those pieces one per timer tick. The two lines differ in columns 109-112,
 * where the received one holds the PHG digits, so the helpers cut or splice there. A session pulls
 * its data from a WriteSource while it runs, and fail() is the one way out for every fault.
 */
#include "writesession.h"

#include <algorithm>

namespace quorvex {

QByteArray receivedPhgDigits(QByteArrayView line)
{
    // Columns count from 1 here: 12 + 96 + 1 = 109.
    return columns(line, 12 + kReceivedCommentWidth + 1, 4).toByteArray();
}

QByteArray outgoingFromReceivedLine(QByteArrayView line, const Settings &settings)
{
    const qsizetype beforePhg = 12 + kReceivedCommentWidth;
    const QByteArray comment = encodeField(settings, Field::Comment);
    // The min() calls keep first() and sliced() within a short line: 110 bytes give 108, the four
    // comment bytes and an empty rest.
    return line.first(std::min(beforePhg, line.size())).toByteArray()
           + padRight(comment.mid(kReceivedCommentWidth, 4), 4, ' ')
           + line.sliced(std::min(beforePhg + 4, line.size())).toByteArray();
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
    // For a 146-byte line this joins 108 + 4 + 34 bytes.
    return columns(line, 1, 12 + kReceivedCommentWidth).toByteArray() + encodePhgDigits(settings)
           + columns(line, 113, kConfigLineLength - 112).toByteArray();
}

QByteArray receivedLineFromPieces(const QByteArrayList &pieces)
{
    const QByteArray line = pieces.mid(0, kPhgPiece).join();
    // With the last piece absent the digits stay empty and the line comes out four bytes shorter.
    const QByteArray phg = pieces.size() > kPhgPiece ? pieces.at(kPhgPiece) : QByteArray();
    const qsizetype beforePhg = 12 + kReceivedCommentWidth;
    return line.left(beforePhg) + phg + line.mid(beforePhg);
}

WriteSource sourceFor(const Settings &settings)
{
    // The lambdas hold their own copy of the settings, so the source may outlive the caller's
    // object and later edits do not reach it.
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
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(timing.pieceInterval);
    connect(&timer_, &QTimer::timeout, this, &WriteSession::tick);
    connect(port_, &PortInterface::lostConnection, this, &WriteSession::lost);
}

// Button2Click, once its checks have passed.
void WriteSession::start(WriteSource source)
{
    // Drops a write still under way without a signal. If the port is not open, failed() is emitted
    // before start() returns.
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
    // running_ stays true after the last piece, so sent_ has to be checked as well.
    if (!running_ || sent_ >= kWritePieces)
        return; // no write, or every piece gone and the caller not done with it yet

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
    // The port's state after the failure tells the two faults apart: still active means the piece
    // did not go out, inactive means the device is gone.
    if (!port_->write(piece)) {
        fail(port_->isActive() ? WriteFault::FailedWrite : WriteFault::LostConnection);
        return;
    }
    ++sent_;
    emit pieceSent(sent_, piece);
    if (sent_ == kWritePieces)
        emit finished();
}

// LazSerial1LostConnection, while writing
void WriteSession::lost()
{
    // Once all the pieces are out, losing the device no longer turns the write into a failure.
    if (running_ && sent_ < kWritePieces)
        fail(WriteFault::LostConnection);
}

void WriteSession::fail(WriteFault fault)
{
    // The session is stopped before the port is closed, so a lostConnection() raised by the
    // closing cannot report a second fault.
    timer_.stop();
    running_ = false;
    // Part of the configuration may be on the board: only a new read leads to a write again.
    if (fault != WriteFault::NotOpen && fault != WriteFault::Refused)
        port_->close();
    emit failed(fault, sent_);
}

} // namespace quorvex
