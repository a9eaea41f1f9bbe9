#pragma once

#include "fileerror.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvex {

// GETs url. For a final status from 100 to 299 the whole body, byte for byte, replaces
// fileName (created or truncated) and the result is true; any other status leaves the
// file alone and gives false. Throws FileError when the file cannot be created or written.
bool DownloadFile(const QByteArray &url, const QString &fileName);

// DownloadFile into a fresh private file of our own in the temporary folder (owner may
// read and write, nobody else), read back and removed at once. Nothing in the working
// directory is involved, so a user's own file there is never overwritten or deleted.
// nullopt when DownloadFile gave false. Throws FileError when the private file cannot be
// created, written or read.
std::optional<QByteArray> downloadToPrivateFile(const QByteArray &url);

} // namespace quorvex
