#pragma once

// The settings files of both front ends (the command line, and the window's Open and Save).
// Settings files are small (under 2 KB), so what is read is bounded,
// and only regular files are opened: a device, a FIFO with no writer or /dev/zero given by
// mistake must neither hang the command nor fill the memory. What is written never replaces an
// earlier file half-written: it goes to a new file beside it first, and only a whole, flushed
// copy takes the name.
//
// A path is handed around as bytes. On Linux they are the name's own bytes, as the shell gave them,
// so a name that is not UTF-8 is opened as it is. On Windows, whose names are UTF-16, they are that
// name in UTF-8 (the command line's arguments come from the wide command line, see cli::runMain),
// and files are opened by their UTF-16 name: never through the 8-bit code page, which would put
// look-alikes ("O" for "Ω") or "?" in place of the letters it lacks and name another file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvex {

// Generous for a settings file, small for the memory.
inline constexpr qsizetype kInputLimit = 64 * 1024;

// Why a file could not be read or written, as facts: each front end says it in its own words.
struct FileProblem {
    enum class Kind {
        CannotRead,        // the system refused; see `error` and `reason`
        CannotWrite,       // the same, writing
        NotRegular,        // read: a folder, a device, a FIFO... is no settings file
        NotRegularTarget,  // written: the name belongs to something that is not a regular file
        Exists,            // written: a file has the name and may not be replaced
        TooLarge,          // read: more than kInputLimit bytes
        CannotMakeFolder,  // the folder the file goes into could not be made
        NoFreeName,        // every name a new file could take is taken
    };
    Kind kind;
    QByteArray path;       // the file (or folder) as bytes (shownPath()); empty for standard input
    int error = 0;         // the system's error number (errno), 0 when it gave words alone
    QString reason = {};   // the system's own words when it gave no number (Qt's on Windows)
};

struct FileResult {
    QByteArray bytes;                   // what was read
    std::optional<FileProblem> problem; // why nothing usable was read
};

// A regular file of at most kInputLimit bytes. Opening never blocks.
FileResult readInputFile(const QByteArray &path);
// Standard input up to its end, at most kInputLimit bytes.
FileResult readStandardInput();

enum class Replace { Never, RegularFile };

// Why `path` cannot take a new file, or nothing: an existing file that may not be replaced, or
// anything there that is not a regular file.
std::optional<FileProblem> outputPathProblem(const QByteArray &path, Replace replace);

// Writes `bytes` to `path` through a new file in the same folder that takes the name once it is
// whole and on the disk. An existing file is kept unless `replace` allows it, and even then only
// a regular file is replaced. On any error the earlier file is as it was.
std::optional<FileProblem> writeOutputFile(const QByteArray &path, const QByteArray &bytes, Replace replace);

// The path as it is shown in messages; on Windows also the UTF-16 name files are opened by.
QString shownPath(const QByteArray &path);

// The bytes of a path the window has as text (a file dialog's answer, a drop, its argument). On
// Linux QFile::encodeName()'s; on Windows the name in UTF-8.
QByteArray pathBytes(const QString &path);

#ifndef Q_OS_WIN
// Writes all of `bytes` to a descriptor, going on after an interrupted call; false on the first
// failure, with errno set.
bool writeAll(int fd, const QByteArray &bytes);
#endif

} // namespace quorvex
