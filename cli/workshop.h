#pragma once

// restore --each with a table of boards or a report: a club's workshop. Every board plugged in
// after the start is served at once, on its own port, beside the others (its own read, copy, six
// paced pieces and verify, all on the one event loop), and gets the next row of the table not yet
// done over the template. A board whose read shows it holds a row done already (in this run, or
// verified in the report) is left alone, never given another row. Each board that ends leaves a
// row in the report, written and flushed to the disk before anything else happens; the report is
// locked for the run, and a workshop started again with the same table and report skips the rows
// whose callsign and SSID it holds as done, wherever they are in the table. SIGHUP finishes the
// boards being served, then ends.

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
};

// Runs until Ctrl+C, or until every row of the table is done. Returns the exit status: 0 when
// every board served was verified, SomeBoardsFailed when one failed, Interrupted when Ctrl+C
// stopped a board being served, BadInput when the report could not be written (the boards being
// served were finished first).
int runWorkshop(const WorkshopRequest &request, const Setup &setup);

} // namespace cli
