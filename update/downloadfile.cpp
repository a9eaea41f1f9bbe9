#include "downloadfile.h"

#include "httpclient.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_WIN)
#include <QRandomGenerator>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

constexpr int firstSavedStatus = 100;
constexpr int lastSavedStatus = 299;

bool isSavedStatus(int status)
{
    return status >= firstSavedStatus && status <= lastSavedStatus;
}

// The body of a reply that is to be kept; nothing for a refused status or an abandoned transfer.
std::optional<QByteArray> savedBody(const QByteArray &url)
{
    HttpReply reply = httpGet(url);
    if (reply.abandoned || !isSavedStatus(reply.status))
        return std::nullopt;
    return std::move(reply.body);
}

void writeAll(QFile &file, const QByteArray &bytes, const QString &fileName)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw FileError::cannotWrite(fileName);
}

void writeWholeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError::cannotWrite(fileName);
    writeAll(file, bytes, fileName);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannotWrite(fileName);
}

// QDir::tempPath() is empty when the configured temporary folder does not exist; a
// relative name would then quietly put our file into the working directory.
QString temporaryFolder(const QString &name)
{
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        throw FileError::cannotWrite(QDir(qEnvironmentVariable("TMPDIR")).filePath(name));
    return folder;
}

// A file of our own in the temporary folder that nobody else can reach: created new, so no
// file or link placed there beforehand is ever followed, readable and writable by the owner
// only, and without a name for nearly all of its life. Everything goes through the descriptor
// opened at creation, never through the name, so a name swapped meanwhile redirects nothing;
// closing the descriptor, or the end of the process however it comes, frees the file.
class PrivateFile
{
public:
    PrivateFile() { create(); }

    void write(const QByteArray &bytes) { writeAll(m_file, bytes, m_name); }

    QByteArray readBack()
    {
        if (!m_file.seek(0))
            throw FileError::cannotRead(m_name);
        QByteArray bytes = m_file.readAll();
        if (m_file.error() != QFileDevice::NoError)
            throw FileError::cannotRead(m_name);
        return bytes;
    }

private:
    void openDescriptor(int descriptor)
    {
        if (!m_file.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
#if defined(Q_OS_WIN)
            ::_close(descriptor);
#else
            ::close(descriptor);
#endif
            throw FileError::cannotWrite(m_name);
        }
    }

#if defined(Q_OS_WIN)
    // Windows keeps the name of an open file; the file is opened for us alone (no sharing, so
    // nobody can open, rename or delete it meanwhile) and the system deletes it when the
    // handle is closed, also when the process is killed.
    void create()
    {
        const QString folder = temporaryFolder(QStringLiteral("quorvex-XXXXXX.tmp"));
        constexpr int attempts = 100;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const quint32 random = QRandomGenerator::system()->generate();
            m_name = QDir(folder).filePath(QStringLiteral("quorvex-%1.tmp").arg(random, 8, 16, QChar(u'0')));
            const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(m_name).utf16()),
                                              GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
            if (handle == INVALID_HANDLE_VALUE) {
                if (GetLastError() == ERROR_FILE_EXISTS)
                    continue;
                throw FileError::cannotWrite(m_name);
            }
            const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
            if (descriptor < 0) {
                CloseHandle(handle);
                throw FileError::cannotWrite(m_name);
            }
            openDescriptor(descriptor);
            return;
        }
        throw FileError::cannotWrite(m_name);
    }
#else
    // mkstemp creates the file new (O_EXCL) with a random name and mode 0600; the name is
    // removed at once, before any byte of the reply exists.
    void create()
    {
        const QString name = QStringLiteral("quorvex-XXXXXX");
        QByteArray path = QFile::encodeName(QDir(temporaryFolder(name)).filePath(name));
        const int descriptor = ::mkstemp(path.data());
        m_name = QFile::decodeName(path);
        if (descriptor < 0)
            throw FileError::cannotWrite(m_name);
        ::unlink(path.constData()); // should it fail, the descriptor is still all we use
        // Not handed to the browser or any other program the process starts.
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        if (::fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) {
            ::close(descriptor);
            throw FileError::cannotWrite(m_name);
        }
        openDescriptor(descriptor);
    }
#endif

    QString m_name; // for messages only; never opened again
    QFile m_file;
};

} // namespace

bool DownloadFile(const QByteArray &url, const QString &fileName)
{
    const std::optional<QByteArray> body = savedBody(url);
    if (!body)
        return false;
    writeWholeFile(fileName, *body);
    return true;
}

std::optional<QByteArray> downloadToPrivateFile(const QByteArray &url)
{
    // Created before the transfer, so that nothing is fetched that could not be kept.
    PrivateFile file;
    const std::optional<QByteArray> body = savedBody(url);
    if (!body)
        return std::nullopt;
    file.write(*body);
    return file.readBack();
}

} // namespace quorvex
