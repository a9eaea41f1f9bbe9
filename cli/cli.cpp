#include "cli.h"

#include "advice.h"
#include "backupcopies.h"
#include "commandsupport.h"
#include "copies.h"
#include "diff.h"
#include "files.h"
#include "language.h"
#include "portsearch.h"
#ifdef Q_OS_WIN
#include "winports.h"
#endif
#include "position.h"
#include "readsession.h"
#include "readrules.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "verify.h"
#include "words.h"
#include "workshop.h"
#include "writesession.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

using quorvex::Field;
using quorvex::FieldInfo;
using quorvex::Settings;
using quorvex::ValueKind;
using quorvex::fieldByKey;
using quorvex::fieldInfo;
using quorvex::fieldText;
using quorvex::setFieldFromText;
using quorvex::FileResult;
using quorvex::Replace;
using quorvex::documentToJson;
using quorvex::outputPathProblem;
using quorvex::readStandardInput;
using quorvex::shownPath;
using quorvex::writeOutputFile;

namespace cli {

namespace {

// ---- output ------------------------------------------------------------------------------------

// Ends the command: the message has been said, the status is the process's.
struct Exit {
    int status;
};

// Writes UTF-8 `bytes` to `stream`: as they are to a file or a pipe; to a Windows console as
// UTF-16, which it shows whatever its code page (written as bytes, a console of code page 850 shows
// "jÃ¡" for "já"). False when not all was written.
bool writeUtf8(std::FILE *stream, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
        std::fflush(stream);
        const QString text = QString::fromUtf8(bytes);
        const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype done = 0;
        while (done < text.size()) {
            DWORD put = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(text.size() - done, 8192));
            if (!::WriteConsoleW(handle, wide + done, chunk, &put, nullptr) || put == 0)
                return false;
            done += put;
        }
        return true;
    }
#endif
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

void say(const QString &text)
{
    writeUtf8(stderr, text.toUtf8() + '\n');
    std::fflush(stderr);
}

[[noreturn]] void fail(int status, const QString &message)
{
    say(message);
    throw Exit{status};
}

// Data a script takes: a full disk or a closed pipe must not pass for a copy made.
void out(const QByteArray &bytes)
{
    errno = 0;
    const bool written = writeUtf8(stdout, bytes);
    if (std::fflush(stdout) != 0 || !written || std::ferror(stdout))
        fail(BadInput, Cli::tr("Cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
}

// ---- Ctrl+C and SIGTERM ------------------------------------------------------------------------

volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int signal)
{
    // A second one is not asked twice: whatever the program was waiting for, it ends now.
    if (interrupted) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    interrupted = 1;
}

// SIGHUP, the terminal closed: asked once, the command itself decides what is finished first.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void onHangup(int)
{
    hungUp = 1;
}

// While a command talks to the board, an interrupt ends it at the next step with a word on what
// the board holds, and the port is released as the command unwinds.
class InterruptCatcher
{
public:
    InterruptCatcher()
    {
        interrupted = 0;
        previousInt_ = std::signal(SIGINT, onInterrupt);
        previousTerm_ = std::signal(SIGTERM, onInterrupt);
    }
    ~InterruptCatcher()
    {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    InterruptCatcher(const InterruptCatcher &) = delete;
    InterruptCatcher &operator=(const InterruptCatcher &) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

// Runs the event loop until done() or an interrupt; false on an interrupt.
template <typename Done>
bool runUntil(Done done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || interrupted)
            loop.quit();
    });
    poll.start();
    while (!done() && !interrupted)
        loop.exec();
    return done();
}

// False when interrupted before the time was over.
bool pause(std::chrono::milliseconds length)
{
    bool over = false;
    QTimer::singleShot(length, Qt::PreciseTimer, [&] { over = true; });
    return runUntil([&] { return over; });
}

// ---- texts -------------------------------------------------------------------------------------

QString fieldKey(Field field)
{
    return QLatin1String(fieldInfo(field).key);
}

const QStringList &listLabels(Field field)
{
    using namespace quorvex;
    static const QStringList power =
        boardListLabels<kPowerEntries>({"0 W", "1 W", "4 W", "9 W", "16 W", "25 W", "36 W", "49 W", "64 W", "81 W"});
    static const QStringList direction =
        boardListLabels<kDirectionEntries>({"omni", "45°", "90°", "135°", "180°", "225°", "270°", "315°", "360°"});
    static const QStringList gain =
        boardListLabels<kGainEntries>(kGainLabels);
    static const QStringList height =
        boardListLabels<kHeightEntries>({"3 m", "6 m", "12 m", "24 m", "48 m", "97 m", "195 m"});
    static const QStringList path = boardListLabels<kPathEntries>(kPathLabels);
    static const QStringList none;
    switch (field) {
    case Field::Power: return power;
    case Field::Direction: return direction;
    case Field::Gain: return gain;
    case Field::Height: return height;
    case Field::Path: return path;
    default: return none;
    }
}

QByteArray settingsTable(const Settings &settings)
{
    QByteArray table;
    for (const FieldInfo &info : quorvex::kFields) {
        const QByteArray value = fieldText(settings, info.field);
        QString shown;
        switch (info.kind) {
        case ValueKind::Text: {
            const QString text = QString::fromUtf8(value);
            shown = text.toUtf8() == value ? text : shownText(value);
            break;
        }
        case quorvex::ValueKind::Number:
        case quorvex::ValueKind::List: {
            shown = QString::fromLatin1(value);
            const QStringList &labels = listLabels(info.field);
            const int index = value.toInt();
            if (!labels.isEmpty() && index >= 0 && index < labels.size())
                shown += QStringLiteral(" (") + labels.at(index) + u')';
            break;
        }
        case ValueKind::OnOff: shown = value == "1" ? Cli::tr("on") : Cli::tr("off"); break;
        }
        table += QByteArray(info.key).leftJustified(15, ' ') + shown.toUtf8() + '\n';
    }
    return table;
}

// ---- files -------------------------------------------------------------------------------------

struct SettingsFile {
    QByteArray path;
    std::optional<Settings> settings; // nothing: the file holds the board's line alone
    QByteArray receivedLine;          // empty when the file keeps none
};

SettingsFile readSettingsFile(const QByteArray &path)
{
    const quorvex::OpenedSettingsFile file = quorvex::openSettingsFile(path);
    if (file.fileProblem)
        fail(BadInput, fileProblemText(*file.fileProblem));
    if (file.problem)
        fail(BadInput, settingsFileProblemText(path, *file.problem));
    SettingsFile result{path, file.document.settings, file.document.receivedLine};
    // A position written by hand becomes the board's decimal text; one equal to the kept line's
    // came from the board and stays as it is.
    if (result.settings) {
        const std::optional<Settings> kept = quorvex::settingsOfKeptLine(result.receivedLine);
        for (const Field field : {Field::Latitude, Field::Longitude}) {
            QByteArray &text = (*result.settings).*quorvex::fieldInfo(field).text;
            if (!kept || (*kept).*quorvex::fieldInfo(field).text != text)
                text = quorvex::givenCoordinateText(field, text);
        }
    }
    return result;
}

// What a write sends, as pieces and as the source the write session takes them from. The verify
// compares what comes back with the pieces actually sent.
struct Outgoing {
    QByteArrayList pieces;
    quorvex::WriteSource source;
};

Outgoing outgoingFromSettings(const Settings &settings)
{
    return Outgoing{quorvex::writePieces(settings), quorvex::sourceFor(settings)};
}

// A line the board sent (146 bytes), given back byte for byte.
Outgoing outgoingFromReceivedLine(const QByteArray &line)
{
    return Outgoing{quorvex::piecesFromReceivedLine(line), quorvex::sourceForReceivedLine(line)};
}

// The rule of every settings file (settingscheck.h): an unedited backup, or the line alone, gives
// the board its own first 146 bytes again, values outside the window's ranges included; anything
// else is checked first.
Outgoing outgoingFromFile(const SettingsFile &file, bool toTheBoard)
{
    if (!file.settings || quorvex::isUneditedBackup(*file.settings, file.receivedLine)) {
        QByteArray line;
        if (const auto problem = quorvex::restorableLine(file.receivedLine, line))
            fail(BadInput, settingsFileProblemText(file.path, *problem)
                               + (toTheBoard ? u'\n' + Cli::tr("Nothing was sent to the tracker.") : QString()));
        return outgoingFromReceivedLine(line);
    }
    if (const auto problem = quorvex::findFileSettingsProblem(*file.settings, file.receivedLine)) {
        QString message = shownPath(file.path) + QStringLiteral(": settings.") + settingsProblemText(*problem, *file.settings);
        if (toTheBoard)
            message += u'\n' + Cli::tr("Nothing was sent to the tracker.");
        fail(BadInput, message);
    }
    return outgoingFromSettings(*file.settings);
}

// The settings a file gives a board: its own, or those its kept line decodes to.
std::optional<Settings> settingsOfFile(const SettingsFile &file)
{
    return file.settings ? file.settings : quorvex::settingsOfKeptLine(file.receivedLine);
}

QStringList adviceLines(const Settings &settings, const QString &where)
{
    QStringList lines;
    for (const quorvex::AdviceRule rule : quorvex::adviceFor(settings))
        lines << (where.isEmpty() ? QString() : where + QStringLiteral(": ")) + adviceText(rule, settings);
    return lines;
}

// Advice on what is about to be sent goes to standard error and changes nothing.
void sayAdvice(const std::optional<Settings> &settings)
{
    if (!settings)
        return;
    for (const QString &line : adviceLines(*settings, {}))
        say(Cli::tr("Advice: %1").arg(line));
}

// ---- the board ---------------------------------------------------------------------------------

QStringList listPorts(const Setup &setup)
{
    return setup.listPorts ? setup.listPorts() : quorvex::SerialPort::systemPorts();
}

// restore --each follows the port list from its start to Ctrl+C, a board being served or not: a
// name that appears is a board plugged in, and one that goes and comes back is another board,
// even when that happened while another one was being served (the system gives a freed name to
// the next adapter plugged in).
class PortWatch
{
public:
    explicit PortWatch(const Setup &setup)
        : setup_(setup)
        , present_(listPorts(setup))
        , leftAlone_(present_)
    {
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    // The ports there at the start (a built-in serial port, a modem): no boards to serve.
    const QStringList &leftAlone() const { return leftAlone_; }

    // Takes the list again: a name that was not there the last time is a board waiting for its
    // turn, and a waiting one that is gone was unplugged unserved.
    void look()
    {
        const QStringList now = listPorts(setup_);
        goneUnserved_ += int(waiting_.removeIf([&](const QString &port) { return !now.contains(port); }));
        for (const QString &port : now)
            if (!present_.contains(port))
                waiting_.append(port);
        present_ = now;
    }

    // The board that has waited longest and is still there, if any.
    std::optional<QString> next()
    {
        look();
        if (waiting_.isEmpty())
            return std::nullopt;
        return waiting_.takeFirst();
    }

    // Boards plugged in that were never served: unplugged before their turn, or still waiting.
    int neverServed() const { return goneUnserved_ + int(waiting_.size()); }

    // While a write paces its pieces, the list is taken right after each piece instead of on the
    // timer, so that a slow listing never delays a piece.
    class Quiet
    {
    public:
        explicit Quiet(PortWatch *watch) : watch_(watch)
        {
            if (watch_)
                watch_->timer_.stop();
        }
        ~Quiet()
        {
            if (watch_)
                watch_->timer_.start();
        }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        PortWatch *watch_;
    };

private:
    const Setup &setup_;
    QStringList present_;
    QStringList leftAlone_;
    QStringList waiting_;
    int goneUnserved_ = 0;
    QTimer timer_;
};

struct Board {
    Board(const Setup &setup, QString device)
        : setup(setup)
        , device(std::move(device))
    {
        port.setPortLister([this] { return listPorts(this->setup); });
    }

    quorvex::SerialPort port;
    Setup setup;
    QString device;             // as given with --port; empty for the one port there is
    PortWatch *watch = nullptr; // restore --each's, kept up to date while this board is served
};

struct ReadResult {
    QByteArray line;
    std::optional<Settings> settings;   // nothing when the line does not decode
    QString decodeError;
};

[[noreturn]] void failInterruptedVerify()
{
    fail(Interrupted, Cli::tr("Interrupted while verifying: all six pieces were sent, but what the tracker "
                              "holds was not checked; read it to see."));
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

[[noreturn]] void failVerifyImpossible(quorvex::ReadFault fault, const std::optional<quorvex::SerialError> &openFailure,
                                       const QString &device)
{
    fail(VerifyNoAnswer, verifyImpossibleText(fault, openFailure, device));
}

enum class Stage {
    Reading,   // what the board holds: a read of its own, or the read before a write (nothing written yet)
    Verifying, // the read after a write
};

[[noreturn]] void failOpening(quorvex::ReadFault fault, const quorvex::PortOpening &opening, const QString &device)
{
    switch (fault) {
    case quorvex::ReadFault::NoPort:
        fail(PortProblem, Cli::tr("No serial port found. Check the connections, that the board is on and "
                                  "that its drivers are installed.")
                              + u'\n'
                              + Cli::tr("quorvex-cli ports --why shows the adapters plugged in and why none gives "
                                        "a port."));
    case quorvex::ReadFault::SeveralPorts:
        fail(PortProblem, Cli::tr("There are several serial ports; choose one with --port:\n  %1")
                              .arg(opening.ports.join(QStringLiteral("\n  "))));
    case quorvex::ReadFault::OpenFailed:
        fail(PortProblem, openFailureMessage(*opening.failure));
    case quorvex::ReadFault::GaveUp:
        fail(NoAnswer, Cli::tr("No answer from the tracker on %1.").arg(device));
    case quorvex::ReadFault::LostConnection:
        break;
    }
    fail(LinkFailed, Cli::tr("The connection to %1 was lost during the read.").arg(device));
}

// The read of the window, taking the line as soon as it is whole. Throws Exit with its message
// when it fails; while verifying, a missing answer is "could not verify".
ReadResult readBoard(Board &board, Stage stage)
{
    quorvex::ReadTiming timing = board.setup.read;
    // The verify wants what the board holds now, not a line it sent before the restart.
    timing.onlyAfterTheRestart = stage == Stage::Verifying;
    quorvex::ReadSession session(&board.port, timing);
    bool done = false;
    std::optional<quorvex::ReadFault> fault;
    QByteArray line;
    QObject::connect(&session, &quorvex::ReadSession::opening, [&](const QString &device) {
        if (stage == Stage::Reading)
            say(Cli::tr("Reading the tracker on %1...").arg(device));
    });
    QObject::connect(&session, &quorvex::ReadSession::accepted, [&](const QByteArray &l) {
        line = l;
        done = true;
    });
    QObject::connect(&session, &quorvex::ReadSession::failed, [&](quorvex::ReadFault f) {
        fault = f;
        done = true;
    });
    session.start(board.device);
    if (!runUntil([&] { return done; })) {
        session.cancel();
        board.port.close();
        if (stage == Stage::Verifying)
            failInterruptedVerify();
        fail(Interrupted, Cli::tr("Interrupted during the read; nothing was written to the tracker."));
    }
    const QString device = board.port.device();
    if (fault) {
        if (stage == Stage::Verifying)
            failVerifyImpossible(*fault, session.openFailure(), device);
        quorvex::PortOpening opening;
        opening.ports = session.ports();
        opening.failure = session.openFailure();
        failOpening(*fault, opening, device);
    }
    ReadResult result{line, std::nullopt, {}};
    try {
        result.settings = quorvex::settingsFromReceivedLine(line);
    } catch (const quorvex::ConversionError &error) {
        result.decodeError = QString::fromUtf8(error.message());
    }
    return result;
}

// A read whose line must decode: that of read, backup and write.
ReadResult readSettingsOfBoard(Board &board)
{
    ReadResult result = readBoard(board, Stage::Reading);
    if (!result.settings) {
        board.port.close();
        fail(NoAnswer, Cli::tr("The tracker's line cannot be read: %1").arg(result.decodeError));
    }
    return result;
}

// For a board that never sends a line the read accepts: restart it and give it the time a read
// gives it before its first look, then write without having heard it.
void restartWithoutReading(Board &board)
{
    quorvex::PortOpening opening;
    opening.onOpening = [](const QString &device) {
        say(Cli::tr("Restarting the tracker on %1 without reading it...").arg(device));
    };
    const auto fault = quorvex::openAndRestart(board.port, board.device, board.setup.read.pulseLength, opening);
    if (fault)
        failOpening(*fault, opening, board.port.device());
    if (!pause(board.setup.read.replyInterval))
        fail(Interrupted, Cli::tr("Interrupted before the write; nothing was written to the tracker."));
    if (!board.port.isActive())
        fail(LinkFailed, Cli::tr("The connection to %1 was lost before the write.").arg(board.port.device()));
    board.port.readAll(); // what it said while starting is not wanted
}

// The six pieces, a progress bar on a terminal and a line per piece otherwise. Returns them as
// they were sent.
QByteArrayList writeBoard(Board &board, const quorvex::WriteSource &source)
{
    quorvex::WriteSession session(&board.port, board.setup.write);
    const PortWatch::Quiet quiet(board.watch);
    const bool terminal = isatty(STDERR_FILENO);
    bool done = false;
    std::optional<quorvex::WriteFault> fault;
    QByteArrayList sent;
    QObject::connect(&session, &quorvex::WriteSession::pieceSent, [&](int count, const QByteArray &piece) {
        sent.append(piece);
        if (terminal) {
            const QByteArray bar = QByteArray(count, '#') + QByteArray(quorvex::kWritePieces - count, '.');
            const QByteArray text = "\r[" + bar + "] " + QByteArray::number(count) + '/'
                                    + QByteArray::number(quorvex::kWritePieces) + (count == quorvex::kWritePieces ? "\n" : "");
            writeUtf8(stderr, text);
            std::fflush(stderr);
        } else {
            say(Cli::tr("Piece %1 of %2 sent.").arg(count).arg(quorvex::kWritePieces));
        }
        if (board.watch)
            board.watch->look();
    });
    QObject::connect(&session, &quorvex::WriteSession::finished, [&] { done = true; });
    QObject::connect(&session, &quorvex::WriteSession::failed, [&](quorvex::WriteFault f, int) {
        fault = f;
        done = true;
    });
    say(Cli::tr("Writing the settings to the tracker on %1 (six pieces, %2 s apart)...")
            .arg(board.port.device())
            .arg(QLocale().toString(double(board.setup.write.pieceInterval.count()) / 1000.0)));
    session.start(source);
    if (!runUntil([&] { return done; })) {
        const int sent = session.piecesSent();
        session.cancel();
        board.port.close();
        if (terminal)
            say(QString());
        fail(Interrupted, Cli::tr("Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.")
                              .arg(sent)
                              .arg(quorvex::kWritePieces));
    }
    if (fault) {
        if (terminal)
            say(QString());
        fail(LinkFailed, Cli::tr("The settings were not written completely: the connection to the tracker failed "
                                 "after %1 of %2 pieces. Reconnect the board and write again.")
                             .arg(session.piecesSent())
                             .arg(quorvex::kWritePieces));
    }
    return sent;
}

// The verify's differences, a line for each run of columns.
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

// After the write the tracker restarts and sends what it holds: the bytes it was sent, in its
// own column order.
int verifyBoard(Board &board, const QByteArray &expectedLine)
{
    say(Cli::tr("Verifying: restarting the tracker and reading it back..."));
    // Closing and opening again drops and raises DTR, and the read pulses it: the board restarts.
    board.device = board.port.device();
    const ReadResult back = readBoard(board, Stage::Verifying);
    board.port.close();
    const QStringList differences = differenceLines(quorvex::compareReceivedLines(expectedLine, back.line));
    if (!differences.isEmpty())
        fail(VerifyDifferent, Cli::tr("Verify FAILED: the tracker sent back other bytes than those it was sent:\n%1")
                                  .arg(differences.join(u'\n')));
    say(Cli::tr("Verified: the tracker holds the settings sent."));
    return Success;
}

// Before the first piece goes out, what the board sent at the read is kept in the user's data
// folder: no write replaces a board's settings with no way back.
void keepCopyBeforeWriting(Board &board, const ReadResult &read, bool wanted)
{
    if (!wanted)
        return;
    const QString folder =
        board.setup.backupFolder.isEmpty() ? quorvex::backupFolder() : board.setup.backupFolder;
    // A line that does not decode is kept as it came: restoring the copy gives it back.
    const quorvex::SavedCopy copy = read.settings ? quorvex::saveBackupCopy(folder, *read.settings, read.line)
                                                  : quorvex::saveBackupCopy(folder, read.line);
    if (!copy.saved()) {
        board.port.close();
        fail(BadInput, Cli::tr("Cannot keep a copy of the tracker's settings before the write (%1): %2\n"
                               "Nothing was sent to the tracker. Free some space, or give --no-backup to write "
                               "without a copy.")
                           .arg(QDir::toNativeSeparators(folder), copyProblemText(*copy.problem)));
    }
    if (read.settings)
        say(Cli::tr("The tracker's settings before the write are kept in %1").arg(copy.path));
    else
        say(Cli::tr("The tracker's line before the write is kept as it came, undecoded, in %1; restoring that "
                    "file gives it back byte for byte.")
                .arg(copy.path));
}

int writeAndVerify(Board &board, const Outgoing &outgoing, bool verify)
{
    const QByteArrayList sent = writeBoard(board, outgoing.source);
    if (!verify) {
        board.port.close();
        say(Cli::tr("Settings sent (not verified)."));
        return Success;
    }
    // The board may store what it got only after the last byte has come. A restart in the middle
    // of that could leave it half-stored, so it gets the same time after the last piece as it had
    // between two pieces before the verify's pulse restarts it.
    if (!pause(board.setup.write.pieceInterval)) {
        board.port.close();
        failInterruptedVerify();
    }
    return verifyBoard(board, quorvex::receivedLineFromPieces(sent));
}

// ---- command line ------------------------------------------------------------------------------

struct Options {
    QString port;
    bool json = false;
    bool line = false;
    bool dryRun = false;
    bool noVerify = false;
    bool each = false;
    bool force = false;
    bool withoutRead = false;
    bool noBackup = false;
    bool why = false;
    bool overwriteDone = false; // restore --each --table: write a board holding a done row's callsign
    QByteArray copy; // restore --copy: a copy's number, or a path
    QByteArray table;  // restore --each --table FILE
    QByteArray report; // restore --each --report FILE
    QByteArrayList rest;
};

// The options that take no value, and what each one switches on.
constexpr std::pair<const char *, bool Options::*> kSwitches[] = {
    {"--json", &Options::json},         {"--line", &Options::line},   {"--dry-run", &Options::dryRun},
    {"--no-verify", &Options::noVerify}, {"--each", &Options::each},   {"--force", &Options::force},
    {"--without-read", &Options::withoutRead}, {"--no-backup", &Options::noBackup},
    {"--why", &Options::why},
    {"--overwrite-done", &Options::overwriteDone},
};

Options parseOptions(const QByteArrayList &args, const QStringList &allowed)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray &arg = args.at(i);
        auto allowedHere = [&](const char *name) {
            if (!allowed.contains(QLatin1String(name)))
                fail(UsageError, Cli::tr("Option %1 does not go with this command; see quorvex-cli --help.")
                                     .arg(QLatin1String(name)));
        };
        const auto *toggle = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                          [&](const auto &entry) { return arg == entry.first; });
        if (toggle != std::end(kSwitches)) {
            allowedHere(toggle->first);
            options.*(toggle->second) = true;
        } else if (arg == "--port" || arg.startsWith("--port=")) {
            allowedHere("--port");
            if (arg == "--port") {
                if (i + 1 >= args.size())
                    fail(UsageError, Cli::tr("--port needs a device, e.g. --port /dev/ttyUSB0."));
                options.port = shownPath(args.at(++i));
            } else {
                options.port = shownPath(arg.mid(7));
            }
        } else if (arg == "--copy" || arg.startsWith("--copy=")) {
            allowedHere("--copy");
            if (arg == "--copy" && i + 1 >= args.size())
                fail(UsageError, Cli::tr("--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1."));
            options.copy = arg == "--copy" ? args.at(++i) : arg.mid(7);
            if (options.copy.isEmpty())
                fail(UsageError, Cli::tr("--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1."));
        } else if (arg == "--table" || arg.startsWith("--table=") || arg == "--report" || arg.startsWith("--report=")) {
            const bool table = arg.startsWith("--table");
            const char *name = table ? "--table" : "--report";
            allowedHere(name);
            const qsizetype eq = arg.indexOf('=');
            if (eq < 0 && i + 1 >= args.size())
                fail(UsageError, Cli::tr("%1 needs a FILE; see quorvex-cli --help.").arg(QLatin1String(name)));
            const QByteArray value = eq < 0 ? args.at(++i) : arg.mid(eq + 1);
            if (value.isEmpty())
                fail(UsageError, Cli::tr("%1 needs a FILE; see quorvex-cli --help.").arg(QLatin1String(name)));
            (table ? options.table : options.report) = value;
        } else if (arg == "--") {
            options.rest += args.mid(i + 1);
            break;
        } else if (arg.startsWith("--")) {
            fail(UsageError, Cli::tr("Unknown option %1; see quorvex-cli --help.").arg(shownPath(arg)));
        } else {
            options.rest.append(arg);
        }
    }
    return options;
}

// The latitude and the longitude of a pair given for either of them ("-23.5505, -46.6333").
std::optional<std::vector<quorvex::Coordinate>> positionPair(Field field, const QByteArray &value)
{
    if (field != Field::Latitude && field != Field::Longitude)
        return std::nullopt;
    const QString text = QString::fromUtf8(value);
    if (text.toUtf8() != value)
        return std::nullopt;
    quorvex::PositionReading reading = quorvex::readPosition(text, field);
    if (reading.coordinates.size() != 2)
        return std::nullopt;
    return std::move(reading.coordinates);
}

// FIELD=VALUE arguments, checked before anything is read or sent. A latitude or longitude may be
// written as people write positions (position.h); what is kept is the board's decimal text.
std::vector<std::pair<Field, QByteArray>> parseAssignments(const QByteArrayList &args)
{
    std::vector<std::pair<Field, QByteArray>> assignments;
    Settings probe;
    for (const QByteArray &arg : args) {
        const qsizetype eq = arg.indexOf('=');
        const FieldInfo *info = eq > 0 ? fieldByKey(arg.left(eq)) : nullptr;
        if (!info) {
            QStringList keys;
            for (const FieldInfo &f : quorvex::kFields)
                keys << QLatin1String(f.key);
            fail(UsageError, Cli::tr("%1: not FIELD=VALUE with a known field (%2).")
                                 .arg(shownPath(arg), keys.join(QStringLiteral(", "))));
        }
        const QByteArray value = arg.mid(eq + 1);
        // A position pasted whole into either field gives both.
        if (const auto pair = positionPair(info->field, value)) {
            for (const quorvex::Coordinate &c : *pair) {
                setFieldFromText(probe, c.field, c.text);
                assignments.emplace_back(c.field, c.text);
            }
            continue;
        }
        if (!setFieldFromText(probe, info->field, value))
            fail(BadInput, quorvex::hasRange(*info)
                               ? Cli::tr("%1: must be a whole number, not %2.").arg(QLatin1String(info->key), shownText(value))
                               : Cli::tr("%1: must be on or off (1/0, true/false), not %2.")
                                     .arg(QLatin1String(info->key), shownText(value)));
        assignments.emplace_back(info->field, value);
    }
    // A value that cannot be written is refused before the board is even read. The probe holds
    // the given values on top of good ones, so the first problem found is one of them.
    if (const auto problem = quorvex::findSettingsProblem(probe))
        fail(BadInput, settingsProblemText(*problem, probe) + u'\n' + Cli::tr("Nothing was sent to the tracker."));
    return assignments;
}

void printPieces(const QByteArrayList &pieces)
{
    out(pieces.join('\n') + '\n');
}

// ---- commands ----------------------------------------------------------------------------------

int commandPorts(const Options &options, const Setup &setup)
{
    // The names and their order are those of the port chooser and of the "several ports"
    // message; the system adds what it knows of each.
    struct Port {
        QString path, description, manufacturer, serial;
        std::optional<quint16> vendor, product;
        quorvex::AdapterChip chip;
    };
    const QStringList names = listPorts(setup);
    const QList<quorvex::SerialPort::PortDetails> details = quorvex::SerialPort::describePorts(names);
    QList<Port> ports;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const quorvex::SerialPort::PortDetails &d = details.at(i);
        ports.append(Port{names.at(i), d.description, d.manufacturer, d.serialNumber, d.vendorId, d.productId,
                          quorvex::adapterChipOfPort(names.at(i), d)});
    }
    auto hex = [](std::optional<quint16> id) {
        return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
    };
    auto chipName = [](quorvex::AdapterChip chip) {
        const QString name = QLatin1String(quorvex::adapterChipName(chip));
        return name.isEmpty() ? QJsonValue() : QJsonValue(name);
    };
    // Why a port may be missing: only where the system's tables tell it (Linux).
    std::optional<quorvex::PortSearch> search;
#if defined(Q_OS_LINUX)
    if (options.why)
        search = quorvex::searchUsbSerialAdapters(setup.systemRoot.isEmpty() ? QStringLiteral("/") : setup.systemRoot,
                                                  setup.mayUse);
#elif defined(Q_OS_WIN)
    if (options.why) {
        std::vector<quorvex::WindowsUsbDevice> devices;
        for (const quorvex::DeviceEntry &entry : quorvex::presentPortDevices())
            devices.push_back({QString::fromStdWString(entry.hardwareId), QString::fromStdWString(entry.name),
                               quint32(entry.problem)});
        search = quorvex::searchWindowsAdapters(devices);
    }
#endif
    if (options.json) {
        QJsonArray array;
        for (const Port &p : ports)
            array.append(QJsonObject{{"path", p.path},
                                     {"description", p.description},
                                     {"manufacturer", p.manufacturer},
                                     {"serialNumber", p.serial},
                                     {"vendorId", p.vendor ? QJsonValue(hex(p.vendor)) : QJsonValue()},
                                     {"productId", p.product ? QJsonValue(hex(p.product)) : QJsonValue()},
                                     {"chip", chipName(p.chip)}});
        if (!options.why) {
            out(QJsonDocument(array).toJson(QJsonDocument::Indented));
            return Success;
        }
        QJsonArray adapters, causes;
        if (search) {
            for (const quorvex::UsbSerialAdapter &a : search->adapters)
                adapters.append(QJsonObject{{"usbPath", a.usbPath},
                                            {"vendorId", hex(a.vendorId)},
                                            {"productId", hex(a.productId)},
                                            {"manufacturer", a.manufacturer},
                                            {"product", a.product},
                                            {"chip", chipName(a.chip)},
                                            {"drivers", QJsonArray::fromStringList(a.drivers)},
                                            {"ports", QJsonArray::fromStringList(a.ports)}});
            for (const quorvex::PortCause &c : search->causes) {
                QJsonObject cause{{"cause", QLatin1String(portCauseKey(c.kind))},
                                  {"adapter", c.adapter >= 0 ? QJsonValue(c.adapter) : QJsonValue()}};
                if (!c.device.isEmpty())
                    cause.insert("device", c.device);
                if (c.denied)
                    cause.insert("group", c.denied->group);
                cause.insert("text", portCauseText(c, *search));
                causes.append(cause);
            }
        }
        out(QJsonDocument(QJsonObject{{"ports", array}, {"adapters", adapters}, {"causes", causes}})
                .toJson(QJsonDocument::Indented));
        return Success;
    }
    if (ports.isEmpty())
        say(Cli::tr("No serial port found."));
    for (const Port &p : ports) {
        QString line = p.path;
        const QString ids = p.vendor || p.product ? hex(p.vendor) + u':' + hex(p.product) : QString();
        for (const QString &part : {p.description, p.manufacturer, p.serial, ids})
            line += u'\t' + (part.isEmpty() ? QStringLiteral("-") : part);
        if (options.why)
            line += u'\t'
                    + (p.chip == quorvex::AdapterChip::Unknown ? QStringLiteral("-")
                                                               : QLatin1String(quorvex::adapterChipName(p.chip)));
        out(line.toUtf8() + '\n');
    }
    if (!options.why)
        return Success;
    if (!search) {
        if (ports.isEmpty())
            say(noPortChecklist());
        return Success;
    }
    for (const quorvex::UsbSerialAdapter &a : search->adapters)
        say(adapterText(a));
    for (const quorvex::PortCause &c : search->causes)
        say(portCauseText(c, *search));
    return Success;
}

int commandRead(const Options &options, const Setup &setup)
{
    if (options.json && options.line)
        fail(UsageError, Cli::tr("Choose one of --json and --line."));
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("read takes no arguments; see quorvex-cli --help."));
    Board board(setup, options.port);
    ReadResult result;
    {
        InterruptCatcher catcher;
        result = options.line ? readBoard(board, Stage::Reading) : readSettingsOfBoard(board);
        board.port.close();
    }
    if (options.line)
        out(result.line + '\n');
    else if (options.json)
        out(QJsonDocument(documentToJson(*result.settings, result.line)).toJson(QJsonDocument::Indented));
    else
        out(settingsTable(*result.settings));
    return Success;
}

int commandWrite(const Options &options, const Setup &setup)
{
    const auto assignments = parseAssignments(options.rest);
    if (assignments.empty() && !options.dryRun)
        fail(UsageError, Cli::tr("Give at least one FIELD=VALUE to write, e.g. comment=\"Tracker 1\"."));
    InterruptCatcher catcher;
    Board board(setup, options.port);
    const ReadResult read = readSettingsOfBoard(board);
    // Only the fields given change: their columns are encoded from the values given (checked
    // above), and every other byte goes back as the board sent it, whatever it holds.
    Settings settings = *read.settings;
    std::vector<Field> changed;
    for (const auto &[field, value] : assignments) {
        setFieldFromText(settings, field, value);
        changed.push_back(field);
    }
    sayAdvice(settings);
    const std::optional<QByteArray> line = quorvex::editReceivedLine(read.line, settings, changed);
    if (!line) { // the checks let through no value that does not fit its columns: a short line
        board.port.close();
        fail(BadInput, Cli::tr("The tracker's line has %1 bytes, fewer than 146: its columns cannot be changed "
                               "one by one. Restore a settings file instead.")
                               .arg(read.line.size())
                           + u'\n' + Cli::tr("Nothing was sent to the tracker."));
    }
    if (options.dryRun) {
        board.port.close();
        printDryRun({read.settings, read.line}, *line);
        return Success;
    }
    keepCopyBeforeWriting(board, read, !options.noBackup);
    return writeAndVerify(board, outgoingFromReceivedLine(*line), !options.noVerify);
}

int commandBackup(const Options &options, const Setup &setup)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("backup needs one FILE, or - for standard output; see quorvex-cli --help."));
    const QByteArray path = options.rest.first();
    const bool toStandardOutput = path == "-";
    const Replace replace = options.force ? Replace::RegularFile : Replace::Never;
    // Refused before the board is read, so that nothing is done for a copy that cannot be kept.
    if (!toStandardOutput) {
        if (const auto problem = outputPathProblem(path, replace))
            fail(BadInput, fileProblemText(*problem));
    }
    Board board(setup, options.port);
    ReadResult read;
    {
        InterruptCatcher catcher;
        read = readSettingsOfBoard(board);
        board.port.close();
    }
    const QByteArray document = QJsonDocument(documentToJson(*read.settings, read.line)).toJson(QJsonDocument::Indented);
    if (toStandardOutput) {
        out(document);
        say(Cli::tr("Backup of the tracker on %1 written to standard output.").arg(board.port.device()));
        return Success;
    }
    if (const auto problem = writeOutputFile(path, document, replace))
        fail(BadInput, fileProblemText(*problem));
    say(Cli::tr("Backup of the tracker on %1 written to %2.").arg(board.port.device(), shownPath(path)));
    return Success;
}

struct RestoreOptions {
    bool verify = true;
    bool withoutRead = false;
    bool keepCopy = true;
};

RestoreOptions restoreOptions(const Options &options)
{
    return RestoreOptions{!options.noVerify, options.withoutRead, !options.noBackup};
}

int restoreOne(Board &board, const Outgoing &outgoing, const RestoreOptions &how)
{
    if (how.withoutRead) {
        restartWithoutReading(board);
        if (how.keepCopy)
            say(Cli::tr("No copy of the tracker's settings was kept: it was not read."));
    } else {
        const ReadResult read = readBoard(board, Stage::Reading);
        // A board whose own line does not decode is the one most in need of a restore.
        if (!read.settings)
            say(Cli::tr("The tracker's line cannot be read (%1); the file's settings are written all the same.")
                    .arg(read.decodeError));
        keepCopyBeforeWriting(board, read, how.keepCopy);
    }
    return writeAndVerify(board, outgoing, how.verify);
}

void ring(int times)
{
    for (int i = 0; i < times; ++i) {
        if (i > 0 && !pause(std::chrono::milliseconds(300)))
            return;
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

// A workshop restores one board after another. The ports there before the start (a built-in
// serial port, a modem) are not boards to serve; a port that appears is, and once served it is
// left alone until it goes away and comes back, so that unplugging is not awaited before the
// next board is taken.
int restoreEach(const Outgoing &outgoing, const Setup &setup, const RestoreOptions &how)
{
    InterruptCatcher catcher;
    PortWatch watch(setup);
    if (!watch.leftAlone().isEmpty())
        say(Cli::tr("Left alone, as they were there before: %1").arg(watch.leftAlone().join(QStringLiteral(", "))));
    int boards = 0;
    int failed = 0;
    while (!interrupted) {
        std::optional<QString> device = watch.next();
        if (!device) {
            say(Cli::tr("Waiting for a tracker to be plugged in (Ctrl+C ends)..."));
            while (!(device = watch.next()))
                if (!pause(std::chrono::milliseconds(250)))
                    break;
        }
        if (!device)
            break;
        ++boards;
        say(Cli::tr("Tracker %1, on %2:").arg(boards).arg(*device));
        Board board(setup, *device);
        board.watch = &watch;
        int status = Success;
        try {
            status = restoreOne(board, outgoing, how);
        } catch (const Exit &exit) {
            status = exit.status;
        }
        board.port.close();
        if (status == Success) {
            say(Cli::tr("Tracker %1, on %2: done.").arg(boards).arg(*device));
            ring(1);
        } else {
            ++failed;
            say(Cli::tr("*** Tracker %1, on %2: FAILED (see above). Set it apart. ***").arg(boards).arg(*device));
            ring(3);
        }
        if (!interrupted)
            say(Cli::tr("Unplug it; plug in the next one."));
    }
    say(Cli::tr("%1 tracker(s) restored, %2 failed.").arg(boards - failed).arg(failed));
    if (const int unserved = watch.neverServed(); unserved > 0)
        say(Cli::tr("%1 tracker(s) plugged in and never served.").arg(unserved));
    return failed > 0 ? SomeBoardsFailed : Success;
}

int commandRestore(const Options &options, const Setup &setup)
{
    if (options.rest.size() != (options.copy.isNull() ? 1 : 0))
        fail(UsageError, Cli::tr("restore needs one FILE, or --copy N; see quorvex-cli --help."));
    if (options.each && !options.port.isEmpty())
        fail(UsageError, Cli::tr("--each takes every port that appears; it does not go with --port."));
    if ((!options.table.isNull() || !options.report.isNull()) && !options.each)
        fail(UsageError, Cli::tr("--table and --report are for a workshop: restore --each FILE --table BOARDS.csv "
                                 "--report REPORT.csv."));
    if ((!options.table.isNull() || !options.report.isNull()) && options.withoutRead)
        fail(UsageError, Cli::tr("--without-read does not go with --table or --report: a workshop reads every "
                                 "tracker before writing it."));
    if (options.overwriteDone && (options.table.isNull() || !options.each))
        fail(UsageError, Cli::tr("--overwrite-done is for a workshop with a table: restore --each FILE --table "
                                 "BOARDS.csv --report REPORT.csv --overwrite-done."));
    if (options.dryRun && (options.each || options.withoutRead))
        fail(UsageError, Cli::tr("--dry-run compares one tracker, read first, with the file; it does not go with "
                                 "--each or --without-read."));
    // A kept copy is restored as the file it is.
    const QByteArray path = options.copy.isNull()        ? options.rest.first()
                            : isCopyNumber(options.copy) ? keptCopyPath(setup, options.copy)
                                                         : options.copy;
    // With a table or a report, boards are served side by side; the plain --each goes on serving
    // them one after the other, as scripts and habits know it.
    if (options.each && (!options.table.isNull() || !options.report.isNull()))
        return runWorkshop(WorkshopRequest{path, options.table, options.report, !options.noVerify, !options.noBackup,
                                           options.overwriteDone},
                           setup);
    const SettingsFile file = readSettingsFile(path);
    const Outgoing outgoing = outgoingFromFile(file, true);
    sayAdvice(settingsOfFile(file));
    if (options.dryRun) {
        InterruptCatcher catcher;
        Board board(setup, options.port);
        const ReadResult read = readBoard(board, Stage::Reading);
        board.port.close();
        printDryRun({read.settings, read.line}, quorvex::receivedLineFromPieces(outgoing.pieces));
        return Success;
    }
    if (options.each)
        return restoreEach(outgoing, setup, restoreOptions(options));
    InterruptCatcher catcher;
    Board board(setup, options.port);
    return restoreOne(board, outgoing, restoreOptions(options));
}

int commandDecode(const Options &options, const Setup &)
{
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("decode reads the line from stdin and takes no arguments."));
    const FileResult input = readStandardInput();
    if (input.problem)
        fail(BadInput, fileProblemText(*input.problem));
    const QByteArray line = quorvex::firstLine(quorvex::stripLeadingNoise(input.bytes)).toByteArray();
    Settings settings;
    try {
        settings = quorvex::settingsFromReceivedLine(line);
    } catch (const quorvex::ConversionError &error) {
        fail(BadInput, Cli::tr("The line cannot be decoded: %1").arg(QString::fromUtf8(error.message())));
    }
    out(QJsonDocument(documentToJson(settings, line)).toJson(QJsonDocument::Indented));
    return Success;
}

int commandEncode(const Options &options, const Setup &)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("encode needs one FILE; see quorvex-cli --help."));
    printPieces(outgoingFromFile(readSettingsFile(options.rest.first()), false).pieces);
    return Success;
}

// The network's advice on a settings file or on what a tracker holds, a line each on standard
// output; 1 when there is any, as diff(1) says 1 for a difference.
int commandCheck(const Options &options, const Setup &setup)
{
    if (options.rest.size() > 1 || (options.rest.size() == 1 && !options.port.isEmpty()))
        fail(BadInput, Cli::tr("check takes one FILE, or a tracker (--port P); see quorvex-cli --help."));
    std::optional<Settings> settings;
    if (!options.rest.isEmpty()) {
        const SettingsFile file = readSettingsFile(options.rest.first());
        settings = settingsOfFile(file);
        if (!settings)
            fail(BadInput, Cli::tr("%1 holds a tracker's line that does not decode: there are no settings to check.")
                               .arg(shownPath(options.rest.first())));
    } else {
        Board board(setup, options.port);
        ReadResult result;
        {
            InterruptCatcher catcher;
            result = readSettingsOfBoard(board);
            board.port.close();
        }
        settings = result.settings;
    }
    const QStringList lines = adviceLines(*settings, {});
    for (const QString &line : lines)
        out(line.toUtf8() + '\n');
    return lines.isEmpty() ? Success : 1;
}

// ---- the command table -------------------------------------------------------------------------

struct Command {
    const char *name;
    const char *synopsis;    // translatable; continuation lines start with blanks
    QStringList options;
    int (*run)(const Options &, const Setup &);
    // diff's 1 is "they differ", as diff(1)'s: a wrong command line is trouble like any other.
    int wrongCommandLine = UsageError;
};

const std::vector<Command> &commands()
{
    static const std::vector<Command> table{
        {"ports", QT_TRANSLATE_NOOP("Cli", "ports [--why] [--json]               list the serial ports (--why: with the adapters\n"
                                           "                                       plugged in and why one gives no port)"),
         {"--json", "--why"}, commandPorts},
        {"read", QT_TRANSLATE_NOOP("Cli", "read [--port P] [--json | --line]    read the tracker and print its settings"),
         {"--port", "--json", "--line"}, commandRead},
        {"write", QT_TRANSLATE_NOOP("Cli", "write [--port P] [--dry-run] [--no-verify] [--no-backup] FIELD=VALUE...\n"
                                           "                                       read the tracker, keep a copy, change the fields given,\n"
                                           "                                       write and verify (--dry-run: print what would change)"),
         {"--port", "--dry-run", "--no-verify", "--no-backup"}, commandWrite},
        {"backup", QT_TRANSLATE_NOOP("Cli", "backup [--port P] [--force] FILE|-     save the tracker's settings to a new JSON file\n"
                                            "                                       (--force: replace an existing one; -: standard output)"),
         {"--port", "--force"}, commandBackup},
        {"restore", QT_TRANSLATE_NOOP("Cli", "restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]\n"
                                             "          FILE | --copy N              read the tracker, keep a copy, write the settings of a\n"
                                             "                                       JSON file or of kept copy N to it and verify\n"
                                             "                                       (--dry-run: print what would change;\n"
                                             "                                       --without-read: for a board that never answers a read)\n"
                                             "  restore --each [--no-verify] FILE    restore every tracker plugged in after the start,\n"
                                             "                                       one after the other, until Ctrl+C\n"
                                             "  restore --each FILE [--table BOARDS.csv] [--report REPORT.csv] [--no-verify]\n"
                                             "                                       a workshop: every tracker plugged in is served at once,\n"
                                             "                                       each with the next row of the table over FILE; a row\n"
                                             "                                       per tracker is added to the report; a run again with\n"
                                             "                                       the same table and report skips the rows done;\n"
                                             "                                       --overwrite-done: also write a tracker that holds a\n"
                                             "                                       done row's callsign and SSID with other settings"),
         {"--port", "--dry-run", "--no-verify", "--no-backup", "--each", "--without-read", "--copy", "--table", "--report",
          "--overwrite-done"},
         commandRestore},
        {"copies", QT_TRANSLATE_NOOP("Cli", "copies [--json]                      the copies kept before every write, newest first"),
         {"--json"}, [](const Options &options, const Setup &setup) {
             return commandCopies(options.json, options.rest, setup);
         }},
        {"diff", QT_TRANSLATE_NOOP("Cli", "diff [--port P] [--json] A B         what differs from A to B, each a settings file,\n"
                                          "                                       copy:N (a kept copy) or board"),
         {"--port", "--json"}, [](const Options &options, const Setup &setup) {
             return commandDiff(options.rest, options.port, options.json, setup);
         }, BadInput},
        {"decode", QT_TRANSLATE_NOOP("Cli", "decode                               a line as the tracker sends it, on stdin, to JSON"),
         {}, commandDecode},
        {"encode", QT_TRANSLATE_NOOP("Cli", "encode FILE                          a JSON file to the six pieces a write sends"),
         {}, commandEncode},
        {"check", QT_TRANSLATE_NOOP("Cli", "check [--port P | FILE]              the network's advice on a tracker or a settings\n"
                                           "                                       file, a line each (status 1 when there is any)"),
         {"--port"}, commandCheck, BadInput},
    };
    return table;
}

// The settings' keys in the order of the tracker's line, indented and wrapped for the help.
QString fieldKeys()
{
    constexpr qsizetype kWidth = 96;
    QString text;
    QString line = QStringLiteral(" ");
    for (const FieldInfo &info : quorvex::kFields) {
        const QString key = QLatin1String(info.key) + (&info != &quorvex::kFields.back() ? QStringLiteral(",") : QString());
        if (line.size() + 1 + key.size() > kWidth) {
            text += line + u'\n';
            line = QStringLiteral(" ");
        }
        line += u' ' + key;
    }
    return text + line;
}

// One column short of a console's 80.
constexpr qsizetype kHelpWidth = 79;

// Where a line's text starts: after a column of two or more blanks that follows some text (a
// command's description, an exit status's meaning), else after its leading blanks.
qsizetype textColumn(const QString &line)
{
    static const QRegularExpression column(QStringLiteral("^\\s*\\S(.*?\\S)? {2,}(?=\\S)"));
    if (const QRegularExpressionMatch match = column.match(line); match.hasMatch())
        return match.capturedLength();
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == u' ')
        ++blanks;
    return blanks;
}

// The help as a console shows it: every line at most `width` columns (a Windows console of 80
// wraps a line of 80 and shows an empty one after it), each item's text flowed again beside its
// column. A line that goes on at its item's text column after a line that was full (the texts
// are written for a wider console) and ended in no full stop or colon continues it. A blank in
// `keep` (a folder's name) is no place to break.
QString fitToWidth(QString text, qsizetype width, const QString &keep)
{
    constexpr qsizetype kFullLine = 60;
    constexpr QChar kKeptBlank = u'\x1f';
    if (!keep.isEmpty())
        text.replace(keep, QString(keep).replace(u' ', kKeptBlank));
    struct Item {
        QString prefix; // up to the text column
        QStringList words;
    };
    std::vector<Item> items;
    qsizetype previousLength = 0;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype column = textColumn(line);
        const QString last = items.empty() || items.back().words.isEmpty() ? QString() : items.back().words.last();
        const bool goesOn = !last.isEmpty() && previousLength >= kFullLine && !line.trimmed().isEmpty()
                            && line.left(column).trimmed().isEmpty()
                            && std::abs(column - items.back().prefix.size()) <= 2 && !last.endsWith(u'.')
                            && !last.endsWith(u':');
        previousLength = line.size();
        if (goesOn)
            items.back().words += line.mid(column).split(u' ', Qt::SkipEmptyParts);
        else
            items.push_back(Item{line.left(column), line.mid(column).split(u' ', Qt::SkipEmptyParts)});
    }
    QStringList lines;
    for (const Item &item : items) {
        QString line = item.prefix;
        bool empty = true;
        for (const QString &word : item.words) {
            if (!empty && line.size() + 1 + word.size() > width) {
                lines << line;
                line = QString(item.prefix.size(), u' ');
                empty = true;
            }
            line += (empty ? QString() : QStringLiteral(" ")) + word;
            empty = false;
        }
        lines << line;
    }
    return lines.join(u'\n').replace(kKeptBlank, u' ');
}

QString helpText()
{
    QString text = Cli::tr("Usage: quorvex-cli COMMAND [OPTIONS]\n"
                           "Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.\n"
                           "\n"
                           "Commands:\n");
    for (const Command &command : commands())
        text += QStringLiteral("  ") + QCoreApplication::translate("Cli", command.synopsis) + u'\n';
    text += Cli::tr(
        "\n"
        "Without --port the one serial port there is is used. Before every write the settings the tracker\n"
        "had are kept in %1 (--no-backup: no copy).\n"
        "To go back after a wrong write: quorvex-cli copies, then quorvex-cli diff copy:1 board, then\n"
        "quorvex-cli restore --copy 1.\n"
        "The fields (see the man page):\n"
        "%2\n"
        "\n"
        "Exit status:\n"
        "  0  success (after a write: verified)\n"
        "  1  wrong command line\n"
        "  2  a file or value was refused, or a file could not be read or written; nothing was sent\n"
        "  3  no serial port, several ports without --port, or the port could not be opened;\n"
        "     nothing was sent\n"
        "  4  the tracker did not answer, or its line could not be read\n"
        "  5  the connection was lost or a piece could not be sent\n"
        "  6  verify failed: the tracker sent back other bytes than those it was sent\n"
        "  7  could not verify: all six pieces were sent, but the tracker could not be read back\n"
        "     (no answer, unplugged, or the port could not be opened again)\n"
        "  8  restore --each: at least one tracker failed\n"
        "     (with --report: 2 when the report could not be written; the trackers being served were\n"
        "     finished first)\n"
        "  9  interrupted (Ctrl+C or SIGTERM); the message says what the tracker may hold\n"
        "diff answers as diff(1) does: 0 the same, 1 different, 2 and above trouble (a wrong command line\n"
        "is 2, the others as above); so does check: 0 no advice, 1 advice.\n")
                .arg(QDir::toNativeSeparators(quorvex::backupFolder()), fieldKeys());
    return fitToWidth(text, kHelpWidth, QDir::toNativeSeparators(quorvex::backupFolder()));
}

} // namespace

// ---- lent to the commands in other files (commandsupport.h) ------------------------------------

namespace support {

QString verifyImpossibleText(quorvex::ReadFault fault, const std::optional<quorvex::SerialError> &openFailure,
                             const QString &device)
{
    return ::cli::verifyImpossibleText(fault, openFailure, device);
}

void say(const QString &text)
{
    ::cli::say(text);
}

void out(const QByteArray &bytes)
{
    ::cli::out(bytes);
}

void fail(int status, const QString &message)
{
    ::cli::fail(status, message);
}

QString shownText(const QByteArray &bytes)
{
    return ::cli::shownText(bytes);
}

const QStringList &listLabels(Field field)
{
    return ::cli::listLabels(field);
}

QStringList adviceLines(const quorvex::Settings &settings, const QString &where)
{
    return ::cli::adviceLines(settings, where);
}

SettingsFile readSettingsFile(const QByteArray &path)
{
    const ::cli::SettingsFile file = ::cli::readSettingsFile(path);
    return SettingsFile{file.settings, file.receivedLine};
}

QByteArray readBoardLine(const Setup &setup, const QString &port)
{
    InterruptCatcher catcher;
    Board board(setup, port);
    const ReadResult read = readBoard(board, Stage::Reading);
    board.port.close();
    return read.line;
}

QString copiesFolder(const Setup &setup)
{
    return setup.backupFolder.isEmpty() ? quorvex::backupFolder() : setup.backupFolder;
}

QStringList listPorts(const Setup &setup)
{
    return ::cli::listPorts(setup);
}

QStringList differenceLines(const std::vector<quorvex::ColumnDifference> &differences)
{
    return ::cli::differenceLines(differences);
}

InterruptScope::InterruptScope()
{
    interrupted = 0;
    hungUp = 0;
    previousInt_ = std::signal(SIGINT, onInterrupt);
    previousTerm_ = std::signal(SIGTERM, onInterrupt);
#ifdef SIGHUP
    previousHangup_ = std::signal(SIGHUP, onHangup);
#endif
}

InterruptScope::~InterruptScope()
{
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
#ifdef SIGHUP
    std::signal(SIGHUP, previousHangup_);
#endif
}

bool interruptRequested()
{
    return interrupted != 0;
}

bool hangupRequested()
{
    return hungUp != 0;
}

} // namespace support

int Cli::run(const QByteArrayList &arguments, const Setup &setup)
{
    try {
        if (arguments.isEmpty() || arguments.first() == "--help" || arguments.first() == "-h"
            || arguments.first() == "help") {
            out(helpText().toUtf8());
            return arguments.isEmpty() ? UsageError : Success;
        }
        if (arguments.first() == "--version") {
            out("quorvex-cli " + QCoreApplication::applicationVersion().toUtf8() + '\n');
            return Success;
        }
        const QByteArray name = arguments.first();
        const QByteArrayList rest = arguments.mid(1);
        if (rest.contains("--help") || rest.contains("-h")) {
            out(helpText().toUtf8());
            return Success;
        }
        for (const Command &command : commands()) {
            if (name != command.name)
                continue;
            try {
                return command.run(parseOptions(rest, command.options), setup);
            } catch (const Exit &exit) {
                if (exit.status == UsageError)
                    return command.wrongCommandLine;
                throw;
            }
        }
        fail(UsageError, Cli::tr("Unknown command %1; see quorvex-cli --help.").arg(shownPath(name)));
    } catch (const Exit &exit) {
        return exit.status;
    }
}

int runMain(int argc, char **argv, const Setup &setup)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvex-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));

    // On Linux the bytes the shell gave. On Windows the 8-bit argv holds the code page's look-alikes
    // ("O" for "Ω", "?" for "日"); Qt builds its list from the wide command line instead, and the
    // program takes every argument as UTF-8, field values included, as on Linux.
    QByteArrayList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argv);
    const QStringList wide = QCoreApplication::arguments();
    for (qsizetype i = 1; i < wide.size(); ++i)
        arguments.append(wide.at(i).toUtf8());
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // A file-size limit reached is a write that fails (EFBIG), said as a full disk is, never a
    // program killed in the middle of a row or a copy.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // --language pt|en|es, anywhere on the line, over the system's UI language (language.h).
    const LanguageOption option = takeLanguageOption(arguments);
    const std::optional<Language> chosen = option.given ? languageNamed(option.name) : std::nullopt;
    QTranslator translator;
    if (loadMessages(chosen.value_or(systemLanguage(QLocale::system().uiLanguages())), translator))
        QCoreApplication::installTranslator(&translator);
    if (option.given && !chosen) {
        say(Cli::tr("--language takes pt (Português), en (English) or es (Español), not %1.")
                .arg(option.name.isEmpty() ? QStringLiteral("\"\"") : shownPath(option.name)));
        return UsageError;
    }
    return Cli::run(arguments, setup);
}

} // namespace cli
