#pragma once

// The steps of the commands that serve one board: a read of its own (read, backup, check, diff,
// a dry run), and a write's job run to its end (write, restore), with what they say on the way.

#include "boardjob.h"
#include "cli.h"

#include <QByteArray>
#include <QString>

namespace cli {

enum class ReadStage {
    Reading,   // what the board holds: a read of its own (nothing written yet)
    Verifying, // the read after a write
};

// The read of the window, taking the line as soon as it is whole; the port is closed after it.
// Ends the command with its message when it fails or is interrupted.
BoardRead readBoard(const Setup &setup, const QString &device, QString *deviceRead = nullptr);
// A read whose line must decode: that of read, backup and write's dry run.
BoardRead readSettingsOfBoard(const Setup &setup, const QString &device, QString *deviceRead = nullptr);

// A job's pieces as the commands of one board show them: a bar on a terminal, redrawn in place,
// and a line each otherwise.
class PieceProgress
{
public:
    PieceProgress();
    // After each change of the job (onChanged).
    void update(const BoardJob &job);
    // Once the job has ended: a bar cut short gets its line end before the last words.
    void finish(const BoardJob &job);

private:
    bool terminal_;
    int shown_ = 0;
};

// The board's line as `read --line` takes it (the read's messages, Ctrl+C, the port closed after),
// whether it decodes or not; a read that fails ends the command with read's status and message.
QByteArray readBoardLine(const Setup &setup, const QString &port);

// One board's job, from its read to its verify, until it ends; Ctrl+C ends it with what the
// board may hold. The pieces are shown as a bar on a terminal, a line each otherwise. Returns
// Success, or ends the command with the job's words and status.
int runOneBoard(const Setup &setup, const QString &device, const JobOptions &options, BoardJob::Decide decide);

} // namespace cli
