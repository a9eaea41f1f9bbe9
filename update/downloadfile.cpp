#include "downloadfile.h"

#include "httpclient.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace quorvex {

namespace {

constexpr int firstSavedStatus = 100;
constexpr int lastSavedStatus = 299;

bool isSavedStatus(int status)
{
    return status >= firstSavedStatus && status <= lastSavedStatus;
}

void writeWholeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError::cannotWrite(fileName);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw FileError::cannotWrite(fileName);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannotWrite(fileName);
}

QByteArray readWholeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotRead(fileName);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannotRead(fileName);
    return bytes;
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// QDir::tempPath() is empty when the configured temporary folder does not exist; a
// relative template would then quietly put our file into the working directory.
QString privateFileTemplate()
{
    const QString name = QStringLiteral("quorvex-XXXXXX.txt");
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        throw FileError::cannotWrite(QDir(qEnvironmentVariable("TMPDIR")).filePath(name));
    return QDir(folder).filePath(name);
}

} // namespace

bool DownloadFile(const QByteArray &url, const QString &fileName)
{
    const HttpReply reply = httpGet(url);
    if (!isSavedStatus(reply.status))
        return false;
    writeWholeFile(fileName, reply.body);
    return true;
}

std::optional<QByteArray> downloadToPrivateFile(const QByteArray &url)
{
    // QTemporaryFile creates the file new (O_EXCL) with a random name, so nobody can
    // have placed it there for us to follow; the permissions are set again to be sure.
    QTemporaryFile file(privateFileTemplate());
    if (!file.open() || !file.setPermissions(ownerOnly))
        throw FileError::cannotWrite(file.fileTemplate());
    const QString fileName = file.fileName();
    file.close();

    if (!DownloadFile(url, fileName))
        return std::nullopt;
    const QByteArray text = readWholeFile(fileName);
    file.remove();
    return text;
}

} // namespace quorvex
