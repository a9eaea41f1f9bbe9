/*
 * Turns a request into one Plan and returns the status of its run. The template is read first,
 * because the plain plan and the table's rows both build on it. A report, if asked for, then
 * supplies the rows already done.
 */
#include "workshop.h"

#include "backupcopies.h"
#include "boardjob.h"
#include "output.h"
#include "plan.h"
#include "report.h"
#include "rowplans.h"
#include "settingsfile.h"

#include <memory>

namespace cli {

int runWorkshop(const WorkshopRequest &request, const Setup &setup)
{
    const SettingsFile file = readSettingsFile(request.templatePath);
    const RowPlan plain = templatePlan(file);
    if (request.oneAtATime)
        sayAdvice(settingsOfFile(file));
    // Stays empty without a table, so the plan then has only the template's own row plan.
    std::vector<RowPlan> rows;
    if (!request.tablePath.isEmpty())
        rows = tablePlans(file, request.tablePath);
    std::unique_ptr<Report> report;
    std::set<QByteArray> done;
    if (!request.reportPath.isEmpty()) {
        report = std::make_unique<Report>();
        report->open(request.reportPath);
        // Checked before the report's rows are read; an empty table path is skipped, as there is
        // no such input to compare.
        for (const QByteArray &other : {request.tablePath, request.templatePath})
            if (!other.isEmpty() && report->isFile(other))
                fail(BadInput, Cli::tr("%1 is the report and an input too: the report goes to a file of its own.")
                                   .arg(quorvex::shownPath(request.reportPath))
                                   + u'\n' + Cli::tr("Nothing was sent to any tracker."));
        done = report->rowsDone();
        // The copies the report names stay as long as it is there, however old.
        if (request.keepCopy)
            quorvex::keepCopiesNamedBy(copiesFolder(setup), quorvex::shownPath(request.reportPath));
    }
    PlanOptions options;
    options.oneAtATime = request.oneAtATime;
    options.verify = request.verify;
    options.keepCopy = request.keepCopy;
    options.overwriteDone = request.overwriteDone;
    options.tablePath = request.tablePath;
    options.reportPath = request.reportPath;
    // The plan borrows the report, null when no path was given; declared after it, the plan is
    // destroyed first.
    Plan plan(setup, options, plain, std::move(rows), done, report.get());
    return plan.run();
}

} // namespace cli
