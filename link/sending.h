#pragma once

// What a write sends, decided once for both front ends: the six pieces of settings or of a line
// a board sent, what a settings file gives a board (the rule of every settings file), and the
// copy of the board's settings kept before the first piece goes out.

#include "backupcopies.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "writesession.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

namespace quorvex {

// The pieces a write sends and the source the write session takes them from. The verify compares
// what comes back with the pieces actually sent; `expected` is the line a board that took these
// pieces sends back.
struct Outgoing {
    QByteArrayList pieces;
    WriteSource source;
    QByteArray expected;
};

Outgoing outgoingOfSettings(const Settings &settings);
// A line the board sent (its first 146 bytes), given back byte for byte.
Outgoing outgoingOfReceivedLine(const QByteArray &line);

// What a settings file gives a board. An unedited backup, or a file holding the board's line
// alone, gives the board its own first 146 bytes again, values outside the window's ranges
// included; anything else is what its settings encode to, once they pass every check. Exactly
// one of `outgoing` and the two problems is set.
struct FileSending {
    std::optional<Outgoing> outgoing;
    // Set when what goes is the kept line, byte for byte: its first 146 bytes.
    QByteArray boardLine;
    std::optional<DocumentProblem> lineProblem;     // the kept line cannot be given back
    std::optional<SettingsProblem> settingsProblem; // the file's settings fail a check
};
FileSending sendingOfFile(const SettingsDocument &file);

// The copy kept before every write of what a board sent at its read: its settings with the line
// when the line decodes, else the line alone (which both front ends give back byte for byte).
SavedCopy saveCopyBeforeWrite(const QString &folder, const QByteArray &boardLine);

} // namespace quorvex
