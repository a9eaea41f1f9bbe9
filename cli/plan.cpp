#include "plan.h"

#include "files.h"
#include "interrupt.h"
#include "output.h"
#include "verify.h"
#include "words.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace cli {

Plan::Plan(const Setup &setup, PlanOptions options, RowPlan templatePlan, std::vector<RowPlan> rows,
           const std::set<QByteArray> &done, Report *report)
    : setup_(setup)
    , options_(std::move(options))
    , template_(std::move(templatePlan))
    , report_(report)
{
    for (RowPlan &plan : rows) {
        const bool wasDone = done.count(addressKey(plan.callsign)) > 0;
        rows_.push_back(Row{std::move(plan), wasDone, false});
    }
    watch_.setInterval(kPortLook);
    connect(&watch_, &QTimer::timeout, this, [this] { look(); });
    bells_.setInterval(kBellGap);
    connect(&bells_, &QTimer::timeout, this, [this] {
        if (pendingBells_ > 0) {
            --pendingBells_;
            console_.bell();
        }
        if (pendingBells_ == 0)
            bells_.stop();
    });
}

Plan::~Plan()
{
    for (auto &[port, served] : jobs_)
        delete served.job;
}

int Plan::run()
{
    if (hasTable()) {
        const int doneBefore = rowsDone();
        if (doneBefore == int(rows_.size())) {
            say(Cli::tr("Every row of %1 is done already (see %2).")
                    .arg(quorvex::shownPath(options_.tablePath), quorvex::shownPath(options_.reportPath)));
            return Success;
        }
        if (doneBefore > 0)
            say(Cli::tr("%1 of %2 rows are done already (see %3); they are skipped.")
                    .arg(doneBefore)
                    .arg(rows_.size())
                    .arg(quorvex::shownPath(options_.reportPath)));
    }
    InterruptScope catcher(InterruptScope::Hangup::Caught);
    catcher.setListener([this] { signalled(); });
    leftAlone_ = listPorts(setup_);
    present_ = leftAlone_;
    if (!leftAlone_.isEmpty())
        say(Cli::tr("Left alone, as they were there before: %1").arg(leftAlone_.join(QStringLiteral(", "))));
    if (!options_.oneAtATime)
        say(Cli::tr("Waiting for trackers to be plugged in, as many at once as there are ports (Ctrl+C ends)..."));
    watch_.start();
    look();
    updateSummary();
    // A signal caught before the loop started is looked at first.
    QTimer::singleShot(0, this, [this] { signalled(); });
    loop_.exec();
    watch_.stop();
    // The last board's bells are rung whole, even when the run ends with it.
    ringPendingBells();
    console_.finish();

    if (options_.oneAtATime) {
        say(Cli::tr("%1 tracker(s) restored, %2 failed.").arg(verified_).arg(failed_));
        if (const int unserved = goneUnserved_ + int(waiting_.size()); unserved > 0)
            say(Cli::tr("%1 tracker(s) plugged in and never served.").arg(unserved));
        return failed_ > 0 ? SomeBoardsFailed : Success;
    }
    say(Cli::tr("%1 tracker(s) restored, %2 failed.").arg(verified_).arg(failed_));
    if (leftAloneBoards_ > 0)
        say(Cli::tr("%1 tracker(s) left alone, as they held a row done or its callsign.").arg(leftAloneBoards_));
    if (hasTable())
        say(Cli::tr("%1 of %2 rows are done.").arg(rowsDone()).arg(rows_.size()));
    if (!options_.reportPath.isEmpty())
        say(Cli::tr("The report is %1.").arg(quorvex::shownPath(options_.reportPath)));
    // Ctrl+C is how a workshop without a table ends: only a board it stopped halfway makes it
    // an interruption.
    if (interrupted_ > 0)
        return Interrupted;
    if (reportBroken_)
        return BadInput;
    return failed_ > 0 ? SomeBoardsFailed : Success;
}

int Plan::rowsDone() const
{
    return int(std::count_if(rows_.begin(), rows_.end(), [](const Row &row) { return row.done; }));
}

// Every line of a board's message names the board.
void Plan::note(const QString &device, const QByteArray &callsign, const QString &text)
{
    const QString head = callsign.isEmpty() ? u'[' + device + QStringLiteral("] ")
                                            : u'[' + device + u' ' + QString::fromUtf8(callsign) + QStringLiteral("] ");
    for (const QString &line : text.split(u'\n'))
        console_.line(head + line);
}

void Plan::look()
{
    const QStringList now = listPorts(setup_);
    if (options_.oneAtATime) {
        lookOneAtATime(now);
        return;
    }
    // A port that went away is free: a board plugged in under its name is a new one.
    leftAlone_.removeIf([&](const QString &port) { return !now.contains(port); });
    served_.removeIf([&](const QString &port) {
        if (now.contains(port))
            return false;
        if (jobs_.count(port) == 0)
            note(port, {}, Cli::tr("Unplugged; the port is free for the next tracker."));
        return true;
    });
    if (stopping())
        return;
    for (const QString &port : now) {
        if (leftAlone_.contains(port) || served_.contains(port) || jobs_.count(port) > 0)
            continue;
        served_.append(port);
        RowPlan plan = template_;
        if (hasTable()) {
            const auto free =
                std::find_if(rows_.begin(), rows_.end(), [](const Row &row) { return !row.done && !row.running; });
            if (free == rows_.end()) {
                note(port, {}, Cli::tr("No row of the table is left for this tracker; it is left alone."));
                continue;
            }
            free->running = true;
            plan = free->plan;
        }
        startJob(port, plan);
    }
    updateSummary();
}

// A name that appears is a board plugged in, and one that goes and comes back is another board,
// even when that happened while another one was being served (the system gives a freed name to
// the next adapter plugged in). The board that has waited longest is served next.
void Plan::lookOneAtATime(const QStringList &now)
{
    goneUnserved_ += int(waiting_.removeIf([&](const QString &port) { return !now.contains(port); }));
    for (const QString &port : now)
        if (!present_.contains(port))
            waiting_.append(port);
    present_ = now;
    if (stopping() || !jobs_.empty())
        return;
    if (waiting_.isEmpty()) {
        if (!waitingSaid_)
            say(Cli::tr("Waiting for a tracker to be plugged in (Ctrl+C ends)..."));
        waitingSaid_ = true;
        return;
    }
    waitingSaid_ = false;
    startJob(waiting_.takeFirst(), template_);
}

void Plan::startJob(const QString &port, const RowPlan &plan)
{
    ++boards_;
    JobOptions options;
    options.verify = options_.verify;
    options.keepCopy = options_.keepCopy;
    options.oneBoard = options_.oneAtATime;
    const int row = plan.row;
    const quorvex::Outgoing outgoing = plan.outgoing;
    auto *job = new BoardJob(makePort(setup_), setup_, port, options, [=, this](const BoardRead *read) {
        if (read) {
            if (const std::optional<QString> why = reasonToLeaveAlone(row, *read))
                return AfterRead::leaveAlone(*why);
            if (!read->settings) {
                const QString text = Cli::tr("The tracker's line cannot be read (%1); the file's settings are written "
                                             "all the same.")
                                         .arg(read->decodeError);
                options_.oneAtATime ? say(text) : note(port, plan.callsign, text);
            }
        }
        return AfterRead::write(outgoing);
    });
    Served served{job, plan, boards_, nullptr};
    if (options_.oneAtATime) {
        served.progress = std::make_shared<PieceProgress>();
        job->onNote = [](const QString &text) { say(text); };
        job->onChanged = [job, progress = served.progress] { progress->update(*job); };
        say(Cli::tr("Tracker %1, on %2:").arg(boards_).arg(port));
    } else {
        const QByteArray callsign = plan.callsign;
        job->onNote = [this, port, callsign](const QString &text) { note(port, callsign, text); };
        job->onChanged = [this] { updateSummary(); };
        if (hasTable())
            note(port, callsign, Cli::tr("Tracker plugged in: row %1 of the table.").arg(plan.row));
        else
            note(port, callsign, Cli::tr("Tracker plugged in."));
    }
    job->onEnded = [this, port] { jobEnded(port); };
    jobs_.emplace(port, std::move(served));
    job->start();
}

// A board that holds a row done (in this run, or verified in the report) is that row's tracker
// plugged in again (a hub that lost power, a board not set apart): it is never given another
// row. One that holds a done row's callsign and SSID with other settings may be that row's
// tracker changed since; it is written only when the user said so (--overwrite-done).
std::optional<QString> Plan::reasonToLeaveAlone(int reserved, const BoardRead &read) const
{
    if (!hasTable())
        return std::nullopt;
    for (const Row &row : rows_)
        if (row.done && quorvex::compareReceivedLines(row.plan.outgoing.expected, read.line).empty())
            return Cli::tr("Already holds row %1 (%2), which is done; unplug it.")
                .arg(row.plan.row)
                .arg(QString::fromUtf8(row.plan.callsign));
    if (!read.settings || options_.overwriteDone)
        return std::nullopt;
    const QByteArray address = addressKey(callsignShown(*read.settings));
    for (const Row &row : rows_)
        if (row.done && row.plan.row != reserved && addressKey(row.plan.callsign) == address)
            return Cli::tr("Holds %1, the callsign and SSID of row %2, which is done, with other settings: it may "
                           "be that row's tracker, and is left alone. Unplug it; to give it the next row all the "
                           "same, start the workshop with --overwrite-done.")
                .arg(QString::fromUtf8(callsignShown(*read.settings)))
                .arg(row.plan.row);
    return std::nullopt;
}

Plan::Row *Plan::rowOf(int number)
{
    for (Row &row : rows_)
        if (row.plan.row == number)
            return &row;
    return nullptr;
}

void Plan::jobEnded(const QString &port)
{
    const auto found = jobs_.find(port);
    if (found == jobs_.end())
        return;
    const Served served = found->second;
    jobs_.erase(found);
    BoardJob *job = served.job;
    job->deleteLater();
    if (options_.oneAtATime) {
        jobEndedOneAtATime(port, served);
        return;
    }
    const RowPlan &plan = served.plan;
    const JobResult result = job->result();
    if (Row *row = rowOf(plan.row)) {
        row->running = false;
        row->done = result == JobResult::Verified || result == JobResult::Sent;
    }
    switch (result) {
    case JobResult::Verified:
    case JobResult::Sent:
        ++verified_;
        note(port, plan.callsign, job->why());
        note(port, plan.callsign, Cli::tr("Done; unplug it."));
        ring(1);
        break;
    case JobResult::Failed:
        ++failed_;
        note(port, plan.callsign, job->why());
        note(port, plan.callsign,
             hasTable() ? Cli::tr("*** FAILED. Set it apart; its row stays to do. ***")
                        : Cli::tr("*** FAILED. Set it apart. ***"));
        ring(3);
        break;
    case JobResult::Interrupted:
        ++interrupted_;
        note(port, plan.callsign, job->why());
        break;
    case JobResult::LeftAlone:
        ++leftAloneBoards_;
        // Said without the row it was to get: that row stays to do.
        note(port, {}, job->why());
        ring(1);
        break;
    }
    if (result != JobResult::LeftAlone) // nothing was done to it: no row of the report
        writeReport(port, plan, *job);
    if (!console_.isTerminal() && !stopping())
        say(summaryText());
    updateSummary();
    if (jobs_.empty()) {
        if (stopping() || (hasTable() && rowsDone() == int(rows_.size())))
            loop_.quit();
        else
            console_.line(Cli::tr("Waiting for trackers to be plugged in, as many at once as there are ports "
                                  "(Ctrl+C ends)..."));
    }
}

// The row is on the disk before anything else happens (the next board's row is given only
// after it): one small append and its flush, done here between two events. A piece of another
// board delayed by a slow disk goes late and never early (writesession.h): the next one is timed
// from it.
void Plan::writeReport(const QString &port, const RowPlan &plan, const BoardJob &job)
{
    if (!report_)
        return;
    const JobResult result = job.result();
    if (reportBroken_) {
        console_.line(Cli::tr("Not in the report: %1 %2 row %3 %4 %5")
                          .arg(port, QString::fromUtf8(plan.callsign))
                          .arg(plan.row)
                          .arg(QLatin1String(resultWord(result)), job.why().section(u'\n', 0, 0)));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    QString detail = result == JobResult::Verified ? QString() : job.why();
    detail.replace(u'\n', QStringLiteral(" / "));
    const QByteArrayList fields{now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toUtf8(),
                                port.toUtf8(),
                                plan.row > 0 ? QByteArray::number(plan.row) : QByteArray(),
                                plan.callsign,
                                resultWord(result),
                                detail.toUtf8(),
                                job.copyPath().toUtf8()};
    if (!report_->append(fields)) {
        reportBroken_ = true;
        console_.line(report_->problem());
        console_.line(Cli::tr("The report cannot be written: no new tracker is taken; those being served are "
                              "finished and said here. Not in the report: %1")
                          .arg(QString::fromUtf8(fields.join(','))));
    }
}

void Plan::jobEndedOneAtATime(const QString &port, const Served &served)
{
    const BoardJob &job = *served.job;
    served.progress->finish(job);
    say(job.why());
    if (job.status() == Success) {
        ++verified_;
        say(Cli::tr("Tracker %1, on %2: done.").arg(served.number).arg(port));
        ring(1);
    } else {
        ++failed_;
        say(Cli::tr("*** Tracker %1, on %2: FAILED (see above). Set it apart. ***").arg(served.number).arg(port));
        ring(3);
    }
    if (!interruptRequested())
        say(Cli::tr("Unplug it; plug in the next one."));
    if (stopping())
        loop_.quit();
    else
        look();
}

// The hang-up is looked at here too, not only when its signal has been seen: a port that
// appears just after it is never taken.
bool Plan::stopping() const
{
    return interrupting_ || reportBroken_ || hangingUp_ || hangupRequested();
}

// Woken by a signal caught (interrupt.h), never by a timer that looks.
void Plan::signalled()
{
    if (interruptRequested() && !interrupting_)
        interrupt();
    else if (hangupRequested() && !hangingUp_)
        hangUp();
}

// The terminal closed (SIGHUP): nobody is there to plug in another tracker or to read what is
// said, but the trackers being served are finished, each whole (its six pieces and its verify)
// and written in the report; then the run ends.
void Plan::hangUp()
{
    hangingUp_ = true;
    if (!options_.oneAtATime)
        console_.line(Cli::tr("The terminal was closed: the trackers being served are finished and verified, each "
                              "written in the report; no new tracker is taken."));
    if (jobs_.empty())
        loop_.quit();
}

void Plan::interrupt()
{
    interrupting_ = true;
    if (!options_.oneAtATime)
        console_.line(Cli::tr("Interrupted: no new piece is sent and no new tracker is taken."));
    std::vector<BoardJob *> running;
    for (const auto &[port, served] : jobs_)
        running.push_back(served.job);
    for (BoardJob *job : running)
        job->interrupt();
    if (jobs_.empty())
        loop_.quit();
}

// A bell for a board done, three for a board failed, kBellGap apart; the others go on meanwhile.
void Plan::ring(int times)
{
    if (pendingBells_ == 0 && !bells_.isActive()) {
        console_.bell();
        --times;
    }
    pendingBells_ += times;
    if (pendingBells_ > 0 && !bells_.isActive())
        bells_.start();
}

void Plan::ringPendingBells()
{
    while (pendingBells_ > 0 && bells_.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QString Plan::summaryText() const
{
    QString text = Cli::tr("Done %1, failed %2, running %3").arg(verified_).arg(failed_).arg(jobs_.size());
    if (leftAloneBoards_ > 0)
        text += Cli::tr(", left alone %1").arg(leftAloneBoards_);
    if (hasTable()) {
        const int waiting =
            int(std::count_if(rows_.begin(), rows_.end(), [](const Row &row) { return !row.done && !row.running; }));
        text += Cli::tr(", rows waiting %1").arg(waiting);
    }
    return text + u'.';
}

void Plan::updateSummary()
{
    if (!console_.isTerminal() || options_.oneAtATime)
        return;
    QString text = summaryText();
    for (const auto &[port, served] : jobs_) {
        QString stage;
        switch (served.job->stage()) {
        case BoardJob::Stage::Reading:
        case BoardJob::Stage::Restarting: stage = Cli::tr("reading"); break;
        case BoardJob::Stage::Writing:
            stage = QStringLiteral("%1/%2").arg(served.job->piecesSent()).arg(quorvex::kWritePieces);
            break;
        case BoardJob::Stage::Settling:
        case BoardJob::Stage::Verifying: stage = Cli::tr("verifying"); break;
        case BoardJob::Stage::Ended: continue;
        }
        text += QStringLiteral("  ") + port.section(u'/', -1) + u' ' + stage;
    }
    console_.setSummary(text);
}

} // namespace cli
