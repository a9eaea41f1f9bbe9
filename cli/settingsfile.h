#pragma once

// A settings file as every command takes it: read and checked as restore reads it, what it
// sends a board (the rule of every settings file, sending.h), and the network's advice on it.

#include "sending.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

struct SettingsFile {
    QByteArray path;
    std::optional<quorvex::Settings> settings; // nothing: the file holds the board's line alone
    QByteArray receivedLine;                   // empty when the file keeps none
};

// The file, or the command ends with restore's message (status 2). A position written by hand
// becomes the board's decimal text.
SettingsFile readSettingsFile(const QByteArray &path);

// What the file sends a board, or the command ends saying why not (status 2); `toTheBoard` adds
// that nothing was sent.
quorvex::Outgoing outgoingOfFile(const SettingsFile &file, bool toTheBoard);

// The settings a file gives a board: its own, or those its kept line decodes to.
std::optional<quorvex::Settings> settingsOfFile(const SettingsFile &file);

// The network's advice on settings about to be sent, a line each, after `where` and a colon when
// it is given (a table's row); never a reason not to send them.
QStringList adviceLines(const quorvex::Settings &settings, const QString &where = {});
// The same on standard error, each as "Advice: ...".
void sayAdvice(const std::optional<quorvex::Settings> &settings);

} // namespace cli
