/*
 * Turns the event-driven read session and board job into blocking calls for the commands that
 * serve one board. The callbacks are connected first, then the session or job is started, and
 * runUntil turns the event loop until the end is flagged, or returns false on an interruption.
 * Failures leave through fail with an exit status, so the lines after such a call can count on a
 * good result.
 */
#include "boardsteps.h"

#include "interrupt.h"
#include "output.h"
#include "readsession.h"
#include "settingscheck.h"
#include "words.h"

#include <unistd.h>

namespace cli {

namespace {

BoardRead readAndDecode(const Setup &setup, const QString &device, QString *deviceRead)
{
    // Declared before the session, which holds the bare pointer, so that the port is destroyed
    // after it.
    const std::unique_ptr<quorvex::PortInterface> port = makePort(setup);
    quorvex::ReadTiming timing = setup.read;
    timing.pulseOnTimer = true;
    quorvex::ReadSession session(port.get(), timing);
    bool done = false;
    std::optional<quorvex::ReadFault> fault;
    QByteArray line;
    QObject::connect(&session, &quorvex::ReadSession::opening,
                     [](const QString &chosen) { say(Cli::tr("Reading the tracker on %1...").arg(chosen)); });
    QObject::connect(&session, &quorvex::ReadSession::accepted, [&](const QByteArray &accepted) {
        line = accepted;
        done = true;
    });
    QObject::connect(&session, &quorvex::ReadSession::failed, [&](quorvex::ReadFault f) {
        fault = f;
        done = true;
    });
    session.start(device);
    if (!runUntil([&] { return done; })) {
        session.cancel();
        port->close();
        fail(Interrupted, Cli::tr("Interrupted during the read; nothing was written to the tracker."));
    }
    // The port is let go before the outcome is looked at, as fail ends the command. deviceRead is
    // filled ahead of the fault check, so a failed read sets it too; an interrupted one does not.
    session.cancel();
    port->close();
    if (deviceRead)
        *deviceRead = port->device();
    if (fault) {
        const ReadFailure failure = readFailure(*fault, session.ports(), session.openFailure(), port->device());
        fail(failure.status, failure.text);
    }
    return decodeBoardLine(line);
}

} // namespace

BoardRead readBoard(const Setup &setup, const QString &device, QString *deviceRead)
{
    return readAndDecode(setup, device, deviceRead);
}

BoardRead readSettingsOfBoard(const Setup &setup, const QString &device, QString *deviceRead)
{
    BoardRead read = readAndDecode(setup, device, deviceRead);
    // A line that arrived but does not decode ends with the same status as a board that gave no
    // answer.
    if (!read.settings)
        fail(NoAnswer, Cli::tr("The tracker's line cannot be read: %1").arg(read.decodeError));
    return read;
}

QByteArray readBoardLine(const Setup &setup, const QString &port)
{
    InterruptScope catcher;
    return readBoard(setup, port).line;
}

PieceProgress::PieceProgress()
    : terminal_(isatty(STDERR_FILENO))
{
}

void PieceProgress::update(const BoardJob &job)
{
    const int count = job.piecesSent();
    // Stage changes arrive here too, so only a new count during the writing is shown. shown_
    // starts at 0, so zero pieces draw nothing; three of six give [###...] 3/6.
    if (job.stage() != BoardJob::Stage::Writing || count == shown_)
        return;
    shown_ = count;
    if (terminal_) {
        const QByteArray bar = QByteArray(count, '#') + QByteArray(quorvex::kWritePieces - count, '.');
        writeUtf8(stderr, "\r[" + bar + "] " + QByteArray::number(count) + '/' + QByteArray::number(quorvex::kWritePieces)
                              + (count == quorvex::kWritePieces ? "\n" : ""));
    } else {
        say(Cli::tr("Piece %1 of %2 sent.").arg(count).arg(quorvex::kWritePieces));
    }
}

void PieceProgress::finish(const BoardJob &job)
{
    // A full bar got its line end in update, so only one cut short at 1 to 5 pieces needs it here.
    if (terminal_ && job.endedIn() == BoardJob::Stage::Writing && shown_ > 0 && shown_ < quorvex::kWritePieces)
        say(QString());
}

int runOneBoard(const Setup &setup, const QString &device, const JobOptions &options, BoardJob::Decide decide)
{
    BoardJob job(makePort(setup), setup, device, options, std::move(decide));
    PieceProgress progress;
    job.onNote = [](const QString &text) { say(text); };
    job.onChanged = [&] { progress.update(job); };
    job.start();
    // The interrupt ends the job at once, so its status and last words are set for the lines
    // below.
    if (!runUntil([&] { return job.ended(); }))
        job.interrupt();
    progress.finish(job);
    if (job.status() != Success)
        fail(job.status(), job.why());
    say(job.why());
    return Success;
}

} // namespace cli
