#pragma once

// What cli.cpp lends the commands kept in files of their own (diff.cpp, copies.cpp): its output,
// its way of ending a command, its reading of settings files and of the board. Each is the one
// cli.cpp's own commands use, so that every command says the same things the same way.

#include "cli.h"

#include "fields.h"

#include "readsession.h"
#include "serialport.h"
#include "verify.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace cli::support {

// A message on standard error.
void say(const QString &text);
// Data on standard output; a write that fails ends the command (status 2).
void out(const QByteArray &bytes);
// Says `message` and ends the command with `status`.
[[noreturn]] void fail(int status, const QString &message);

// A text for a message: quoted when UTF-8 with no control byte, "hex:..." when not.
QString shownText(const QByteArray &bytes);
// The labels of a list field's entries ("4 W", "WIDE2-1"); empty for other fields.
const QStringList &listLabels(quorvex::Field field);

// A settings file as `restore` reads it, or the command ends with restore's message (status 2).
struct SettingsFile {
    std::optional<quorvex::Settings> settings; // nothing: the file holds a board's line alone
    QByteArray receivedLine;                   // empty when the file keeps none
};
SettingsFile readSettingsFile(const QByteArray &path);

// The network's advice on settings about to be sent, a line each, after `where` and a colon when
// it is given (a table's row); never a reason not to send them.
QStringList adviceLines(const quorvex::Settings &settings, const QString &where = {});

// The board's line as `read --line` takes it (the read's messages, Ctrl+C, the port closed after),
// whether it decodes or not; a read that fails ends the command with read's status and message.
QByteArray readBoardLine(const Setup &setup, const QString &port);

// Where the copies kept before every write are.
QString copiesFolder(const Setup &setup);

// The ports plugged in, as the setup lists them.
QStringList listPorts(const Setup &setup);

// Why a write whose six pieces all went out could not be verified, as restore says it.
QString verifyImpossibleText(quorvex::ReadFault fault, const std::optional<quorvex::SerialError> &openFailure,
                             const QString &device);

// A verify's differences, a line for each run of columns, as restore says them.
QStringList differenceLines(const std::vector<quorvex::ColumnDifference> &differences);

// While one lives, Ctrl+C and SIGTERM are caught instead of ending the program: the first sets
// interruptRequested(), a second one ends the program at once. SIGHUP (the terminal closed) is
// caught too and sets hangupRequested(), however often it comes.
class InterruptScope
{
public:
    InterruptScope();
    ~InterruptScope();
    InterruptScope(const InterruptScope &) = delete;
    InterruptScope &operator=(const InterruptScope &) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
    void (*previousHangup_)(int) = nullptr;
};
bool interruptRequested();
bool hangupRequested();

} // namespace cli::support
