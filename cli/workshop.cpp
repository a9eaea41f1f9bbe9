#include "workshop.h"

#include "backupcopies.h"
#include "boardtable.h"
#include "commandsupport.h"
#include "files.h"
#include "readsession.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "verify.h"
#include "words.h"
#include "writesession.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <QFileInfo>
#include <io.h>
#include <share.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using quorvex::Field;
using quorvex::Settings;

namespace cli {

namespace {

using support::fail;
using support::say;

// ---- what each board gets ----------------------------------------------------------------------

struct Plan {
    int row = 0;         // the table's row; 0 without a table
    QByteArray callsign; // as the report and the messages show it: "PY2ABC-9"
    quorvex::WriteSource source;
    QByteArray expected; // the line a board sends back once it holds what this plan writes
};

// A callsign and SSID as rows are matched by: the letters in capitals.
QByteArray addressKey(const QByteArray &callsign)
{
    return callsign.trimmed().toUpper();
}

QByteArray callsignShown(const Settings &settings)
{
    return settings.callsign + '-' + QByteArray::number(settings.ssid);
}

QString fieldKey(Field field)
{
    return QLatin1String(quorvex::fieldInfo(field).key);
}

// The template as a board gets it when no row changes it: the rule of every settings file.
Plan templatePlan(const support::SettingsFile &file, const QByteArray &path)
{
    const QString nothingSent = u'\n' + Cli::tr("Nothing was sent to the tracker.");
    if (!file.settings || quorvex::isUneditedBackup(*file.settings, file.receivedLine)) {
        QByteArray line;
        if (const auto problem = quorvex::restorableLine(file.receivedLine, line))
            fail(BadInput, settingsFileProblemText(path, *problem) + nothingSent);
        return Plan{0, file.settings ? callsignShown(*file.settings) : line.left(10).trimmed(),
                    quorvex::sourceForReceivedLine(line), line.left(quorvex::kConfigLineLength)};
    }
    if (const auto problem = quorvex::findFileSettingsProblem(*file.settings, file.receivedLine))
        fail(BadInput, quorvex::shownPath(path) + QStringLiteral(": settings.")
                           + settingsProblemText(*problem, *file.settings) + nothingSent);
    return Plan{0, callsignShown(*file.settings), quorvex::sourceFor(*file.settings),
                quorvex::expectedReceivedLine(*file.settings)};
}

QString csvProblemText(const CsvProblem &problem)
{
    switch (problem.kind) {
    case CsvProblem::UnclosedQuote: return Cli::tr("a quoted field is never closed");
    case CsvProblem::TextAfterQuote: return Cli::tr("text after a closing quote");
    case CsvProblem::QuoteInsideField: return Cli::tr("a quote inside a field that is not quoted");
    }
    return {};
}

QString tableProblemText(const QByteArray &path, const BoardTableProblem &problem)
{
    const QString file = quorvex::shownPath(path);
    QStringList keys;
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        keys << QLatin1String(info.key);
    switch (problem.kind) {
    case BoardTableProblem::Csv:
        return Cli::tr("%1, line %2: not a CSV table: %3.").arg(file).arg(problem.line).arg(csvProblemText(*problem.csv));
    case BoardTableProblem::NoHeader:
        return Cli::tr("%1 is empty: a table needs a header line naming its columns (callsign, ssid, comment...) "
                       "and a row for each board.")
            .arg(file);
    case BoardTableProblem::NoRows:
        return Cli::tr("%1 has a header and no row: nothing to give the boards.").arg(file);
    case BoardTableProblem::EmptyColumnName:
        return Cli::tr("%1, line %2: column %3 has no name.").arg(file).arg(problem.line).arg(problem.column);
    case BoardTableProblem::UnknownColumn:
        return Cli::tr("%1, line %2: column %3, %4, is no setting; the columns are settings: %5.")
            .arg(file)
            .arg(problem.line)
            .arg(problem.column)
            .arg(support::shownText(problem.name), keys.join(QStringLiteral(", ")));
    case BoardTableProblem::DuplicateColumn:
        return Cli::tr("%1, line %2: column %3, %4, names a setting a column before it names already.")
            .arg(file)
            .arg(problem.line)
            .arg(problem.column)
            .arg(support::shownText(problem.name));
    case BoardTableProblem::CellCount:
        return Cli::tr("%1, row %2 (line %3): %4 fields, but the header names %5 columns.")
            .arg(file)
            .arg(problem.row)
            .arg(problem.line)
            .arg(problem.cells)
            .arg(problem.expected);
    }
    return {};
}

// How the table was read, for a header that does not parse: a table saved with another separator
// or encoding than the one found shows it here.
QString tableReadingText(const QByteArray &path, const BoardTable &table)
{
    QString encoding;
    switch (table.encoding) {
    case TableEncoding::Utf8:
        encoding = Cli::tr("UTF-8");
        break;
    case TableEncoding::Utf8WithBom:
        encoding = Cli::tr("UTF-8 with a byte order mark");
        break;
    case TableEncoding::Utf16LittleEndian:
        encoding = Cli::tr("UTF-16 little-endian");
        break;
    case TableEncoding::Utf16BigEndian:
        encoding = Cli::tr("UTF-16 big-endian");
        break;
    case TableEncoding::Windows1252:
        encoding = Cli::tr("Windows-1252 (it is not UTF-8)");
        break;
    }
    const QString separator = table.separator == ';'    ? Cli::tr("\";\" (semicolon)")
                              : table.separator == '\t' ? Cli::tr("TAB")
                                                        : Cli::tr("\",\" (comma)");
    return Cli::tr("%1 was read as %2 text with %3 between the fields, as found in its header line.")
        .arg(quorvex::shownPath(path), encoding, separator);
}

// Said when a table is refused: at most this many of its problems, then how many more.
constexpr qsizetype kProblemsShown = 20;

[[noreturn]] void failWithProblems(const QStringList &problems, const QString &after = {})
{
    QString message = problems.mid(0, kProblemsShown).join(u'\n');
    if (problems.size() > kProblemsShown)
        message += u'\n' + Cli::tr("... and %1 more.").arg(problems.size() - kProblemsShown);
    if (!after.isEmpty())
        message += u'\n' + after;
    fail(BadInput, message + u'\n' + Cli::tr("Nothing was sent to any tracker."));
}

// Every problem a row's settings have, each field once: the first the checks find, then, with
// that field put back to the template's value, the next, and so on.
std::vector<quorvex::SettingsProblem> allSettingsProblems(Settings settings, const Settings &base,
                                                          const QByteArray &receivedLine)
{
    std::vector<quorvex::SettingsProblem> problems;
    while (const auto problem = quorvex::findFileSettingsProblem(settings, receivedLine)) {
        if (std::any_of(problems.begin(), problems.end(),
                        [&](const auto &seen) { return seen.field == problem->field; }))
            break; // the template's own value: said once
        problems.push_back(*problem);
        quorvex::setFieldFromText(settings, problem->field, quorvex::fieldText(base, problem->field));
    }
    return problems;
}

// Every row over the template, each checked as a settings file is; all that is wrong is said,
// and then nothing starts.
std::vector<Plan> rowPlans(const support::SettingsFile &file, const QByteArray &templatePath,
                           const QByteArray &tablePath, const BoardTable &table, QStringList problems)
{
    std::optional<Settings> base = file.settings;
    if (!base)
        base = quorvex::settingsOfKeptLine(file.receivedLine);
    if (!base)
        fail(BadInput, Cli::tr("%1 holds a tracker's line that does not decode: a table's values cannot be put "
                               "over it. Give a settings file as the template.")
                           .arg(quorvex::shownPath(templatePath)));
    const QString tableName = quorvex::shownPath(tablePath);
    std::vector<Plan> plans;
    std::map<QByteArray, int> rowOfCallsign;
    QStringList advice;
    for (const BoardRow &row : table.rows) {
        auto where = [&](Field field) {
            return Cli::tr("%1, row %2 (line %3), column %4").arg(tableName).arg(row.number).arg(row.line).arg(fieldKey(field));
        };
        Settings settings = *base;
        bool good = true;
        for (const auto &[field, value] : row.values) {
            if (!quorvex::setFieldFromText(settings, field, value)) {
                const quorvex::FieldInfo &info = quorvex::fieldInfo(field);
                problems << where(field) + QStringLiteral(": ")
                                + (quorvex::hasRange(info)
                                       ? Cli::tr("%1: must be a whole number, not %2.").arg(fieldKey(field), support::shownText(value))
                                       : Cli::tr("%1: must be on or off (1/0, true/false), not %2.")
                                             .arg(fieldKey(field), support::shownText(value)));
                good = false;
            }
        }
        if (row.values.empty()) {
            Plan plan = templatePlan(file, templatePath);
            plan.row = row.number;
            plans.push_back(plan);
        } else if (const auto found = allSettingsProblems(settings, *base, file.receivedLine);
                   !found.empty() || !good) {
            // A value that is no number or switch keeps the template's: the row's other fields are
            // still checked, so that one run names them all.
            for (const quorvex::SettingsProblem &problem : found) {
                const bool inTable = std::any_of(row.values.begin(), row.values.end(),
                                                 [&](const auto &value) { return value.first == problem.field; });
                problems << (inTable ? where(problem.field)
                                     : Cli::tr("%1, row %2 (line %3), the template's value")
                                           .arg(tableName)
                                           .arg(row.number)
                                           .arg(row.line))
                                + QStringLiteral(": ") + settingsProblemText(problem, settings);
            }
            continue;
        } else {
            plans.push_back(Plan{row.number, callsignShown(settings), quorvex::sourceFor(settings),
                                 quorvex::expectedReceivedLine(settings)});
        }
        // Two trackers on the air with one address are one station twice.
        const QByteArray callsign = addressKey(plans.back().callsign);
        if (const auto [at, added] = rowOfCallsign.emplace(callsign, row.number); !added)
            problems << Cli::tr("%1, row %2 (line %3): %4 is the callsign and SSID of row %5 too.")
                            .arg(tableName)
                            .arg(row.number)
                            .arg(row.line)
                            .arg(QString::fromUtf8(plans.back().callsign))
                            .arg(at->second);
        advice += support::adviceLines(settings,
                                       Cli::tr("%1, row %2 (line %3)").arg(tableName).arg(row.number).arg(row.line));
    }
    if (!problems.isEmpty())
        failWithProblems(problems);
    for (const QString &line : advice)
        support::say(Cli::tr("Advice: %1").arg(line));
    return plans;
}

// ---- the report ----------------------------------------------------------------------------------

const QByteArrayList kReportHeader{"time", "port", "row", "callsign", "result", "detail", "copy"};
constexpr qsizetype kReportLimit = 16 * 1024 * 1024;

// The few file operations the report needs, on a descriptor. On Windows the C runtime's: _wopen
// by the UTF-16 name, _commit for the flush to the disk.
namespace reportfile {

#ifdef Q_OS_WIN
using Size = __int64;

bool refusedAsNotRegular(int)
{
    return false;
}

// Anything there that is not a regular file: a link or junction is not written through.
bool isOtherThanRegular(const QByteArray &path)
{
    const QFileInfo info(quorvex::shownPath(path));
    return info.exists() && (info.isSymLink() || info.isJunction() || !info.isFile());
}

// Shared for reading only: while the workshop runs, another one cannot open the report to write
// (lockedByOther() then), while a spreadsheet or an editor can still show it.
int open(const QByteArray &path)
{
    const QString name = quorvex::shownPath(path);
    int fd = -1;
    const errno_t error =
        ::_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(name.utf16()),
                    _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return fd;
}

// The open refused as another process has the file open to write: a sharing violation.
bool lockedByOther(int error)
{
    return error == EACCES && _doserrno == ERROR_SHARING_VIOLATION;
}

// The share mode of the open is the lock.
bool lock(int)
{
    return true;
}

bool regularSize(int fd, Size &size)
{
    struct _stat64 info{};
    if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG)
        return false;
    size = info.st_size;
    return true;
}

long long readAt(int fd, Size offset, char *data, long long count)
{
    if (::_lseeki64(fd, offset, SEEK_SET) < 0)
        return -1;
    return ::_read(fd, data, unsigned(std::min<long long>(count, 1 << 20)));
}

long long write(int fd, const char *data, long long count)
{
    return ::_write(fd, data, unsigned(std::min<long long>(count, 1 << 20)));
}

bool sync(int fd)
{
    return ::_commit(fd) == 0;
}

bool truncateTo(int fd, Size size)
{
    return ::_chsize_s(fd, size) == 0;
}

void close(int fd)
{
    ::_close(fd);
}

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    const QString first = QFileInfo(quorvex::shownPath(a)).canonicalFilePath();
    return !first.isEmpty() && first.compare(QFileInfo(quorvex::shownPath(b)).canonicalFilePath(), Qt::CaseInsensitive) == 0;
}
#else
using Size = off_t;

// The open's answer for a link (ELOOP, O_NOFOLLOW) or a FIFO without a reader (ENXIO).
bool refusedAsNotRegular(int error)
{
    return error == ELOOP || error == ENXIO;
}

bool isOtherThanRegular(const QByteArray &path)
{
    struct stat info{};
    return ::lstat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

// O_NOFOLLOW: a link put in its place after the look above is not written through either;
// O_NONBLOCK: a FIFO never holds the open up.
int open(const QByteArray &path)
{
    return ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
}

bool lockedByOther(int)
{
    return false;
}

// An advisory lock for as long as the descriptor is open (the process's end lets go of it too):
// every workshop takes it before reading the report, so two never write one report. False,
// errno EWOULDBLOCK, when another holds it.
bool lock(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool regularSize(int fd, Size &size)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    size = info.st_size;
    return true;
}

long long readAt(int fd, Size offset, char *data, long long count)
{
    ssize_t n;
    do
        n = ::pread(fd, data, size_t(count), offset);
    while (n < 0 && errno == EINTR);
    return n;
}

long long write(int fd, const char *data, long long count)
{
    ssize_t n;
    do
        n = ::write(fd, data, size_t(count));
    while (n < 0 && errno == EINTR);
    return n;
}

bool sync(int fd)
{
    return ::fsync(fd) == 0;
}

bool truncateTo(int fd, Size size)
{
    return ::ftruncate(fd, size) == 0;
}

void close(int fd)
{
    ::close(fd);
}

bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat first{};
    struct stat second{};
    return ::stat(a.constData(), &first) == 0 && ::stat(b.constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}
#endif

} // namespace reportfile

// Appended to, a row a board, each written whole and on the disk before the next thing happens;
// never rewritten. What was written before stays whatever happens after.
class Report
{
public:
    ~Report()
    {
        if (fd_ >= 0)
            reportfile::close(fd_);
    }

    // Opens or makes the report, or ends the command with why not. Only a regular file is
    // appended to: a link is not written through, and a FIFO or a device is no report.
    void open(const QByteArray &path)
    {
        path_ = path;
        const auto refuse = [&](quorvex::FileProblem::Kind kind, int error = 0) {
            const QString why =
                kind == quorvex::FileProblem::Kind::NotRegularTarget
                    ? Cli::tr("%1 is not a regular file (a link, a FIFO, a device or a folder); a report is added to a "
                              "regular file or a new one only.")
                          .arg(quorvex::shownPath(path))
                : kind == quorvex::FileProblem::Kind::TooLarge
                    ? Cli::tr("%1 is larger than %2 MiB: not the report of a workshop.")
                          .arg(quorvex::shownPath(path))
                          .arg(kReportLimit / (1024 * 1024))
                    : fileProblemText(quorvex::FileProblem{kind, path, error});
            fail(BadInput, why + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        };
        const auto refuseInUse = [&] {
            fail(BadInput, Cli::tr("%1 is the report of a workshop running now: two workshops on one report would "
                                   "give two trackers the same row. Let that one end, or give this one a report of "
                                   "its own.")
                                   .arg(quorvex::shownPath(path))
                               + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        };
        if (reportfile::isOtherThanRegular(path))
            refuse(quorvex::FileProblem::Kind::NotRegularTarget);
        fd_ = reportfile::open(path);
        if (fd_ < 0 && reportfile::lockedByOther(errno))
            refuseInUse();
        if (fd_ < 0)
            refuse(reportfile::refusedAsNotRegular(errno) ? quorvex::FileProblem::Kind::NotRegularTarget
                                                    : quorvex::FileProblem::Kind::CannotWrite,
                   errno);
        // Before its rows are read: what another workshop is adding is never taken as done or not.
        if (!reportfile::lock(fd_)) {
            if (errno == EWOULDBLOCK)
                refuseInUse();
            // A file system without locks (some network ones): the workshop goes on, said so.
            say(Cli::tr("%1 cannot be locked (%2): make sure no other workshop adds to it while this one runs.")
                    .arg(quorvex::shownPath(path), QString::fromLocal8Bit(std::strerror(errno))));
        }
        reportfile::Size size = 0;
        if (!reportfile::regularSize(fd_, size))
            refuse(quorvex::FileProblem::Kind::NotRegularTarget);
        if (size > kReportLimit)
            refuse(quorvex::FileProblem::Kind::TooLarge);
        QByteArray text(qsizetype(size), '\0');
        qsizetype got = 0;
        while (got < text.size()) {
            const long long n = reportfile::readAt(fd_, reportfile::Size(got), text.data() + got, text.size() - got);
            if (n < 0)
                refuse(quorvex::FileProblem::Kind::CannotRead, errno);
            if (n == 0)
                break;
            got += qsizetype(n);
        }
        text.truncate(got);
        if (text.isEmpty()) {
            if (!append(kReportHeader))
                fail(BadInput, problem_ + u'\n' + Cli::tr("Nothing was sent to any tracker."));
            return;
        }
        std::vector<CsvRecord> records;
        // A row cut short by a crash is no row: what came before it is read all the same.
        parseCsv(text, records);
        if (records.empty() || records.front().cells != kReportHeader)
            fail(BadInput, Cli::tr("%1 is not a report of restore --each: its first line is not \"%2\". Give a new "
                                   "file, or the report of an earlier run of this table.")
                                   .arg(quorvex::shownPath(path), QString::fromLatin1(kReportHeader.join(',')))
                               + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].cells.size() == kReportHeader.size())
                rows_.push_back(records[i].cells);
        endsWithLineEnd_ = text.endsWith('\n');
    }

    bool isFile(const QByteArray &path) const { return fd_ >= 0 && reportfile::sameFile(path_, path); }

    // The callsigns and SSIDs (addressKey()) of the table rows earlier runs left on a board:
    // matched by them, whatever the row's place in the table then or now.
    std::set<QByteArray> rowsDone() const
    {
        std::set<QByteArray> done;
        for (const QByteArrayList &row : rows_) {
            bool ok = false;
            const int number = row.at(2).toInt(&ok);
            if (ok && number > 0 && (row.at(4) == "verified" || row.at(4) == "sent"))
                done.insert(addressKey(row.at(3)));
        }
        return done;
    }

    // One row, on the disk when true. A row the disk took only part of is taken back whole.
    bool append(const QByteArrayList &fields)
    {
        QByteArrayList cells;
        for (const QByteArray &field : fields)
            cells << csvField(field);
        QByteArray line = cells.join(',') + '\n';
        // The end of a row cut short by a crash: the next row starts on a line of its own.
        if (!endsWithLineEnd_)
            line.prepend('\n');
        reportfile::Size before = 0;
        if (!reportfile::regularSize(fd_, before))
            return failed(errno);
        qsizetype done = 0;
        while (done < line.size()) {
            const long long n = reportfile::write(fd_, line.constData() + done, line.size() - done);
            if (n <= 0) {
                const int error = n < 0 ? errno : ENOSPC;
                if (done > 0)
                    reportfile::truncateTo(fd_, before); // when this fails too, the next run reads no row there
                return failed(error);
            }
            done += qsizetype(n);
        }
        endsWithLineEnd_ = true;
        if (!reportfile::sync(fd_))
            return failed(errno);
        return true;
    }

    const QString &problem() const { return problem_; }

private:
    bool failed(int error)
    {
        problem_ = fileProblemText(quorvex::FileProblem{quorvex::FileProblem::Kind::CannotWrite, path_, error});
        return false;
    }

    QByteArray path_;
    int fd_ = -1;
    bool endsWithLineEnd_ = true;
    std::vector<QByteArrayList> rows_;
    QString problem_;
};

// ---- the terminal ----------------------------------------------------------------------------------

// Lines as they come; on a terminal the summary stays below them, on one line redrawn in place.
class Console
{
public:
    Console()
#ifndef Q_OS_WIN
        : terminal_(::isatty(STDERR_FILENO) == 1)
#endif
    {
    }

    bool isTerminal() const { return terminal_; }

    void line(const QString &text)
    {
        if (!terminal_) {
            say(text);
            return;
        }
        write("\r\x1b[K" + text.toUtf8() + '\n' + summary_);
    }

    void setSummary(QString summary)
    {
        // A line longer than the terminal wraps, and only its last part would be redrawn.
        if (const int width = columns(); width > 1 && summary.size() >= width)
            summary = summary.left(width - 2) + u'…';
        const QByteArray bytes = summary.toUtf8();
        if (bytes == summary_)
            return;
        summary_ = bytes;
        if (terminal_)
            write("\r\x1b[K" + summary_);
    }

    void bell() { write("\a"); }

    // The summary line is wiped before the last words.
    void finish()
    {
        if (terminal_ && !summary_.isEmpty())
            write("\r\x1b[K");
        summary_.clear();
    }

private:
    int columns() const
    {
#ifndef Q_OS_WIN
        winsize size{};
        if (terminal_ && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
            return size.ws_col;
#endif
        return 0;
    }

    static void write(const QByteArray &bytes)
    {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }

    bool terminal_ = false;
    QByteArray summary_;
};

// ---- one board -----------------------------------------------------------------------------------

enum class Result { Verified, Sent, Failed, Interrupted, LeftAlone };

const char *resultWord(Result result)
{
    switch (result) {
    case Result::Verified: return "verified";
    case Result::Sent: return "sent";
    case Result::Failed: return "failed";
    case Result::Interrupted: return "interrupted";
    case Result::LeftAlone:
        return "left alone";
    }
    return "";
}

// A board from its read to its verify, driven by the sessions' signals: many of them run side by
// side on the one event loop, each on its own port. Every handler of a session's signal goes on
// from the event loop (a zero timer), never inside the session's own emit, so that a session can
// be let go of where the step that follows begins.
class Job : public QObject
{
public:
    enum class Stage { Reading, Writing, Settling, Verifying, Ended };

    // Why a board just read is not to be written, or nothing when it is.
    using Check =
        std::function<std::optional<QString>(const QByteArray &line, const std::optional<Settings> &settings)>;

    Job(const Setup &setup, QString device, Plan plan, const WorkshopRequest &request,
        std::function<void(const QString &)> note, std::function<void(Job *)> changed, std::function<void(Job *)> ended,
        Check check)
        : setup_(setup)
        , device_(std::move(device))
        , plan_(std::move(plan))
        , verify_(request.verify)
        , keepCopy_(request.keepCopy)
        , note_(std::move(note))
        , changed_(std::move(changed))
        , ended_(std::move(ended))
        , check_(std::move(check))
    {
        const Setup lister = setup_;
        port_.setPortLister([lister] { return support::listPorts(lister); });
        settle_.setSingleShot(true);
        settle_.setTimerType(Qt::PreciseTimer);
        connect(&settle_, &QTimer::timeout, this, [this] { verify(); });
    }

    const QString &device() const { return device_; }
    const Plan &plan() const { return plan_; }
    Stage stage() const { return stage_; }
    int piecesSent() const { return int(sent_.size()); }
    Result result() const { return result_; }
    const QString &why() const { return why_; }
    const QString &copyPath() const { return copyPath_; }

    void start()
    {
        note_(Cli::tr("Reading the tracker..."));
        startRead(false);
    }

    // Ctrl+C: no new piece goes out; says what the board may hold.
    void interrupt()
    {
        switch (stage_) {
        case Stage::Reading:
            end(Result::Interrupted, Cli::tr("Interrupted during the read; nothing was written to the tracker."));
            return;
        case Stage::Writing:
            if (sent_.isEmpty())
                end(Result::Interrupted, Cli::tr("Interrupted before the first piece; nothing was written to the tracker."));
            else
                end(Result::Interrupted,
                    Cli::tr("Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.")
                        .arg(sent_.size())
                        .arg(quorvex::kWritePieces));
            return;
        case Stage::Settling:
        case Stage::Verifying:
            end(Result::Interrupted, Cli::tr("Interrupted while verifying: all six pieces were sent, but what the "
                                             "tracker holds was not checked; read it to see."));
            return;
        case Stage::Ended:
            return;
        }
    }

private:
    void later(std::function<void()> step)
    {
        QTimer::singleShot(0, this, [this, step = std::move(step)] {
            if (stage_ != Stage::Ended)
                step();
        });
    }

    void startRead(bool verifying)
    {
        quorvex::ReadTiming timing = setup_.read;
        // The verify wants what the board holds now, not a line it sent before the restart.
        timing.onlyAfterTheRestart = verifying;
        read_ = std::make_unique<quorvex::ReadSession>(&port_, timing);
        connect(read_.get(), &quorvex::ReadSession::accepted, this, [this](const QByteArray &line) {
            later([this, line] { stage_ == Stage::Reading ? written(line) : verified(line); });
        });
        connect(read_.get(), &quorvex::ReadSession::failed, this,
                [this](quorvex::ReadFault fault) { later([this, fault] { readFailed(fault); }); });
        read_->start(device_);
    }

    // The board has been read: keep its copy, then the six pieces.
    void written(const QByteArray &line)
    {
        read_->cancel();
        read_.reset();
        std::optional<Settings> settings;
        QString decodeError;
        try {
            settings = quorvex::settingsFromReceivedLine(line);
        } catch (const quorvex::ConversionError &error) {
            decodeError = QString::fromUtf8(error.message());
        }
        if (const std::optional<QString> why = check_(line, settings)) {
            end(Result::LeftAlone, *why);
            return;
        }
        if (!settings)
            note_(Cli::tr("The tracker's line cannot be read (%1); the file's settings are written all the same.")
                      .arg(decodeError));
        if (keepCopy_) {
            const QString folder = support::copiesFolder(setup_);
            const quorvex::SavedCopy copy = settings ? quorvex::saveBackupCopy(folder, *settings, line)
                                                     : quorvex::saveBackupCopy(folder, line);
            if (!copy.saved()) {
                end(Result::Failed, Cli::tr("Cannot keep a copy of the tracker's settings before the write (%1): %2")
                                            .arg(QDir::toNativeSeparators(folder), copyProblemText(*copy.problem))
                                        + u'\n' + Cli::tr("Nothing was sent to the tracker."));
                return;
            }
            copyPath_ = copy.path;
            note_(Cli::tr("The tracker's settings before the write are kept in %1").arg(copy.path));
        }
        stage_ = Stage::Writing;
        write_ = std::make_unique<quorvex::WriteSession>(&port_, setup_.write);
        connect(write_.get(), &quorvex::WriteSession::pieceSent, this, [this](int, const QByteArray &piece) {
            sent_.append(piece);
            changed_(this);
        });
        connect(write_.get(), &quorvex::WriteSession::finished, this, [this] { later([this] { allSent(); }); });
        connect(write_.get(), &quorvex::WriteSession::failed, this, [this](quorvex::WriteFault, int pieces) {
            later([this, pieces] {
                end(Result::Failed, Cli::tr("The settings were not written completely: the connection to the tracker "
                                            "failed after %1 of %2 pieces. Reconnect the board and write again.")
                                        .arg(pieces)
                                        .arg(quorvex::kWritePieces));
            });
        });
        note_(Cli::tr("Writing the settings (six pieces, %1 s apart)...")
                  .arg(QLocale().toString(double(setup_.write.pieceInterval.count()) / 1000.0)));
        write_->start(plan_.source);
        changed_(this);
    }

    void allSent()
    {
        write_->cancel();
        write_.reset();
        if (!verify_) {
            end(Result::Sent, Cli::tr("Settings sent (not verified)."));
            return;
        }
        // The board may store what it got only after the last byte: it gets one more interval
        // before the verify's pulse restarts it.
        stage_ = Stage::Settling;
        settle_.start(setup_.write.pieceInterval);
        changed_(this);
    }

    void verify()
    {
        if (stage_ != Stage::Settling)
            return;
        stage_ = Stage::Verifying;
        note_(Cli::tr("Verifying: restarting the tracker and reading it back..."));
        // Closing and opening again drops and raises DTR, and the read pulses it: the board restarts.
        port_.close();
        startRead(true);
        changed_(this);
    }

    void verified(const QByteArray &line)
    {
        const QStringList differences =
            support::differenceLines(quorvex::compareReceivedLines(quorvex::receivedLineFromPieces(sent_), line));
        if (!differences.isEmpty()) {
            end(Result::Failed, Cli::tr("Verify FAILED: the tracker sent back other bytes than those it was sent:\n%1")
                                    .arg(differences.join(u'\n')));
            return;
        }
        end(Result::Verified, Cli::tr("Verified: the tracker holds the settings sent."));
    }

    void readFailed(quorvex::ReadFault fault)
    {
        const std::optional<quorvex::SerialError> openFailure = read_->openFailure();
        if (stage_ == Stage::Verifying) {
            end(Result::Failed, support::verifyImpossibleText(fault, openFailure, device_));
            return;
        }
        QString reason;
        switch (fault) {
        case quorvex::ReadFault::GaveUp: reason = Cli::tr("No answer from the tracker on %1.").arg(device_); break;
        case quorvex::ReadFault::OpenFailed:
            reason = openFailure ? openFailureMessage(*openFailure) : Cli::tr("%1 could not be opened.").arg(device_);
            break;
        default: reason = Cli::tr("The connection to %1 was lost during the read.").arg(device_); break;
        }
        end(Result::Failed, reason + u'\n' + Cli::tr("Nothing was sent to the tracker."));
    }

    void end(Result result, const QString &why)
    {
        stage_ = Stage::Ended;
        settle_.stop();
        if (read_)
            read_->cancel();
        if (write_)
            write_->cancel();
        port_.close();
        result_ = result;
        why_ = why;
        // The sessions may be in the middle of an emit: they go once it has returned.
        QTimer::singleShot(0, this, [this] {
            read_.reset();
            write_.reset();
            ended_(this);
        });
    }

    Setup setup_;
    QString device_;
    Plan plan_;
    bool verify_;
    bool keepCopy_;
    std::function<void(const QString &)> note_;
    std::function<void(Job *)> changed_;
    std::function<void(Job *)> ended_;
    Check check_;
    quorvex::SerialPort port_;
    std::unique_ptr<quorvex::ReadSession> read_;
    std::unique_ptr<quorvex::WriteSession> write_;
    QTimer settle_;
    QByteArrayList sent_;
    Stage stage_ = Stage::Reading;
    Result result_ = Result::Failed;
    QString why_;
    QString copyPath_;
};

// ---- the workshop --------------------------------------------------------------------------------

class Workshop : public QObject
{
public:
    Workshop(const Setup &setup, const WorkshopRequest &request, Plan templatePlan, std::vector<Plan> rows,
             const std::set<QByteArray> &done, Report *report)
        : setup_(setup)
        , request_(request)
        , template_(std::move(templatePlan))
        , report_(report)
    {
        for (Plan &plan : rows) {
            const bool wasDone = done.count(addressKey(plan.callsign)) > 0;
            rows_.push_back(Row{std::move(plan), wasDone, false});
        }
        watch_.setInterval(250);
        connect(&watch_, &QTimer::timeout, this, [this] { look(); });
        interruptPoll_.setInterval(50);
        connect(&interruptPoll_, &QTimer::timeout, this, [this] {
            if (support::interruptRequested() && !interrupting_)
                interrupt();
            else if (support::hangupRequested() && !hangingUp_)
                hangUp();
        });
    }

    bool hasTable() const { return !request_.tablePath.isEmpty(); }

    int run()
    {
        if (hasTable()) {
            const int doneBefore = rowsDone();
            if (doneBefore == int(rows_.size())) {
                say(Cli::tr("Every row of %1 is done already (see %2).")
                        .arg(quorvex::shownPath(request_.tablePath), quorvex::shownPath(request_.reportPath)));
                return Success;
            }
            if (doneBefore > 0)
                say(Cli::tr("%1 of %2 rows are done already (see %3); they are skipped.")
                        .arg(doneBefore)
                        .arg(rows_.size())
                        .arg(quorvex::shownPath(request_.reportPath)));
        }
        leftAlone_ = support::listPorts(setup_);
        if (!leftAlone_.isEmpty())
            say(Cli::tr("Left alone, as they were there before: %1").arg(leftAlone_.join(QStringLiteral(", "))));
        say(Cli::tr("Waiting for trackers to be plugged in, as many at once as there are ports (Ctrl+C ends)..."));
        watch_.start();
        interruptPoll_.start();
        updateSummary();
        loop_.exec();
        watch_.stop();
        interruptPoll_.stop();
        // The last board's bells are rung whole, even when the workshop ends with it.
        for (; pendingBells_ > 0; --pendingBells_) {
            QThread::msleep(300);
            console_.bell();
        }
        console_.finish();

        say(Cli::tr("%1 tracker(s) restored, %2 failed.").arg(verified_).arg(failed_));
        if (leftAloneBoards_ > 0)
            say(Cli::tr("%1 tracker(s) left alone, as they held a row done or its callsign.").arg(leftAloneBoards_));
        if (hasTable())
            say(Cli::tr("%1 of %2 rows are done.").arg(rowsDone()).arg(rows_.size()));
        if (!request_.reportPath.isEmpty())
            say(Cli::tr("The report is %1.").arg(quorvex::shownPath(request_.reportPath)));
        // Ctrl+C is how a workshop without a table ends: only a board it stopped halfway makes it
        // an interruption.
        if (interrupted_ > 0)
            return Interrupted;
        if (reportBroken_)
            return BadInput;
        return failed_ > 0 ? SomeBoardsFailed : Success;
    }

private:
    struct Row {
        Plan plan;
        bool done;
        bool running;
    };

    int rowsDone() const
    {
        return int(std::count_if(rows_.begin(), rows_.end(), [](const Row &row) { return row.done; }));
    }

    static QString prefix(const QString &device, const QByteArray &callsign)
    {
        return callsign.isEmpty() ? u'[' + device + QStringLiteral("] ")
                                  : u'[' + device + u' ' + QString::fromUtf8(callsign) + QStringLiteral("] ");
    }

    // Every line of a board's message names the board.
    void note(const QString &device, const QByteArray &callsign, const QString &text)
    {
        const QString head = prefix(device, callsign);
        for (const QString &line : text.split(u'\n'))
            console_.line(head + line);
    }

    void look()
    {
        const QStringList now = support::listPorts(setup_);
        // A port that went away is free: a board plugged in under its name is a new one.
        leftAlone_.removeIf([&](const QString &port) { return !now.contains(port); });
        served_.removeIf([&](const QString &port) {
            if (now.contains(port))
                return false;
            if (jobs_.count(port) == 0)
                note(port, {}, Cli::tr("Unplugged; the port is free for the next tracker."));
            return true;
        });
        if (stopping())
            return;
        for (const QString &port : now) {
            if (leftAlone_.contains(port) || served_.contains(port) || jobs_.count(port) > 0)
                continue;
            served_.append(port);
            Plan plan = template_;
            if (hasTable()) {
                const auto free = std::find_if(rows_.begin(), rows_.end(),
                                               [](const Row &row) { return !row.done && !row.running; });
                if (free == rows_.end()) {
                    note(port, {}, Cli::tr("No row of the table is left for this tracker; it is left alone."));
                    continue;
                }
                free->running = true;
                plan = free->plan;
            }
            startJob(port, plan);
        }
        updateSummary();
    }

    void startJob(const QString &port, const Plan &plan)
    {
        ++started_;
        const QByteArray callsign = plan.callsign;
        auto *job = new Job(
            setup_, port, plan, request_, [this, port, callsign](const QString &text) { note(port, callsign, text); },
            [this](Job *) { updateSummary(); }, [this](Job *ended) { jobEnded(ended); },
            [this, row = plan.row](const QByteArray &line, const std::optional<Settings> &settings) {
                return reasonToLeaveAlone(row, line, settings);
            });
        job->setParent(this);
        jobs_[port] = job;
        if (hasTable())
            note(port, callsign, Cli::tr("Tracker plugged in: row %1 of the table.").arg(plan.row));
        else
            note(port, callsign, Cli::tr("Tracker plugged in."));
        job->start();
    }

    // A board that holds a row done (in this run, or verified in the report) is that row's
    // tracker plugged in again (a hub that lost power, a board not set apart): it is never given
    // another row. One that holds a done row's callsign and SSID with other settings may be that
    // row's tracker changed since; it is written only when the user said so (--overwrite-done).
    std::optional<QString> reasonToLeaveAlone(int reserved, const QByteArray &line,
                                              const std::optional<Settings> &settings) const
    {
        if (!hasTable())
            return std::nullopt;
        for (const Row &row : rows_)
            if (row.done && quorvex::compareReceivedLines(row.plan.expected, line).empty())
                return Cli::tr("Already holds row %1 (%2), which is done; unplug it.")
                    .arg(row.plan.row)
                    .arg(QString::fromUtf8(row.plan.callsign));
        if (!settings || request_.overwriteDone)
            return std::nullopt;
        const QByteArray address = addressKey(callsignShown(*settings));
        for (const Row &row : rows_)
            if (row.done && row.plan.row != reserved && addressKey(row.plan.callsign) == address)
                return Cli::tr("Holds %1, the callsign and SSID of row %2, which is done, with other settings: it may "
                               "be that row's tracker, and is left alone. Unplug it; to give it the next row all the "
                               "same, start the workshop with --overwrite-done.")
                    .arg(QString::fromUtf8(callsignShown(*settings)))
                    .arg(row.plan.row);
        return std::nullopt;
    }

    Row *rowOf(int number)
    {
        for (Row &row : rows_)
            if (row.plan.row == number)
                return &row;
        return nullptr;
    }

    void jobEnded(Job *job)
    {
        const QString port = job->device();
        const Plan &plan = job->plan();
        const Result result = job->result();
        if (Row *row = rowOf(plan.row)) {
            row->running = false;
            row->done = result == Result::Verified || result == Result::Sent;
        }
        switch (result) {
        case Result::Verified:
        case Result::Sent:
            ++verified_;
            note(port, plan.callsign, job->why());
            note(port, plan.callsign, Cli::tr("Done; unplug it."));
            ring(1);
            break;
        case Result::Failed:
            ++failed_;
            note(port, plan.callsign, job->why());
            note(port, plan.callsign,
                 hasTable() ? Cli::tr("*** FAILED. Set it apart; its row stays to do. ***")
                            : Cli::tr("*** FAILED. Set it apart. ***"));
            ring(3);
            break;
        case Result::Interrupted:
            ++interrupted_;
            note(port, plan.callsign, job->why());
            break;
        case Result::LeftAlone:
            ++leftAloneBoards_;
            // Said without the row it was to get: that row stays to do.
            note(port, {}, job->why());
            ring(1);
            break;
        }
        if (result == Result::LeftAlone) {
            // Nothing was done to it: no row of the report.
        } else if (report_ && !reportBroken_) {
            const QDateTime now = QDateTime::currentDateTime();
            QString detail = result == Result::Verified ? QString() : job->why();
            detail.replace(u'\n', QStringLiteral(" / "));
            const QByteArrayList fields{now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toUtf8(),
                                        port.toUtf8(),
                                        plan.row > 0 ? QByteArray::number(plan.row) : QByteArray(),
                                        plan.callsign,
                                        resultWord(result),
                                        detail.toUtf8(),
                                        job->copyPath().toUtf8()};
            if (!report_->append(fields)) {
                reportBroken_ = true;
                console_.line(report_->problem());
                console_.line(Cli::tr("The report cannot be written: no new tracker is taken; those being served are "
                                      "finished and said here. Not in the report: %1")
                                  .arg(QString::fromUtf8(fields.join(','))));
            }
        } else if (report_) {
            console_.line(Cli::tr("Not in the report: %1 %2 row %3 %4 %5")
                              .arg(port, QString::fromUtf8(plan.callsign))
                              .arg(plan.row)
                              .arg(QLatin1String(resultWord(result)), job->why().section(u'\n', 0, 0)));
        }
        jobs_.erase(port);
        job->deleteLater();
        if (!console_.isTerminal() && !stopping())
            say(summaryText());
        updateSummary();
        if (jobs_.empty()) {
            if (stopping() || (hasTable() && rowsDone() == int(rows_.size())))
                loop_.quit();
            else
                console_.line(Cli::tr("Waiting for trackers to be plugged in, as many at once as there are ports "
                                      "(Ctrl+C ends)..."));
        }
    }

    // The hang-up is looked at here too, not only when the poll has seen it: a port that appears
    // just after it is never taken.
    bool stopping() const { return interrupting_ || reportBroken_ || hangingUp_ || support::hangupRequested(); }

    // The terminal closed (SIGHUP): nobody is there to plug in another tracker or to read what
    // is said, but the trackers being served are finished, each whole (its six pieces and its
    // verify) and written in the report; then the workshop ends.
    void hangUp()
    {
        hangingUp_ = true;
        console_.line(Cli::tr("The terminal was closed: the trackers being served are finished and verified, each "
                              "written in the report; no new tracker is taken."));
        if (jobs_.empty())
            loop_.quit();
    }

    void interrupt()
    {
        interrupting_ = true;
        console_.line(Cli::tr("Interrupted: no new piece is sent and no new tracker is taken."));
        std::vector<Job *> running;
        for (const auto &[port, job] : jobs_)
            running.push_back(job);
        for (Job *job : running)
            job->interrupt();
        if (jobs_.empty())
            loop_.quit();
    }

    // A bell for a board done, three for a board failed, 300 ms apart; the others go on meanwhile.
    void ring(int times)
    {
        console_.bell();
        pendingBells_ += times - 1;
        for (int i = 1; i < times; ++i)
            QTimer::singleShot(300 * i, this, [this] {
                if (pendingBells_ > 0) {
                    --pendingBells_;
                    console_.bell();
                }
            });
    }

    QString summaryText() const
    {
        const int running = int(jobs_.size());
        QString text = Cli::tr("Done %1, failed %2, running %3").arg(verified_).arg(failed_).arg(running);
        if (leftAloneBoards_ > 0)
            text += Cli::tr(", left alone %1").arg(leftAloneBoards_);
        if (hasTable()) {
            const int waiting = int(std::count_if(rows_.begin(), rows_.end(),
                                                  [](const Row &row) { return !row.done && !row.running; }));
            text += Cli::tr(", rows waiting %1").arg(waiting);
        }
        return text + u'.';
    }

    void updateSummary()
    {
        if (!console_.isTerminal())
            return;
        QString text = summaryText();
        for (const auto &[port, job] : jobs_) {
            QString stage;
            switch (job->stage()) {
            case Job::Stage::Reading: stage = Cli::tr("reading"); break;
            case Job::Stage::Writing: stage = QStringLiteral("%1/%2").arg(job->piecesSent()).arg(quorvex::kWritePieces); break;
            case Job::Stage::Settling:
            case Job::Stage::Verifying: stage = Cli::tr("verifying"); break;
            case Job::Stage::Ended: continue;
            }
            text += QStringLiteral("  ") + portName(port) + u' ' + stage;
        }
        console_.setSummary(text);
    }

    static QString portName(const QString &port) { return port.section(u'/', -1); }

    Setup setup_;
    WorkshopRequest request_;
    Plan template_;
    Report *report_;
    std::vector<Row> rows_;
    std::map<QString, Job *> jobs_;
    QStringList leftAlone_;
    QStringList served_;
    QTimer watch_;
    QTimer interruptPoll_;
    QEventLoop loop_;
    Console console_;
    int started_ = 0;
    int verified_ = 0;
    int failed_ = 0;
    int interrupted_ = 0;
    int leftAloneBoards_ = 0;
    int pendingBells_ = 0;
    bool interrupting_ = false;
    bool hangingUp_ = false;
    bool reportBroken_ = false;
};

} // namespace

int runWorkshop(const WorkshopRequest &request, const Setup &setup)
{
    const support::SettingsFile file = support::readSettingsFile(request.templatePath);
    const Plan plain = templatePlan(file, request.templatePath);
    std::vector<Plan> rows;
    if (!request.tablePath.isEmpty()) {
        const quorvex::FileResult input = quorvex::readInputFile(request.tablePath);
        if (input.problem)
            fail(BadInput, (input.problem->kind == quorvex::FileProblem::Kind::TooLarge
                                ? Cli::tr("%1 is larger than %2 KiB: a table of boards is smaller (some 500 rows).")
                                      .arg(quorvex::shownPath(request.tablePath))
                                      .arg(quorvex::kInputLimit / 1024)
                                : fileProblemText(*input.problem))
                               + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        BoardTable table;
        const std::vector<BoardTableProblem> problems = readBoardTable(input.bytes, table);
        QStringList texts;
        for (const BoardTableProblem &problem : problems)
            texts << tableProblemText(request.tablePath, problem);
        if (std::any_of(problems.begin(), problems.end(), isHeaderProblem))
            failWithProblems(texts, tableReadingText(request.tablePath, table));
        // The rows of the right width are checked too: every problem is said at once.
        rows = rowPlans(file, request.templatePath, request.tablePath, table, texts);
    }
    std::unique_ptr<Report> report;
    std::set<QByteArray> done;
    if (!request.reportPath.isEmpty()) {
        report = std::make_unique<Report>();
        report->open(request.reportPath);
        for (const QByteArray &other : {request.tablePath, request.templatePath})
            if (!other.isEmpty() && report->isFile(other))
                fail(BadInput, Cli::tr("%1 is the report and an input too: the report goes to a file of its own.")
                                   .arg(quorvex::shownPath(request.reportPath))
                                   + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        done = report->rowsDone();
        // The copies the report names stay as long as it is there, however old.
        if (request.keepCopy)
            quorvex::keepCopiesNamedBy(support::copiesFolder(setup), quorvex::shownPath(request.reportPath));
    }
    support::InterruptScope catcher;
    Workshop workshop(setup, request, plain, std::move(rows), done, report.get());
    return workshop.run();
}

} // namespace cli
