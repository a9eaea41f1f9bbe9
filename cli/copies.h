#pragma once

// quorvex-cli copies: the copies kept before every write (link/backupcopies.h), newest first,
// numbered from 1 as restore --copy N and diff copy:N take them.

#include "cli.h"

#include <QByteArray>
#include <QByteArrayView>

namespace cli {

int commandCopies(bool json, const QByteArrayList &arguments, const Setup &setup);

// Digits only: a copy's number rather than a path (restore --copy takes either).
bool isCopyNumber(QByteArrayView text);

// The path of the copy `number` names (1: the newest, as `copies` shows them), said on standard
// error with its time and callsign; the command ends (status 2) when there is no such copy (0
// included).
QByteArray keptCopyPath(const Setup &setup, const QByteArray &number);

} // namespace cli
