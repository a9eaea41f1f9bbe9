#include "output.h"

#include "cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace cli {

bool writeUtf8(std::FILE *stream, const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Written as bytes, a console of code page 850 shows "jÃ¡" for "já".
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

void fail(int status, const QString &message)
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

} // namespace cli
