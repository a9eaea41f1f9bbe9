#include "backupcopies.h"

#include "files.h"

#include "settingsjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <vector>

#include <cerrno>

#ifdef Q_OS_WIN
#include <QDirIterator>
#include <QSaveFile>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

// The names of the copies this program made, oldest first, one a line, each with a TAB and the
// time it was kept in UTC ("2026-12-16T17:30:05.123Z"; a line of the name alone, as the first
// indexes were written, has its time from the name). The order of the lines is the order the
// copies were made in, whatever the clock or the time zone did meanwhile. A name is the
// program's only as long as it is listed here and a regular file of that name is in the folder.
// Anyone who can write in the folder can write this file too, so what it says is checked before
// anything is removed, and it is only ever replaced, never written into.
constexpr char kIndexName[] = ".copies";

// Room for every copy the folder may keep (kCopiesFolderBytes of copies of 1 KiB and more, each
// line under 300 bytes) and more: anything larger was not written by this program, and is not
// read into memory.
constexpr qsizetype kIndexLimit = 16 * 1024 * 1024;

// The workshops' reports that name copies of this folder, a path a line (UTF-8): a copy one of
// them names is never deleted while the report is there. A report gone is left out of the list
// at the next prune. Checked as the index is: a path is only ever read, as a regular file no
// larger than a report may be.
constexpr char kReportsName[] = ".reports";
constexpr qsizetype kReportsLimit = 1024 * 1024;
constexpr qsizetype kReportLimit = 16 * 1024 * 1024;

// A name of the shape backupFileName() gives (and ".json" alone, as the first copies were named):
// no "/", "\" or "..", never empty, so it can only name an entry of the folder itself.
bool isCopyName(const QString &name)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_-]+-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.(quorvex\\.)?json")));
    return shape.match(name).hasMatch();
}

#ifndef Q_OS_WIN

// The copies folder, opened once. A link at the folder's own name is followed, so that a user may
// move the folder to another disk and link it back; every name inside is then looked up in this
// one opened folder and never followed when it is a link.
class Folder
{
public:
    explicit Folder(const QString &path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
        , error_(fd_ < 0 ? errno : 0)
    {}
    ~Folder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why not, as the system's error number.
    int openError() const { return error_; }

    // The bytes of the file of that name in the folder, or nothing when it is missing, no regular
    // file, or larger than `limit`.
    std::optional<QByteArray> readFile(const char *name, qsizetype limit) const
    {
        // O_NOFOLLOW: a link at the name is not read through; O_NONBLOCK: a FIFO there does not
        // wait for a writer that never comes.
        const int fd = ::openat(fd_, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        std::optional<QByteArray> result;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit) {
            QByteArray bytes;
            char chunk[4096];
            for (;;) {
                const ssize_t got = ::read(fd, chunk, sizeof chunk);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    break;
                if (got == 0) {
                    result = bytes;
                    break;
                }
                bytes.append(chunk, got);
                if (bytes.size() > limit) // grew while it was read
                    break;
            }
        }
        ::close(fd);
        return result;
    }

    std::optional<QByteArray> readIndex() const { return readFile(kIndexName, kIndexLimit); }

    // Every name in the folder, as its bytes, handed to `take` one by one; the system's error
    // number when the folder cannot be listed.
    template <typename Take>
    int forEachName(Take take) const
    {
        const int listing = ::dup(fd_);
        if (listing < 0)
            return errno;
        DIR *dir = ::fdopendir(listing);
        if (!dir) {
            const int error = errno;
            ::close(listing);
            return error;
        }
        ::rewinddir(dir); // the folder's descriptor is shared with the dup, and so is its position
        int error = 0;
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(dir);
            if (!entry) {
                error = errno;
                break;
            }
            take(QByteArrayView(entry->d_name));
        }
        ::closedir(dir);
        return error;
    }

    // A regular file itself, not a link to one, a FIFO or a folder.
    bool isRegularFile(const QString &name) const
    {
        struct stat info {};
        return ::fstatat(fd_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
               && S_ISREG(info.st_mode);
    }

    // The bytes of a regular file of the folder (not a link); -1 for anything else.
    qint64 regularFileSize(const QString &name) const
    {
        struct stat info {};
        if (::fstatat(fd_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode))
            return -1;
        return qint64(info.st_size);
    }

    void remove(const QString &name) const { ::unlinkat(fd_, QFile::encodeName(name).constData(), 0); }

    // A new file in the folder takes the index's name with one rename once it is whole on the
    // disk: whatever had the name (a link, a FIFO) is replaced, not written through, and a full
    // disk leaves the earlier index as it was.
    bool writeIndex(const QByteArray &bytes) const { return replaceFile(kIndexName, bytes); }

    // The same for any of the folder's own lists (the index, the reports).
    bool replaceFile(const char *name, const QByteArray &bytes) const
    {
        QByteArray temporary;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = name + ('-' + QByteArray::number(QRandomGenerator::global()->generate64(), 36));
            fd = ::openat(fd_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return false;
        }
        if (fd < 0)
            return false;
        bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
        written = ::close(fd) == 0 && written;
        if (written && ::renameat(fd_, temporary.constData(), fd_, name) == 0)
            return true;
        ::unlinkat(fd_, temporary.constData(), 0);
        return false;
    }

private:
    int fd_;
    int error_;
};

#else

// On Windows by path, with Qt's plain file calls: links there are rare (making one takes an
// administrator or the developer mode) and there are no FIFOs in a folder; a link at a name is
// still neither read, removed as a copy nor written through.
class Folder
{
public:
    explicit Folder(const QString &path) : folder_(path) {}

    bool isOpen() const { return QFileInfo(folder_.path()).isDir(); }

    int openError() const
    {
        const QFileInfo info(folder_.path());
        return !info.exists() ? ENOENT : ENOTDIR;
    }

    std::optional<QByteArray> readFile(const char *name, qsizetype limit) const
    {
        const QFileInfo info(folder_.filePath(QString::fromUtf8(name)));
        if (info.isSymLink() || !info.isFile() || info.size() > limit)
            return std::nullopt;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.read(limit + 1);
        if (bytes.size() > limit || file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    }

    std::optional<QByteArray> readIndex() const { return readFile(kIndexName, kIndexLimit); }

    template <typename Take>
    int forEachName(Take take) const
    {
        if (!folder_.isReadable())
            return EACCES;
        QDirIterator entries(folder_.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        while (entries.hasNext()) {
            entries.next();
            take(QByteArrayView(entries.fileName().toUtf8()));
        }
        return 0;
    }

    bool isRegularFile(const QString &name) const
    {
        const QFileInfo info(folder_.filePath(name));
        return !info.isSymLink() && info.isFile();
    }

    qint64 regularFileSize(const QString &name) const
    {
        const QFileInfo info(folder_.filePath(name));
        return !info.isSymLink() && info.isFile() ? info.size() : -1;
    }

    void remove(const QString &name) const { QFile::remove(folder_.filePath(name)); }

    bool writeIndex(const QByteArray &bytes) const { return replaceFile(kIndexName, bytes); }

    bool replaceFile(const char *name, const QByteArray &bytes) const
    {
        const QString path = folder_.filePath(QLatin1String(name));
        if (QFileInfo(path).isSymLink())
            QFile::remove(path); // the link itself, not what it points to
        QSaveFile index(path);
        index.setDirectWriteFallback(false);
        return index.open(QIODevice::WriteOnly) && index.write(bytes) == bytes.size() && index.commit();
    }

private:
    QDir folder_;
};

#endif

// What a copy's name says of its time: the clock of the place it was kept, in that time zone;
// an invalid time for a name of another shape.
QDateTime timeInName(const QString &name);

// A copy of the program's as the index lists it.
struct IndexEntry {
    QString name;
    QDateTime utc; // when it was kept
};

QString indexTimeText(const QDateTime &when)
{
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// The names the index lists that are still copies of the program's in the folder, oldest first.
// A line that is no name of the program's shape, or that names anything but a regular file (a
// link, a FIFO, a folder), is ignored; so is a copy the user renamed or moved away. An index that
// cannot be read as a regular file counts as empty: the copies it listed are kept for good.
std::vector<IndexEntry> ownCopies(const Folder &folder)
{
    std::vector<IndexEntry> entries;
    const std::optional<QByteArray> index = folder.readIndex();
    if (!index)
        return entries;
    QSet<QString> seen;
    for (const QByteArray &line : index->split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        const QString name = QString::fromUtf8(tab < 0 ? line : line.left(tab));
        if (!isCopyName(name) || seen.contains(name) || !folder.isRegularFile(name))
            continue;
        QDateTime utc;
        if (tab >= 0)
            utc = QDateTime::fromString(QString::fromLatin1(line.mid(tab + 1)), Qt::ISODateWithMs);
        if (!utc.isValid())
            utc = timeInName(name);
        if (!utc.isValid())
            continue;
        seen.insert(name);
        entries.push_back({name, utc.toUTC()});
    }
    return entries;
}

bool writeIndex(const Folder &folder, const std::vector<IndexEntry> &entries)
{
    QByteArray text;
    for (const IndexEntry &entry : entries)
        text += entry.name.toUtf8() + '\t' + indexTimeText(entry.utc).toLatin1() + '\n';
    return folder.writeIndex(text);
}

// The reports the folder's list names that are still there.
QStringList reportsNamingCopies(const Folder &folder)
{
    QStringList reports;
    const std::optional<QByteArray> list = folder.readFile(kReportsName, kReportsLimit);
    if (!list)
        return reports;
    for (const QByteArray &line : list->split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && !reports.contains(path) && QFileInfo(path).isAbsolute() && QFileInfo::exists(path))
            reports << path;
    }
    return reports;
}

// The names of copies the reports name: every run of name characters that ends in
// ".quorvex.json" (the report's copy column holds the copy's path).
QSet<QString> copiesNamedByReports(const QStringList &reports)
{
    QSet<QString> names;
    static const QRegularExpression name(
        QStringLiteral("[A-Za-z0-9_-]+-[0-9]{8}-[0-9]{6}(?:-[0-9]+)?\\.quorvex\\.json"));
    for (const QString &path : reports) {
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile() || info.size() > kReportLimit)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.read(kReportLimit));
        for (QRegularExpressionMatchIterator it = name.globalMatch(text); it.hasNext();)
            names.insert(it.next().captured());
    }
    return names;
}

// Lets go of the oldest copies kept longer than `keptDays` before `now`, until the copies take no
// more than `folderBytes`; the younger ones, and those a workshop's report names, stay whatever
// they take. Then lists the rest. The index not written (a full disk) loses no copy: one left
// out of it is only never deleted.
void pruneOldest(const Folder &folder, std::vector<IndexEntry> entries, const QDateTime &now, int keptDays,
                 qint64 folderBytes)
{
    const QStringList reports = reportsNamingCopies(folder);
    const QSet<QString> named = copiesNamedByReports(reports);
    std::vector<qint64> sizes;
    qint64 total = 0;
    for (const IndexEntry &entry : entries) {
        sizes.push_back(std::max<qint64>(folder.regularFileSize(entry.name), 0));
        total += sizes.back();
    }
    const QDateTime oldestKept = now.toUTC().addDays(-std::max(keptDays, 0));
    std::vector<IndexEntry> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (total > folderBytes && entries[i].utc < oldestKept && !named.contains(entries[i].name)) {
            folder.remove(entries[i].name);
            total -= sizes[i];
            continue;
        }
        kept.push_back(entries[i]);
    }
    writeIndex(folder, kept);
    if (const std::optional<QByteArray> before = folder.readFile(kReportsName, kReportsLimit)) {
        const QByteArray after = reports.isEmpty() ? QByteArray() : reports.join(u'\n').toUtf8() + '\n';
        if (after != *before)
            folder.replaceFile(kReportsName, after);
    }
}

// A copy in the folder, with what tells where it comes in the list.
struct CopyName {
    QByteArray name;
    QDateTime utc;     // when it was kept: the index's time, or the name's
    int attempt = 1;   // the "-2", "-3" of a second copy in the same second
    int sequence = -1; // its line in the index; -1 when the index does not list it

    // By the name's time and number, for copies the index does not list: newest first; by name
    // when all else is equal.
    bool newerThan(const CopyName &other) const
    {
        if (utc != other.utc)
            return utc > other.utc;
        if (attempt != other.attempt)
            return attempt > other.attempt;
        return name > other.name;
    }
};

// A name of backupFileName()'s shape whose time is a real one; nothing for anything else (a name
// that is not ASCII, another file, a date that no calendar has). Its time is the name's, taken
// as this computer's local time.
std::optional<CopyName> parseCopyName(QByteArrayView bytes)
{
    // The longest name a copy ever gets, with room to spare; and only ASCII.
    if (bytes.size() > 128 || std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
        return std::nullopt;
    const QString name = QString::fromLatin1(bytes);
    if (!isCopyName(name))
        return std::nullopt;
    static const QRegularExpression parts(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_-]+-([0-9]{8})-([0-9]{6})(?:-([0-9]+))?\\.(?:quorvex\\.)?json")));
    const QRegularExpressionMatch match = parts.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(match.captured(2), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    bool ok = true;
    const int attempt = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return CopyName{bytes.toByteArray(), QDateTime(date, time).toUTC(), attempt};
}

QDateTime timeInName(const QString &name)
{
    const std::optional<CopyName> parsed = parseCopyName(name.toLatin1());
    return parsed ? parsed->utc : QDateTime();
}

// The callsign a copy names and whether it holds settings, when its bytes are a settings file
// that a restore reads (no key twice, a document of the format).
std::optional<KeptCopy> describeCopy(const QByteArray &bytes)
{
    SettingsDocument document;
    if (readSettingsDocument(bytes, document))
        return std::nullopt;
    KeptCopy copy;
    copy.lineAlone = !document.settings;
    copy.callsign = document.settings ? document.settings->callsign
                                      : trimmed(columns(document.receivedLine, 1, kCallsignWidth)).toByteArray();
    return copy;
}

} // namespace

QString backupFolder()
{
#ifdef Q_OS_WIN
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return QDir(base).filePath(QStringLiteral("quorvex/backups"));
}

QString callsignFileStem(QByteArrayView callsign)
{
    QString name;
    for (const char c : callsign) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        name += plain ? QChar::fromLatin1(c).toUpper() : QChar(u'_');
    }
    if (name.isEmpty() || std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'_'; }))
        name = QStringLiteral("tracker");
    return name;
}

QString backupFileName(QByteArrayView callsign, const QDateTime &when, int attempt)
{
    QString name = callsignFileStem(callsign);
    name += u'-' + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (attempt > 1)
        name += u'-' + QString::number(attempt);
    // The file type of settings files, so that a file manager opens a copy with the program.
    return name + QStringLiteral(".quorvex.json");
}

SavedCopy saveBackupCopy(const QString &folderPath, QByteArrayView callsign, const QByteArray &document,
                         const QDateTime &when)
{
    QDir folder(folderPath);
    if (!folder.mkpath(QStringLiteral(".")))
        return {{}, FileProblem{FileProblem::Kind::CannotMakeFolder, pathBytes(folderPath)}};
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString path = folder.filePath(backupFileName(callsign, when, attempt));
        QFile file(path);
        // NewOnly: an earlier copy of the same second, or anything the user put there, stays; a
        // link there is not followed, even one that points nowhere.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo there(path);
            if (there.exists() || there.isSymLink())
                continue;
            return {{}, FileProblem{FileProblem::Kind::CannotWrite, pathBytes(path), 0, file.errorString()}};
        }
        const bool written = file.write(document) == document.size() && file.flush();
        const QString error = file.errorString();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            QFile::remove(path); // a copy cut short by a full disk is no copy
            return {{}, FileProblem{FileProblem::Kind::CannotWrite, pathBytes(path), 0, error}};
        }
        const Folder own(folderPath);
        if (own.isOpen()) {
            std::vector<IndexEntry> entries = ownCopies(own);
            const QString name = QFileInfo(path).fileName();
            const bool listed = std::any_of(entries.begin(), entries.end(),
                                            [&](const IndexEntry &entry) { return entry.name == name; });
            if (!listed && own.isRegularFile(name))
                entries.push_back({name, when.toUTC()});
            pruneOldest(own, std::move(entries), when, kCopiesKeptDays, kCopiesFolderBytes);
        }
        return {QDir::toNativeSeparators(path), {}};
    }
    return {{}, FileProblem{FileProblem::Kind::NoFreeName, pathBytes(folderPath)}};
}

SavedCopy saveBackupCopy(const QString &folder, const Settings &board, const QByteArray &receivedLine,
                         const QDateTime &when)
{
    const QByteArray document = QJsonDocument(documentToJson(board, receivedLine)).toJson(QJsonDocument::Indented);
    return saveBackupCopy(folder, board.callsign, document, when);
}

SavedCopy saveBackupCopy(const QString &folder, const QByteArray &receivedLine, const QDateTime &when)
{
    const QByteArrayView first = trimmed(columns(receivedLine, 1, kCallsignWidth));
    const bool usable = !first.isEmpty() && std::all_of(first.begin(), first.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    });
    const QByteArray document = QJsonDocument(lineDocumentToJson(receivedLine)).toJson(QJsonDocument::Indented);
    return saveBackupCopy(folder, usable ? first : QByteArrayView(), document, when);
}

KeptCopies listBackupCopies(const QString &folderPath, int limit)
{
    KeptCopies result;
    const Folder folder(folderPath);
    if (!folder.isOpen()) {
        result.folderError = folder.openError();
        return result;
    }
    // The index's copies in its order, the latest made first; the others (copied in by the
    // user, or left out of an index a full disk did not take) by their names' time, each put
    // before the first of the index's that is older.
    QHash<QByteArray, std::pair<int, QDateTime>> indexed;
    {
        const std::vector<IndexEntry> entries = ownCopies(folder);
        for (std::size_t i = 0; i < entries.size(); ++i)
            indexed.insert(entries[i].name.toLatin1(), {int(i), entries[i].utc});
    }
    std::vector<CopyName> own;
    std::vector<CopyName> others;
    std::size_t seen = 0;
    result.folderError = folder.forEachName([&](QByteArrayView name) {
        std::optional<CopyName> copy = parseCopyName(name);
        if (!copy)
            return;
        // A folder of a million names costs no more than this many.
        if (++seen > kCopyNamesLooked)
            return;
        if (const auto at = indexed.constFind(copy->name); at != indexed.cend()) {
            copy->sequence = at->first;
            copy->utc = at->second;
            own.push_back(std::move(*copy));
        } else {
            others.push_back(std::move(*copy));
        }
    });
    std::sort(own.begin(), own.end(), [](const CopyName &a, const CopyName &b) { return a.sequence > b.sequence; });
    std::sort(others.begin(), others.end(), [](const CopyName &a, const CopyName &b) { return a.newerThan(b); });
    std::vector<CopyName> names;
    names.reserve(own.size() + others.size());
    {
        auto a = own.begin();
        auto b = others.begin();
        while (a != own.end() || b != others.end()) {
            if (b == others.end() || (a != own.end() && !(b->utc > a->utc)))
                names.push_back(std::move(*a++));
            else
                names.push_back(std::move(*b++));
        }
    }

    // Each read as the index is (no link followed, no FIFO waited for, no more than a settings
    // file may hold) until `limit` copies are found: a file that only has a copy's name takes no
    // copy's place.
    const std::size_t wanted = std::size_t(std::max(limit, 0));
    const QDir dir(folderPath);
    std::size_t next = 0;
    for (; next < names.size() && result.copies.size() < wanted; ++next) {
        const CopyName &name = names[next];
        const std::optional<QByteArray> bytes = folder.readFile(name.name.constData(), kInputLimit);
        if (!bytes)
            continue;
        std::optional<KeptCopy> copy = describeCopy(*bytes);
        if (!copy)
            continue;
        copy->path = QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(name.name)));
        copy->time = name.utc.toLocalTime();
        result.copies.push_back(std::move(*copy));
    }
    result.more = next < names.size() || seen > kCopyNamesLooked;
    return result;
}

bool keepCopiesNamedBy(const QString &folderPath, const QString &reportPath)
{
    QDir folder(folderPath);
    const QString path = QFileInfo(reportPath).absoluteFilePath();
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    const Folder own(folderPath);
    if (!own.isOpen())
        return false;
    QStringList reports = reportsNamingCopies(own);
    if (reports.contains(path))
        return true;
    reports << path;
    return own.replaceFile(kReportsName, reports.join(u'\n').toUtf8() + '\n');
}

void pruneBackupCopies(const QString &folderPath, const QDateTime &now, int keptDays, qint64 folderBytes)
{
    const Folder folder(folderPath);
    if (folder.isOpen())
        pruneOldest(folder, ownCopies(folder), now, keptDays, folderBytes);
}

} // namespace quorvex
