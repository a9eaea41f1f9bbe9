#include "report.h"

#include "boardtable.h"
#include "cli.h"
#include "files.h"
#include "output.h"
#include "rowplans.h"
#include "words.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <QFileInfo>
#include <io.h>
#include <share.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace cli {

namespace {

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

// Every byte, or false with errno set.
bool writeWhole(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const int n = ::_write(fd, bytes.constData() + done, unsigned(std::min<qsizetype>(bytes.size() - done, 1 << 20)));
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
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

bool writeWhole(int fd, const QByteArray &bytes)
{
    return quorvex::writeAll(fd, bytes);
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


} // namespace

// Appended to, a row a board, each written whole and on the disk before the next thing happens;
// never rewritten. What was written before stays whatever happens after.
class ReportFile
{
public:
    ~ReportFile()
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
        if (!reportfile::writeWhole(fd_, line)) {
            const int error = errno;
            reportfile::truncateTo(fd_, before); // when this fails too, the next run reads no row there
            return failed(error);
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

Report::Report()
    : file_(std::make_unique<ReportFile>())
{
}

Report::~Report() = default;

void Report::open(const QByteArray &path)
{
    file_->open(path);
}

bool Report::isFile(const QByteArray &path) const
{
    return file_->isFile(path);
}

std::set<QByteArray> Report::rowsDone() const
{
    return file_->rowsDone();
}

bool Report::append(const QByteArrayList &fields)
{
    return file_->append(fields);
}

const QString &Report::problem() const
{
    return file_->problem();
}

} // namespace cli
