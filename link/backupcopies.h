#pragma once

// The copy kept before every write: what the board sent at the read, as a settings file in the
// user's data folder, so that no write replaces a board's settings with no way back. Named by
// callsign and local time. Every copy younger than kCopiesKeptDays is kept, however many a
// workshop makes; older ones go, the oldest first, only while the copies take more than
// kCopiesFolderBytes. Only copies this program made and that still carry the name it gave them
// are ever deleted.

#include "configline.h"
#include "files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

namespace quorvex {

inline constexpr int kCopiesKeptDays = 90;
inline constexpr qint64 kCopiesFolderBytes = 50LL * 1024 * 1024;

// $XDG_DATA_HOME/quorvex/backups (by default ~/.local/share/quorvex/backups); on Windows
// %APPDATA%\quorvex\backups.
QString backupFolder();

// The part of a file's name that says whose settings it holds, the same for the copies and the
// window's Save: the callsign's ASCII letters in capitals, its digits and "-", anything else (a
// slash, a blank, a byte that is not ASCII) as "_"; "tracker" when nothing else is left.
QString callsignFileStem(QByteArrayView callsign);

// "PY2XYZ-20261216-143005.quorvex.json": callsignFileStem(), then the local time; "-2", "-3"...
// for a second copy in the same second.
QString backupFileName(QByteArrayView callsign, const QDateTime &when, int attempt = 1);

struct SavedCopy {
    QString path;                       // where it is, when saved
    std::optional<FileProblem> problem; // why not, when not

    bool saved() const { return !problem; }
};

// Writes `document` as a new file in `folder` (made when missing), never over another file, adds
// it to the folder's index with `when` as its time, then prunes as pruneBackupCopies() does at
// `when`.
SavedCopy saveBackupCopy(const QString &folder, QByteArrayView callsign, const QByteArray &document,
                         const QDateTime &when = QDateTime::currentDateTime());

// The same for what a board sent at a read: its settings with the line kept, as a settings file.
SavedCopy saveBackupCopy(const QString &folder, const Settings &board, const QByteArray &receivedLine,
                         const QDateTime &when = QDateTime::currentDateTime());

// The same for a board whose line does not decode: the line alone (lineDocumentToJson), which
// both front ends give back byte for byte. Named by the line's first 10 columns, trimmed, when
// they are ASCII letters, digits and "-" only; "tracker" otherwise.
SavedCopy saveBackupCopy(const QString &folder, const QByteArray &receivedLine,
                         const QDateTime &when = QDateTime::currentDateTime());

// Deletes the oldest of the copies this program made in `folder` that were kept more than
// `keptDays` before `now`, until the copies take no more than `folderBytes`: a younger copy, or
// one a report names (keepCopiesNamedBy()), is never deleted, however many there are. A copy the user renamed or moved
// away is no longer one of them. The folder's index of them is checked before anything goes: only a name of the shape
// backupFileName() gives, of a regular file in the folder itself (not a link, a FIFO or a folder), is ever removed; an
// index that is no regular file (a link, a FIFO) is neither read nor written through, but replaced by a new one, and
// the copies it listed are then kept for good.
void pruneBackupCopies(const QString &folder, const QDateTime &now = QDateTime::currentDateTime(),
                       int keptDays = kCopiesKeptDays, qint64 folderBytes = kCopiesFolderBytes);

// A workshop's report that names copies in `folder` (its copy column): none of them is ever
// deleted while the report is there. False when the folder's list of reports cannot be written
// (the copies it names may then go once they are old and the folder is full).
bool keepCopiesNamedBy(const QString &folder, const QString &reportPath);

// ---- the copies as a list ------------------------------------------------------------------------

// What a list shows at most: the newest this many copies.
inline constexpr int kCopiesListed = 1000;
// The names of copies a list looks at in a folder at most (a folder of a million names costs no
// more memory than this many).
inline constexpr std::size_t kCopyNamesLooked = 200000;

struct KeptCopy {
    QString path;        // the folder's path and the copy's name
    QDateTime time;      // when it was kept, as a local time: the index's, or the one its name gives
    QByteArray callsign; // its settings' callsign; for the line alone, the line's columns 1-10, trimmed
    bool lineAlone = false; // it holds a board's line that does not decode, and no settings
};

struct KeptCopies {
    std::vector<KeptCopy> copies; // newest first
    int folderError = 0;          // the system's error number when the folder cannot be listed
                                  // (ENOENT: no copy was ever kept)
    bool more = false;            // more names of copies than were looked at: only the newest are
};

// Every copy in `folder`, the latest made first, the program's own and any other file of that
// name's shape: a copy the index no longer lists is still one to go back to. The program's own
// come in the index's order, the order they were made in, whatever the clock or the time zone
// did meanwhile; the others by the time in their names (then the "-2", "-3" of a second copy in
// the same second), each before the first of the program's that was kept before it. A name of another shape (not ASCII,
// too long, an impossible date), anything but a regular file in the folder itself (a link is never followed, a FIFO
// never waited for), a file larger than a settings file may be, or one a restore would refuse to read (not JSON, a key
// twice, not of the format) is left out, and takes no copy's place: the newest `limit` copies are listed, however many
// such files are newer.
KeptCopies listBackupCopies(const QString &folder, int limit = kCopiesListed);

} // namespace quorvex
