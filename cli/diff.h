#pragma once

// quorvex-cli diff, and the difference a dry run shows: what differs between two sets of the
// board's settings (link/settingsdiff.h), worded for the command line.

#include "cli.h"

#include "settingsdiff.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace cli {

// diff A B: each side a settings file, copy:N (a kept copy as `copies` numbers them) or board.
// Returns Success (the same) or Differ; anything else ends the command with its status.
int commandDiff(const QByteArrayList &sides, const QString &port, bool json, const Setup &setup);

// What a write --dry-run or restore --dry-run shows: the difference between what the board sent
// at the read and the line a write would leave on it, a line per difference on standard output,
// and on standard error that nothing was written.
void printDryRun(const quorvex::SettingsSide &board, const QByteArray &lineAfterTheWrite);

} // namespace cli
