#include "boardjob.h"

#include "backupcopies.h"
#include "interrupt.h"
#include "readsession.h"
#include "serialport.h"
#include "settingscheck.h"
#include "verify.h"
#include "words.h"
#include "writesession.h"

#include <QDir>
#include <QLocale>

namespace cli {

BoardRead decodeBoardLine(const QByteArray &line)
{
    BoardRead read{line, std::nullopt, {}};
    try {
        read.settings = quorvex::settingsFromReceivedLine(line);
    } catch (const quorvex::ConversionError &error) {
        read.decodeError = QString::fromUtf8(error.message());
    }
    return read;
}

const char *resultWord(JobResult result)
{
    switch (result) {
    case JobResult::Verified: return "verified";
    case JobResult::Sent: return "sent";
    case JobResult::Failed: return "failed";
    case JobResult::Interrupted: return "interrupted";
    case JobResult::LeftAlone: return "left alone";
    }
    return "";
}

QStringList listPorts(const Setup &setup)
{
    return setup.listPorts ? setup.listPorts() : quorvex::SerialPort::systemPorts();
}

QString copiesFolder(const Setup &setup)
{
    return setup.backupFolder.isEmpty() ? quorvex::backupFolder() : setup.backupFolder;
}

std::unique_ptr<quorvex::PortInterface> makePort(const Setup &setup)
{
    if (setup.makePort)
        return setup.makePort();
    auto port = std::make_unique<quorvex::SerialPort>();
    port->setPortLister([setup] { return listPorts(setup); });
    port->setQueuedWrites(true);
    return port;
}

// Every piece went out; whatever stops the read back, the board may hold the new settings.
QString verifyImpossibleText(quorvex::ReadFault fault, const std::optional<quorvex::SerialError> &openFailure,
                             const QString &device)
{
    QString reason;
    switch (fault) {
    case quorvex::ReadFault::GaveUp:
        reason = Cli::tr("the tracker on %1 did not answer after the restart.").arg(device);
        break;
    case quorvex::ReadFault::OpenFailed:
        reason = Cli::tr("%1 could not be opened again to read it back:").arg(device);
        if (openFailure)
            reason += u'\n' + openFailureMessage(*openFailure);
        break;
    case quorvex::ReadFault::NoPort:
    case quorvex::ReadFault::SeveralPorts:
    case quorvex::ReadFault::LostConnection:
        reason = Cli::tr("the connection to %1 was lost before it was read back.").arg(device);
        break;
    }
    return Cli::tr("Could not verify: all six pieces were sent, but %1\nThe tracker was not checked; "
                   "read it to see what it holds.")
        .arg(reason);
}

QStringList differenceLines(const std::vector<quorvex::ColumnDifference> &differences)
{
    QStringList lines;
    for (const quorvex::ColumnDifference &difference : differences) {
        const QString where = difference.first == difference.last
                                  ? Cli::tr("column %1 (%2)").arg(difference.first).arg(fieldKey(difference.field))
                                  : Cli::tr("columns %1-%2 (%3)")
                                        .arg(difference.first)
                                        .arg(difference.last)
                                        .arg(fieldKey(difference.field));
        if (difference.got.isEmpty())
            lines << Cli::tr("  %1: sent %2, the tracker's line ends before").arg(where, shownText(difference.sent));
        else
            lines << Cli::tr("  %1: sent %2, the tracker has %3")
                         .arg(where, shownText(difference.sent), shownText(difference.got));
    }
    return lines;
}

ReadFailure readFailure(quorvex::ReadFault fault, const QStringList &ports,
                        const std::optional<quorvex::SerialError> &openFailure, const QString &device)
{
    switch (fault) {
    case quorvex::ReadFault::NoPort:
        return {PortProblem, Cli::tr("No serial port found. Check the connections, that the board is on and "
                                     "that its drivers are installed.")
                                 + u'\n'
                                 + Cli::tr("quorvex-cli ports --why shows the adapters plugged in and why none gives "
                                           "a port.")};
    case quorvex::ReadFault::SeveralPorts:
        return {PortProblem, Cli::tr("There are several serial ports; choose one with --port:\n  %1")
                                 .arg(ports.join(QStringLiteral("\n  ")))};
    case quorvex::ReadFault::OpenFailed:
        return {PortProblem,
                openFailure ? openFailureMessage(*openFailure) : Cli::tr("%1 could not be opened.").arg(device)};
    case quorvex::ReadFault::GaveUp:
        return {NoAnswer, Cli::tr("No answer from the tracker on %1.").arg(device)};
    case quorvex::ReadFault::LostConnection:
        break;
    }
    return {LinkFailed, Cli::tr("The connection to %1 was lost during the read.").arg(device)};
}

BoardJob::BoardJob(std::unique_ptr<quorvex::PortInterface> port, const Setup &setup, QString device,
                   JobOptions options, Decide decide, QObject *parent)
    : QObject(parent)
    , port_(std::move(port))
    , setup_(setup)
    , device_(std::move(device))
    , options_(options)
    , decide_(std::move(decide))
{
    wait_.setSingleShot(true);
    wait_.setTimerType(Qt::PreciseTimer);
    connect(&wait_, &QTimer::timeout, this, [this] {
        if (stage_ != Stage::Ended && afterWait_)
            afterWait_();
    });
}

BoardJob::~BoardJob()
{
    // The sessions listen to the port: they go first.
    read_.reset();
    write_.reset();
}

// Every handler of a session's signal goes on from the event loop (a zero timer), never inside
// the session's own emit, so that a session can be let go of where the step that follows begins.
void BoardJob::later(std::function<void()> step)
{
    QTimer::singleShot(0, this, [this, step = std::move(step)] {
        if (stage_ != Stage::Ended)
            step();
    });
}

void BoardJob::note(const QString &text)
{
    if (onNote)
        onNote(text);
}

void BoardJob::start()
{
    if (options_.withoutRead) {
        // For a board that never sends a line the read accepts: restart it and give it the time a
        // read gives it before its first look, then write without having heard it.
        stage_ = Stage::Restarting;
        quorvex::PortOpening opening;
        opening.onOpening = [this](const QString &device) {
            note(Cli::tr("Restarting the tracker on %1 without reading it...").arg(device));
        };
        if (const auto fault = quorvex::openPort(*port_, device_, opening)) {
            const ReadFailure failure = readFailure(*fault, opening.ports, opening.failure, port_->device());
            end(JobResult::Failed, failure.status, failure.text);
            return;
        }
        device_ = port_->device();
        port_->setRestartLines(true);
        afterWait_ = [this] {
            port_->setRestartLines(false);
            afterWait_ = [this] { restarted(); };
            wait_.start(setup_.read.replyInterval);
        };
        wait_.start(setup_.read.pulseLength);
        return;
    }
    stage_ = Stage::Reading;
    if (!options_.oneBoard)
        note(Cli::tr("Reading the tracker..."));
    startRead(false);
}

void BoardJob::startRead(bool verifying)
{
    quorvex::ReadTiming timing = setup_.read;
    // The verify wants what the board holds now, not a line it sent before the restart.
    timing.onlyAfterTheRestart = verifying;
    timing.pulseOnTimer = true;
    read_ = std::make_unique<quorvex::ReadSession>(port_.get(), timing);
    if (options_.oneBoard && !verifying)
        connect(read_.get(), &quorvex::ReadSession::opening, this,
                [this](const QString &device) { note(Cli::tr("Reading the tracker on %1...").arg(device)); });
    connect(read_.get(), &quorvex::ReadSession::accepted, this, [this](const QByteArray &line) {
        later([this, line] { stage_ == Stage::Reading ? read(line) : verified(line); });
    });
    connect(read_.get(), &quorvex::ReadSession::failed, this,
            [this](quorvex::ReadFault fault) { later([this, fault] { readFailed(fault); }); });
    read_->start(device_);
}

// withoutRead: the board has had a read's time since its restart.
void BoardJob::restarted()
{
    if (!port_->isActive()) {
        end(JobResult::Failed, LinkFailed, Cli::tr("The connection to %1 was lost before the write.").arg(device_));
        return;
    }
    port_->readAll(); // what it said while starting is not wanted
    if (options_.keepCopy)
        note(Cli::tr("No copy of the tracker's settings was kept: it was not read."));
    const AfterRead next = decide_(nullptr);
    if (next.kind != AfterRead::Kind::Write) {
        end(next.kind == AfterRead::Kind::Fail ? JobResult::Failed : JobResult::LeftAlone, next.status, next.why);
        return;
    }
    outgoing_ = next.outgoing;
    write();
}

// The board has been read: what to do with it, its copy, then the six pieces.
void BoardJob::read(const QByteArray &line)
{
    read_->cancel();
    read_.reset();
    device_ = port_->device();
    const BoardRead board = decodeBoardLine(line);
    const AfterRead next = decide_(&board);
    if (next.kind == AfterRead::Kind::Fail) {
        end(JobResult::Failed, next.status, next.why);
        return;
    }
    if (next.kind == AfterRead::Kind::LeaveAlone) {
        end(JobResult::LeftAlone, Success, next.why);
        return;
    }
    outgoing_ = next.outgoing;
    // Before the first piece goes out, what the board sent at the read is kept in the user's data
    // folder: no write replaces a board's settings with no way back.
    if (options_.keepCopy) {
        const QString folder = copiesFolder(setup_);
        const quorvex::SavedCopy copy = quorvex::saveCopyBeforeWrite(folder, line);
        if (!copy.saved()) {
            end(JobResult::Failed, BadInput,
                Cli::tr("Cannot keep a copy of the tracker's settings before the write (%1): %2\n"
                        "Nothing was sent to the tracker. Free some space, or give --no-backup to write "
                        "without a copy.")
                    .arg(QDir::toNativeSeparators(folder), copyProblemText(*copy.problem)));
            return;
        }
        copyPath_ = copy.path;
        if (board.settings)
            note(Cli::tr("The tracker's settings before the write are kept in %1").arg(copy.path));
        else
            note(Cli::tr("The tracker's line before the write is kept as it came, undecoded, in %1; restoring that "
                         "file gives it back byte for byte.")
                     .arg(copy.path));
    }
    write();
}

void BoardJob::write()
{
    stage_ = Stage::Writing;
    write_ = std::make_unique<quorvex::WriteSession>(port_.get(), setup_.write);
    connect(write_.get(), &quorvex::WriteSession::pieceSent, this, [this](int, const QByteArray &piece) {
        sent_.append(piece);
        if (onChanged)
            onChanged();
    });
    connect(write_.get(), &quorvex::WriteSession::finished, this, [this] { later([this] { allSent(); }); });
    connect(write_.get(), &quorvex::WriteSession::failed, this, [this](quorvex::WriteFault, int pieces) {
        later([this, pieces] {
            end(JobResult::Failed, LinkFailed,
                Cli::tr("The settings were not written completely: the connection to the tracker failed "
                        "after %1 of %2 pieces. Reconnect the board and write again.")
                    .arg(pieces)
                    .arg(quorvex::kWritePieces));
        });
    });
    const QString seconds = QLocale().toString(double(setup_.write.pieceInterval.count()) / 1000.0);
    note(options_.oneBoard ? Cli::tr("Writing the settings to the tracker on %1 (six pieces, %2 s apart)...")
                                 .arg(port_->device(), seconds)
                           : Cli::tr("Writing the settings (six pieces, %1 s apart)...").arg(seconds));
    write_->start(outgoing_.source);
    if (onChanged)
        onChanged();
}

void BoardJob::allSent()
{
    write_->cancel();
    write_.reset();
    if (!options_.verify) {
        end(JobResult::Sent, Success, Cli::tr("Settings sent (not verified)."));
        return;
    }
    // The board may store what it got only after the last byte has come. A restart in the middle
    // of that could leave it half-stored, so it gets the same time after the last piece as it had
    // between two pieces before the verify's pulse restarts it.
    stage_ = Stage::Settling;
    afterWait_ = [this] { verify(); };
    wait_.start(setup_.write.pieceInterval);
    if (onChanged)
        onChanged();
}

void BoardJob::verify()
{
    stage_ = Stage::Verifying;
    note(Cli::tr("Verifying: restarting the tracker and reading it back..."));
    // Closing and opening again drops and raises DTR, and the read pulses it: the board restarts.
    port_->close();
    startRead(true);
    if (onChanged)
        onChanged();
}

// After the write the tracker restarts and sends what it holds: the bytes it was sent, in its
// own column order.
void BoardJob::verified(const QByteArray &line)
{
    const QStringList differences =
        differenceLines(quorvex::compareReceivedLines(quorvex::receivedLineFromPieces(sent_), line));
    if (!differences.isEmpty()) {
        end(JobResult::Failed, VerifyDifferent,
            Cli::tr("Verify FAILED: the tracker sent back other bytes than those it was sent:\n%1")
                .arg(differences.join(u'\n')));
        return;
    }
    end(JobResult::Verified, Success, Cli::tr("Verified: the tracker holds the settings sent."));
}

void BoardJob::readFailed(quorvex::ReadFault fault)
{
    const std::optional<quorvex::SerialError> openFailure = read_->openFailure();
    const QString device = port_->device();
    if (stage_ == Stage::Verifying) {
        end(JobResult::Failed, VerifyNoAnswer, verifyImpossibleText(fault, openFailure, device));
        return;
    }
    const ReadFailure failure = readFailure(fault, read_->ports(), openFailure, device);
    end(JobResult::Failed, failure.status,
        options_.oneBoard ? failure.text : failure.text + u'\n' + Cli::tr("Nothing was sent to the tracker."));
}

void BoardJob::interrupt()
{
    switch (stage_) {
    case Stage::Reading:
        end(JobResult::Interrupted, Interrupted,
            Cli::tr("Interrupted during the read; nothing was written to the tracker."));
        return;
    case Stage::Restarting:
        end(JobResult::Interrupted, Interrupted,
            Cli::tr("Interrupted before the write; nothing was written to the tracker."));
        return;
    case Stage::Writing:
        if (sent_.isEmpty())
            end(JobResult::Interrupted, Interrupted,
                Cli::tr("Interrupted before the first piece; nothing was written to the tracker."));
        else
            end(JobResult::Interrupted, Interrupted,
                Cli::tr("Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.")
                    .arg(sent_.size())
                    .arg(quorvex::kWritePieces));
        return;
    case Stage::Settling:
    case Stage::Verifying:
        end(JobResult::Interrupted, Interrupted,
            Cli::tr("Interrupted while verifying: all six pieces were sent, but what the tracker holds was not "
                    "checked; read it to see."));
        return;
    case Stage::Ended:
        return;
    }
}

void BoardJob::end(JobResult result, int status, const QString &why)
{
    endedIn_ = stage_;
    stage_ = Stage::Ended;
    wait_.stop();
    if (read_)
        read_->cancel();
    if (write_)
        write_->cancel();
    port_->close();
    result_ = result;
    status_ = status;
    why_ = why;
    // The sessions may be in the middle of an emit: they go once it has returned.
    QTimer::singleShot(0, this, [this] {
        read_.reset();
        write_.reset();
        if (onEnded)
            onEnded();
    });
}

} // namespace cli
