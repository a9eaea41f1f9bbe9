#pragma once

#include "numberformat.h"

#include <QByteArray>
#include <QString>

namespace quorvex {

enum class UpdateVerdict {
    NoDownload,  // the update file could not be fetched: the check ends without a word
    NewVersion,  // the published number is greater than our own
    UpToDate,    // equal or smaller
};

// The comparison half of the check. Every '.' of scratchText becomes ',' and the result
// stays in scratchText (the window keeps it in its receive buffer); ownVersion gets the
// same replacement. Both are converted under format, the published text first, and
// compared as numbers, so 1.10 is 1.1 and older than 1.4. A text that does not convert
// throws ConversionError; scratchText has been replaced by then.
UpdateVerdict compareVersions(QByteArray &scratchText, QByteArray ownVersion,
                              const NumberFormat &format);

// The whole check short of the messages: fetch the update file at url into a private
// temporary file, put its text into scratchText, write ownVersion with ',' for '.' and
// compare. NoDownload leaves both as they were. FileError and ConversionError pass
// through, with both texts already rewritten.
UpdateVerdict checkForUpdate(QByteArray &scratchText, QByteArray &ownVersion,
                             const QByteArray &url, const NumberFormat &format);

} // namespace quorvex
