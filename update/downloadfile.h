#pragma once

#include "fileerror.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvex {

// GETs url. For a final status from 100 to 299 the whole body, byte for byte, replaces
// fileName (created or truncated) and the result is true; any other status, or a transfer
// abandoned at one of its limits (see TransferLimits), leaves the file alone and gives
// false. Throws FileError when the file cannot be created or written.
bool DownloadFile(const QByteArray &url, const QString &fileName);

// The same download into a fresh private file of our own in the temporary folder (owner
// may read and write, nobody else), written and read back through the descriptor it was
// created with. Its name is removed as soon as the system allows (at once on POSIX
// systems; on Windows the file goes when it is closed), so a name swapped meanwhile
// redirects nothing and a killed program leaves nothing behind. Nothing in the working
// directory is involved, so a user's own file there is never overwritten or deleted.
// nullopt when DownloadFile would give false. Throws FileError when the private file
// cannot be created, written or read.
std::optional<QByteArray> downloadToPrivateFile(const QByteArray &url);

} // namespace quorvex
