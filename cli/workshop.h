#pragma once

// restore --each: a club's workshop with a table of boards and a report, or plain, one board after
// the other with the template. Both are one plan (plan.h): every board plugged in after the start
// gets a job (boardjob.h) and the next row not done. A workshop serves every board at once, on its
// own port; a board whose read shows it holds a row done already (in this run, or verified in the
// report) is left alone, never given another row. Each board that ends leaves a row in the report,
// written and flushed to the disk before anything else happens; the report is locked for the run,
// and a workshop started again with the same table and report skips the rows whose callsign and
// SSID it holds as done, wherever they are in the table. SIGHUP finishes the boards being served,
// then ends.

#include "cli.h"

#include <QByteArray>

namespace cli {

struct WorkshopRequest {
    QByteArray templatePath; // the settings file the rows are put over
    QByteArray tablePath;    // empty: every board gets the template as it is
    QByteArray reportPath;   // empty: no report
    bool verify = true;
    bool keepCopy = true;
    // A board holding the callsign and SSID of a row done, with other settings, is written too.
    bool overwriteDone = false;
    // Plain restore --each: one board at a time, no table and no report.
    bool oneAtATime = false;
};

// Runs until Ctrl+C, or until every row of the table is done. Returns the exit status: 0 when
// every board served was verified, SomeBoardsFailed when one failed, Interrupted when Ctrl+C
// stopped a board being served (a workshop; plain restore --each counts it as failed), BadInput
// when the report could not be written (the boards being served were finished first).
int runWorkshop(const WorkshopRequest &request, const Setup &setup);

} // namespace cli
