#pragma once

// quorvex-cli's command line: the options of every command, each allowed only where its command
// takes it, and the FIELD=VALUE arguments of write, checked before anything is read or sent.

#include "fields.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace cli {

struct Options {
    QString port;
    bool json = false;
    bool line = false;
    bool dryRun = false;
    bool noVerify = false;
    bool each = false;
    bool force = false;
    bool withoutRead = false;
    bool noBackup = false;
    bool why = false;
    bool overwriteDone = false; // restore --each --table: write a board holding a done row's callsign
    QByteArray copy; // restore --copy: a copy's number, or a path
    QByteArray table;  // restore --each --table FILE
    QByteArray report; // restore --each --report FILE
    QByteArrayList rest;
};

// The arguments after the command's name; an option not in `allowed` ends the command (status 1).
Options parseOptions(const QByteArrayList &args, const QStringList &allowed);

// FIELD=VALUE arguments, checked before anything is read or sent. A latitude or longitude may be
// written as people write positions (position.h); what is kept is the board's decimal text.
std::vector<std::pair<quorvex::Field, QByteArray>> parseAssignments(const QByteArrayList &args);

} // namespace cli
