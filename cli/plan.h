#pragma once

// The workshop's scheduling, for every restore --each: the ports are watched from the start to
// the end, each port that appears is a board, and each board gets a job (boardjob.h) with the
// next row not done. A workshop serves every board at once, beside the others, with a row of its
// table and a line in its report; plain restore --each is the same plan with one board at a time,
// the template for every board and no report, saying what it always said. Ctrl+C sends no new
// piece and takes no new board; SIGHUP finishes the boards being served, then ends.

#include "boardjob.h"
#include "boardsteps.h"
#include "cli.h"
#include "console.h"
#include "report.h"
#include "rowplans.h"

#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace cli {

// How often the port list is taken while boards are awaited.
inline constexpr std::chrono::milliseconds kPortLook{250};
// Between the bells of a board that failed (three) or of several boards ending together.
inline constexpr std::chrono::milliseconds kBellGap{300};

struct PlanOptions {
    // Plain restore --each: one board at a time, in the order they were plugged in.
    bool oneAtATime = false;
    bool verify = true;
    bool keepCopy = true;
    // A board holding the callsign and SSID of a row done, with other settings, is written too.
    bool overwriteDone = false;
    QByteArray tablePath;  // empty: every board gets the template
    QByteArray reportPath; // empty: no report
};

class Plan : public QObject
{
public:
    // `rows`: the table's, empty without one; `done`: the rows an earlier run's report has done.
    Plan(const Setup &setup, PlanOptions options, RowPlan templatePlan, std::vector<RowPlan> rows,
         const std::set<QByteArray> &done, Report *report);
    ~Plan() override;

    // Runs until Ctrl+C, a hang-up with no board left, or every row done; the exit status.
    int run();

private:
    struct Row {
        RowPlan plan;
        bool done;
        bool running;
    };
    struct Served {
        BoardJob *job;
        RowPlan plan;
        int number; // oneAtATime: the board's number since the start
        std::shared_ptr<PieceProgress> progress;
    };

    bool hasTable() const { return !options_.tablePath.isEmpty(); }
    int rowsDone() const;
    void note(const QString &device, const QByteArray &callsign, const QString &text);
    void look();
    void lookOneAtATime(const QStringList &now);
    void startJob(const QString &port, const RowPlan &plan);
    std::optional<QString> reasonToLeaveAlone(int reserved, const BoardRead &read) const;
    Row *rowOf(int number);
    void jobEnded(const QString &port);
    void jobEndedOneAtATime(const QString &port, const Served &served);
    void writeReport(const QString &port, const RowPlan &plan, const BoardJob &job);
    bool stopping() const;
    void signalled();
    void hangUp();
    void interrupt();
    void ring(int times);
    void ringPendingBells();
    QString summaryText() const;
    void updateSummary();

    Setup setup_;
    PlanOptions options_;
    RowPlan template_;
    Report *report_;
    std::vector<Row> rows_;
    std::map<QString, Served> jobs_;
    QStringList leftAlone_;
    QStringList served_;
    // oneAtATime: the ports listed the last time, and those plugged in and not served yet.
    QStringList present_;
    QStringList waiting_;
    QTimer watch_;
    QEventLoop loop_;
    Console console_;
    int boards_ = 0;
    int verified_ = 0;
    int failed_ = 0;
    int interrupted_ = 0;
    int leftAloneBoards_ = 0;
    int goneUnserved_ = 0;
    int pendingBells_ = 0;
    QTimer bells_;
    bool interrupting_ = false;
    bool hangingUp_ = false;
    bool reportBroken_ = false;
    bool waitingSaid_ = false; // oneAtATime: said since the last board
};

} // namespace cli
