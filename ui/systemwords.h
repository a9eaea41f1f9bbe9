#pragma once

// The window speaks Portuguese only, but some of what it shows comes in other words: the reasons
// the system gives for a failed file operation ("No space left on device"), which link/ puts
// into its messages as the C library or Qt words them, and the copies folder's own messages,
// which are the command line's English. These are the window's words for them.

#include <QString>

namespace systemwords {

// The Portuguese for a system error number (errno), in lower case to follow a colon; empty for
// a number not known here.
QString errorText(int error);

// `message` with every system error reason it ends a clause with ("...: Permission denied",
// whether worded by the C library in the current locale, by its English or by Qt) and every
// English message of the copies folder put into Portuguese. Anything else is left as it is, the
// file names in it included.
QString inPortuguese(const QString &message);

} // namespace systemwords
