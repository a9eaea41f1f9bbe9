#include "console.h"

#include "output.h"

#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace cli {

Console::Console()
#ifndef Q_OS_WIN
    : terminal_(::isatty(STDERR_FILENO) == 1)
#endif
{
}

void Console::line(const QString &text)
{
    if (!terminal_) {
        say(text);
        return;
    }
    write("\r\x1b[K" + text.toUtf8() + '\n' + summary_);
}

void Console::setSummary(QString summary)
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

void Console::bell()
{
    write("\a");
}

void Console::finish()
{
    if (terminal_ && !summary_.isEmpty())
        write("\r\x1b[K");
    summary_.clear();
}

int Console::columns() const
{
#ifndef Q_OS_WIN
    winsize size{};
    if (terminal_ && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
        return size.ws_col;
#endif
    return 0;
}

// Standard error is unbuffered: the bytes go to the terminal in one write, with no flush of a
// buffer of the C library's to wait for.
void Console::write(const QByteArray &bytes)
{
    writeUtf8(stderr, bytes);
}

} // namespace cli
