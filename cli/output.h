#pragma once

// Where quorvex-cli's words and data go: messages to standard error, data (tables, JSON, lines,
// pieces) to standard output, and the way a command ends with its status.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace cli {

// Ends the command: the message has been said, the status is the process's.
struct Exit {
    int status;
};

// Writes UTF-8 `bytes` to `stream`: as they are to a file or a pipe; to a Windows console as
// UTF-16, which it shows whatever its code page. False when not all was written.
bool writeUtf8(std::FILE *stream, const QByteArray &bytes);

// A message on standard error.
void say(const QString &text);
// Says `message` and ends the command with `status`.
[[noreturn]] void fail(int status, const QString &message);
// Data on standard output; a write that fails ends the command (status 2).
void out(const QByteArray &bytes);

} // namespace cli
