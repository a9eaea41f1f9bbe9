#include "backupcopies.h"

#include "files.h"
#include "settingsjson.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace quorvex {

namespace {

// The names of the copies this program made, oldest first, one a line. A name is the program's
// only as long as it is listed here and a file of that name is in the folder.
const QString kIndexName = QStringLiteral(".copies");

QStringList readIndex(const QDir &folder)
{
    QFile index(folder.filePath(kIndexName));
    QStringList names;
    if (!index.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray &line : index.readAll().split('\n'))
        if (!line.isEmpty())
            names << QString::fromUtf8(line);
    return names;
}

bool writeIndex(const QDir &folder, const QStringList &names)
{
    QByteArray text;
    for (const QString &name : names)
        text += name.toUtf8() + '\n';
    // Whole or not at all: an index cut by a full disk would forget which copies are the program's.
    return !cli::writeOutputFile(QFile::encodeName(folder.filePath(kIndexName)), text, cli::Replace::RegularFile);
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

QString backupFileName(QByteArrayView callsign, const QDateTime &when, int attempt)
{
    QString name;
    for (const char c : callsign) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        name += plain ? QChar::fromLatin1(c) : QChar(u'_');
    }
    if (name.isEmpty() || std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'_'; }))
        name = QStringLiteral("tracker");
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
        return {{}, QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folderPath))};
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString path = folder.filePath(backupFileName(callsign, when, attempt));
        QFile file(path);
        // NewOnly: an earlier copy of the same second, or anything the user put there, stays.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return {{}, file.errorString()};
        }
        const bool written = file.write(document) == document.size() && file.flush();
        const QString error = file.errorString();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            QFile::remove(path); // a copy cut short by a full disk is no copy
            return {{}, error};
        }
        QStringList names = readIndex(folder);
        names << QFileInfo(path).fileName();
        writeIndex(folder, names);
        pruneBackupCopies(folderPath);
        return {QDir::toNativeSeparators(path), {}};
    }
    return {{}, QStringLiteral("too many copies in the same second")};
}

SavedCopy saveBackupCopy(const QString &folder, const Settings &board, const QByteArray &receivedLine,
                         const QDateTime &when)
{
    const QByteArray document =
        QJsonDocument(cli::documentToJson(board, receivedLine)).toJson(QJsonDocument::Indented);
    return saveBackupCopy(folder, board.callsign, document, when);
}

SavedCopy saveBackupCopy(const QString &folder, const QByteArray &receivedLine, const QDateTime &when)
{
    const QByteArrayView first = trimmed(columns(receivedLine, 1, kCallsignWidth));
    const bool usable = !first.isEmpty() && std::all_of(first.begin(), first.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
    });
    const QByteArray document = QJsonDocument(cli::lineDocumentToJson(receivedLine)).toJson(QJsonDocument::Indented);
    return saveBackupCopy(folder, usable ? first : QByteArrayView("tracker"), document, when);
}

void pruneBackupCopies(const QString &folderPath, int keep)
{
    const QDir folder(folderPath);
    QStringList names = readIndex(folder);
    // Renamed or moved away: no longer ours to delete, and no longer counted.
    names.removeIf([&](const QString &name) { return !QFileInfo::exists(folder.filePath(name)); });
    while (names.size() > keep) {
        QFile::remove(folder.filePath(names.takeFirst()));
    }
    writeIndex(folder, names);
}

} // namespace quorvex
