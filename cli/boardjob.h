#pragma once

// A write's pacing and verify, for every command that writes a board: one board from its read to
// its verify, driven by the sessions' signals and by timers on the one event loop. Read (or, for
// a board that never answers, restart it and give it a read's time), keep a copy, the six pieces
// at the board's pace, one interval more so that it stores them, then the verify's restart and
// read back, compared with the pieces as sent. `write`, `restore` and `restore --each` run one
// job at a time; a workshop runs one per port, side by side (plan.h).

#include "cli.h"
#include "readsession.h"
#include "sending.h"
#include "verify.h"
#include "writesession.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cli {

// The board's line as a read took it, and what it decodes to.
struct BoardRead {
    QByteArray line;
    std::optional<quorvex::Settings> settings; // nothing when the line does not decode
    QString decodeError;
};
BoardRead decodeBoardLine(const QByteArray &line);

// What a job does with a board once it has been read.
struct AfterRead {
    enum class Kind { Write, LeaveAlone, Fail };
    Kind kind = Kind::Fail;
    quorvex::Outgoing outgoing; // Write
    int status = Success;       // Fail: the command's exit status
    QString why;                // LeaveAlone, Fail: said as the job's last words

    static AfterRead write(quorvex::Outgoing outgoing) { return {Kind::Write, std::move(outgoing), Success, {}}; }
    static AfterRead leaveAlone(QString why) { return {Kind::LeaveAlone, {}, Success, std::move(why)}; }
    static AfterRead fail(int status, QString why) { return {Kind::Fail, {}, status, std::move(why)}; }
};

enum class JobResult { Verified, Sent, Failed, Interrupted, LeftAlone };
// The report's word for a result: "verified", "sent", "failed", "interrupted", "left alone".
const char *resultWord(JobResult result);

struct JobOptions {
    bool verify = true;
    bool keepCopy = true;
    // Restart the board and write it without hearing it (restore --without-read).
    bool withoutRead = false;
    // A command's one board: its messages name the port, as nothing else does, and a read that
    // fails says only why. A workshop's board lines are named by their prefix instead.
    bool oneBoard = true;
};

// The plugged-in ports, as the setup lists them.
QStringList listPorts(const Setup &setup);

// Where the copies kept before every write are.
QString copiesFolder(const Setup &setup);

// The port every job and read of this setup talks through: the system's serial port, listed as
// the setup lists ports, its writes queued so that no piece blocks the loop.
std::unique_ptr<quorvex::PortInterface> makePort(const Setup &setup);

// Why a write whose six pieces all went out could not be verified.
QString verifyImpossibleText(quorvex::ReadFault fault, const std::optional<quorvex::SerialError> &openFailure,
                             const QString &device);
// A verify's differences, a line for each run of columns.
QStringList differenceLines(const std::vector<quorvex::ColumnDifference> &differences);

// A read that did not get the board's line: the exit status and the sentence.
struct ReadFailure {
    int status;
    QString text;
};
ReadFailure readFailure(quorvex::ReadFault fault, const QStringList &ports,
                        const std::optional<quorvex::SerialError> &openFailure, const QString &device);

class BoardJob : public QObject
{
public:
    enum class Stage { Reading, Restarting, Writing, Settling, Verifying, Ended };

    // Asked once the board has been read (`read` is null when it was not: withoutRead).
    using Decide = std::function<AfterRead(const BoardRead *read)>;

    BoardJob(std::unique_ptr<quorvex::PortInterface> port, const Setup &setup, QString device, JobOptions options,
             Decide decide, QObject *parent = nullptr);
    ~BoardJob() override;

    // What the job says along the way (its last words are why()), each a line or more.
    std::function<void(const QString &)> onNote;
    // The stage or the count of pieces changed.
    std::function<void()> onChanged;
    // Called from the event loop once the job has ended.
    std::function<void()> onEnded;

    void start();
    // Ctrl+C: no new piece goes out; the job ends at once, saying what the board may hold.
    void interrupt();

    const QString &device() const { return device_; }
    Stage stage() const { return stage_; }
    // The stage the job was in when it ended.
    Stage endedIn() const { return endedIn_; }
    bool ended() const { return stage_ == Stage::Ended; }
    int piecesSent() const { return int(sent_.size()); }
    JobResult result() const { return result_; }
    // The exit status a command serving this one board ends with.
    int status() const { return status_; }
    const QString &why() const { return why_; }
    const QString &copyPath() const { return copyPath_; }
    quorvex::PortInterface *port() const { return port_.get(); }

private:
    void later(std::function<void()> step);
    void note(const QString &text);
    void startRead(bool verifying);
    void restarted();
    void read(const QByteArray &line);
    void write();
    void allSent();
    void verify();
    void verified(const QByteArray &line);
    void readFailed(quorvex::ReadFault fault);
    void end(JobResult result, int status, const QString &why);

    std::unique_ptr<quorvex::PortInterface> port_;
    Setup setup_;
    QString device_;
    JobOptions options_;
    Decide decide_;
    std::unique_ptr<quorvex::ReadSession> read_;
    std::unique_ptr<quorvex::WriteSession> write_;
    // The restart's pulse and reply interval (withoutRead), and the interval before the verify.
    QTimer wait_;
    std::function<void()> afterWait_;
    quorvex::Outgoing outgoing_;
    QByteArrayList sent_;
    Stage stage_ = Stage::Reading;
    Stage endedIn_ = Stage::Reading;
    JobResult result_ = JobResult::Failed;
    int status_ = Success;
    QString why_;
    QString copyPath_;
};

} // namespace cli
