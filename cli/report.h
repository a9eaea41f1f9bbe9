#pragma once

// The workshop's report: one CSV row per board that ended, appended and on the disk before
// anything else happens, never rewritten; locked for the run, so that two workshops never write
// one report; read at the start for the rows earlier runs left done.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <memory>
#include <set>

namespace cli {

class ReportFile;

class Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Opens or makes the report, or ends the command with why not. Only a regular file is
    // appended to: a link is not written through, and a FIFO or a device is no report.
    void open(const QByteArray &path);
    // The report is the file at `path` (the table or the template given as the report too).
    bool isFile(const QByteArray &path) const;
    // The callsigns and SSIDs (addressKey()) of the table rows earlier runs left on a board.
    std::set<QByteArray> rowsDone() const;
    // One row, on the disk when true. A row the disk took only part of is taken back whole.
    bool append(const QByteArrayList &fields);
    // Why the last append failed.
    const QString &problem() const;

private:
    std::unique_ptr<ReportFile> file_;
};

} // namespace cli
