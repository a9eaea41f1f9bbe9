#pragma once

// What each board of a workshop gets: the template as it is, or a row of the table put over it.
// Every row is checked as any settings file is before the first board is taken; all that is
// wrong is said at once, and nothing starts.

#include "sending.h"
#include "settingsfile.h"

#include <QByteArray>

#include <vector>

namespace cli {

struct RowPlan {
    int row = 0;         // the table's row; 0 without a table
    QByteArray callsign; // as the report and the messages show it: "PY2ABC-9"
    quorvex::Outgoing outgoing;
};

// A callsign and SSID as rows are matched by: the letters in capitals.
QByteArray addressKey(const QByteArray &callsign);
// "PY2ABC-9"
QByteArray callsignShown(const quorvex::Settings &settings);

// The template as a board gets it when no row changes it: the rule of every settings file.
RowPlan templatePlan(const SettingsFile &file);
// Every row of the table at `tablePath` over the template, or the command ends naming every
// problem (status 2).
std::vector<RowPlan> tablePlans(const SettingsFile &file, const QByteArray &tablePath);

} // namespace cli
