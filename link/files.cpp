/*
 * Reads bounded input and writes output files, with one implementation for POSIX systems and one
 * for Windows behind the same functions. Failures come back as a FileProblem, not as an exception.
 * Reading refuses anything but a regular file, except on standard input, and stops once the limit
 * is passed. Writing checks the target, fills a temporary copy and only then gives it the final
 * name, so a failure before that point leaves an existing file as it was.
 */
#include "files.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSaveFile>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#else
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

using Kind = FileProblem::Kind;

#ifndef Q_OS_WIN

// Reads until the end or one byte past the limit, whichever comes first.
std::optional<FileProblem> readBounded(int fd, QByteArray &bytes, const QByteArray &path)
{
    bytes.clear();
    char chunk[8192];
    // At exactly the limit the loop runs once more, since only a read of 0 bytes proves that the
    // input has ended.
    while (bytes.size() <= kInputLimit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return std::nullopt;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileProblem{Kind::CannotRead, path, errno};
        }
        bytes.append(chunk, got);
    }
    // Input over the limit hands back no partial content.
    bytes.clear();
    return FileProblem{Kind::TooLarge, path};
}

// Owns a descriptor and closes it on every way out of the scope; -1 means there is nothing to
// close.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

#endif

} // namespace

#ifndef Q_OS_WIN
// A single write may take only part of the bytes, so the loop goes on from `done`. On false, errno
// still holds the cause for the caller.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += put;
    }
    return true;
}
#endif

QString shownPath(const QByteArray &path)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(path);
#else
    return QString::fromLocal8Bit(path);
#endif
}

QByteArray pathBytes(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

#ifndef Q_OS_WIN

FileResult readInputFile(const QByteArray &path)
{
    // O_NONBLOCK: opening a FIFO that nobody writes to returns at once instead of waiting.
    Descriptor file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return {{}, FileProblem{Kind::CannotRead, path, errno}};
    // Asking the open descriptor, not the path, means the file checked is the one read, even if
    // the name changes hands in between.
    struct stat info{};
    if (::fstat(file.fd, &info) != 0)
        return {{}, FileProblem{Kind::CannotRead, path, errno}};
    if (!S_ISREG(info.st_mode))
        return {{}, FileProblem{Kind::NotRegular, path}};
    // Spares reading a file already known to be too large; readBounded still counts, as the file
    // may grow meanwhile.
    if (info.st_size > kInputLimit)
        return {{}, FileProblem{Kind::TooLarge, path}};
    FileResult result;
    result.problem = readBounded(file.fd, result.bytes, path);
    return result;
}

FileResult readStandardInput()
{
    FileResult result;
    result.problem = readBounded(STDIN_FILENO, result.bytes, {});
    return result;
}

std::optional<FileProblem> outputPathProblem(const QByteArray &path, Replace replace)
{
    struct stat existing{};
    // A path that cannot be examined is no problem yet: the name may simply be free, and other
    // causes show up when the write is tried.
    if (::stat(path.constData(), &existing) != 0)
        return std::nullopt;
    if (!S_ISREG(existing.st_mode))
        return FileProblem{Kind::NotRegularTarget, path};
    if (replace == Replace::Never)
        return FileProblem{Kind::Exists, path};
    return std::nullopt;
}

std::optional<FileProblem> writeOutputFile(const QByteArray &path, const QByteArray &bytes, Replace replace)
{
    auto failed = [&](int error) { return FileProblem{Kind::CannotWrite, path, error}; };

    if (const auto problem = outputPathProblem(path, replace))
        return problem;
    struct stat existing{};
    const bool exists = ::stat(path.constData(), &existing) == 0;

    // The new copy is made beside the target, so that taking the name is one rename on one disk.
    // A link's target is the file that is replaced, as the user sees it.
    QByteArray target = path;
    if (exists) {
        if (char *real = ::realpath(path.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const qsizetype slash = target.lastIndexOf('/');
    // "out.json" gives ".", "/out.json" gives "/" and "a/out.json" gives "a".
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    QByteArray temporary = folder + "/.quorvex-XXXXXX";
    // mkostemp replaces the X's in place, so `temporary` holds the real name from here on.
    Descriptor file{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.fd < 0)
        return failed(errno);

    // The permissions an ordinary new file gets, or those of the file it replaces.
    mode_t mode = 0666;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022,
        // 0666 becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    int error = 0;
    // The mode is set explicitly because mkostemp creates the file for its owner only. fsync comes
    // before the rename, so that the final name does not lead to data still unwritten after a
    // crash.
    if (::fchmod(file.fd, mode) != 0 || !writeAll(file.fd, bytes) || ::fsync(file.fd) != 0)
        error = errno;
    // close can report a late write error, but an earlier error is kept as the cause.
    if (::close(file.fd) != 0 && error == 0)
        error = errno;
    // Already closed, so the destructor must not close that number again.
    file.fd = -1;
    if (error == 0) {
        if (exists) {
            if (::rename(temporary.constData(), target.constData()) != 0)
                error = errno;
        } else if (::link(temporary.constData(), target.constData()) == 0) {
            // A hard link takes the name only when it is free: a file that appeared meanwhile stays.
            ::unlink(temporary.constData());
            return std::nullopt;
        } else if (errno == EEXIST || ::access(target.constData(), F_OK) == 0) {
            ::unlink(temporary.constData());
            // The name was free at the first check and has been taken since, so this is reported
            // whatever `replace` says.
            return FileProblem{Kind::Exists, path};
        } else if (::rename(temporary.constData(), target.constData()) == 0) {
            // A file system without hard links (FAT on a memory stick): checked, then renamed.
            return std::nullopt;
        } else {
            error = errno;
        }
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        // The cause was saved in `error`, so unlink may change errno.
        return failed(error);
    }
    return std::nullopt;
}

#else

FileResult readInputFile(const QByteArray &path)
{
    const QFileInfo info(shownPath(path));
    // A missing file passes this test and is reported by the failed open below, with Qt's error
    // text.
    if (info.exists() && !info.isFile())
        return {{}, FileProblem{Kind::NotRegular, path}};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FileProblem{Kind::CannotRead, path, 0, file.errorString()}};
    if (file.size() > kInputLimit)
        return {{}, FileProblem{Kind::TooLarge, path}};
    // Asking for one byte more than the limit reveals a file that grew after the size check.
    QByteArray bytes = file.read(kInputLimit + 1);
    if (bytes.size() > kInputLimit)
        return {{}, FileProblem{Kind::TooLarge, path}};
    return {bytes, std::nullopt};
}

FileResult readStandardInput()
{
    // Binary: in the C library's text mode a byte 0x1A ends the input and "\r\n" loses its "\r".
    ::_setmode(::_fileno(stdin), _O_BINARY);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {{}, FileProblem{Kind::CannotRead, {}, 0, input.errorString()}};
    QByteArray bytes;
    while (bytes.size() <= kInputLimit) {
        const QByteArray chunk = input.read(8192);
        if (chunk.isEmpty())
            return {bytes, std::nullopt};
        bytes += chunk;
    }
    return {{}, FileProblem{Kind::TooLarge, {}}};
}

std::optional<FileProblem> outputPathProblem(const QByteArray &path, Replace replace)
{
    const QFileInfo info(shownPath(path));
    if (info.exists() && !info.isFile())
        return FileProblem{Kind::NotRegularTarget, path};
    if (info.exists() && replace == Replace::Never)
        return FileProblem{Kind::Exists, path};
    return std::nullopt;
}

std::optional<FileProblem> writeOutputFile(const QByteArray &path, const QByteArray &bytes, Replace replace)
{
    const QFileInfo info(shownPath(path));
    if (const auto problem = outputPathProblem(path, replace))
        return problem;
    QSaveFile file(info.filePath());
    // The chain stops at the first failure, which errorString then describes. QSaveFile replaces
    // the target only in commit; without it the temporary copy is dropped and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FileProblem{Kind::CannotWrite, path, 0, file.errorString()};
    return std::nullopt;
}

#endif

} // namespace quorvex
