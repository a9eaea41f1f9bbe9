/*
 * Runs the simulator as a child process and gives a test three channels to it: commands go in on
 * stdin, events come back on stderr, and the bytes it received are read from a log file in the
 * object's temporary directory. start() must succeed before devicePath() means anything, since the
 * path is the first line on stdout. Event queries work on lines gathered from stderr, while byte
 * and time queries reopen the log on each call, so they still work after stop(). The waiting
 * methods poll these same queries while the event loop runs.
 */
#include "boardsim.h"

#include "exampleline.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#ifndef QUORVEX_BOARDSIM
#error "QUORVEX_BOARDSIM must name the quorvex-boardsim executable"
#endif

using namespace std::chrono_literals;

BoardSimulator::BoardSimulator(QStringList args)
    : args_(std::move(args))
{
}

BoardSimulator::~BoardSimulator()
{
    stop();
}

QString BoardSimulator::programPath()
{
    return QStringLiteral(QUORVEX_BOARDSIM);
}

QByteArray BoardSimulator::exampleReceivedLine()
{
    return fixtures::exampleReceivedLine();
}

QStringList &BoardSimulator::defaultArguments()
{
    // One list for the whole test program, so a change reaches only simulators started afterwards.
    static QStringList arguments;
    return arguments;
}

void BoardSimulator::setDefaultArguments(QStringList args)
{
    defaultArguments() = std::move(args);
}

bool BoardSimulator::start()
{
    // Order matters: the object's own options come after the shared ones so that they override
    // them.
    QStringList arguments = defaultArguments() + args_;
    arguments << QStringLiteral("--log") << dir_.filePath(QStringLiteral("received.log"));
    process_.setProgram(programPath());
    process_.setArguments(arguments);
    process_.start();
    if (!process_.waitForStarted(5000)) {
        QWARN(qPrintable(QStringLiteral("cannot start %1: %2").arg(programPath(), process_.errorString())));
        return false;
    }
    // This limit is separate from the one for starting the process, so a failing start() can block
    // for about 10 s.
    const QDeadlineTimer deadline(5s);
    // A wake-up may bring only part of a line, so the loop goes on until a newline is in, each
    // round waiting only for the time left.
    while (!process_.canReadLine() && !deadline.hasExpired())
        process_.waitForReadyRead(int(deadline.remainingTime()));
    if (!process_.canReadLine()) {
        QWARN(qPrintable(QStringLiteral("the simulator printed no device path: %1")
                             .arg(QString::fromLocal8Bit(process_.readAllStandardError()))));
        return false;
    }
    devicePath_ = QString::fromLocal8Bit(process_.readLine().trimmed());
    return true;
}

QString BoardSimulator::devicePath() const
{
    return devicePath_;
}

void BoardSimulator::command(const QByteArray &line)
{
    process_.write(line + '\n');
    // Returns once the bytes are handed over, not once the simulator has acted on them; wait for
    // an event to know that.
    process_.waitForBytesWritten(5000);
}

QList<QPair<qint64, QByteArray>> BoardSimulator::receivedChunks() const
{
    QList<QPair<qint64, QByteArray>> chunks;
    QFile log(dir_.filePath(QStringLiteral("received.log")));
    if (!log.open(QIODevice::ReadOnly))
        return chunks;
    QByteArrayList lines = log.readAll().split('\n');
    // The last piece is the line still being written, if any.
    lines.removeLast();
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArrayList fields = line.split(' ');
        // The middle field is not used: "12 x 5a0d" would give time 12 and the two bytes 5a 0d.
        if (fields.size() == 3)
            chunks.append({fields[0].toLongLong(), QByteArray::fromHex(fields[2])});
    }
    return chunks;
}

QList<qint64> BoardSimulator::eventTimes(const QByteArray &event) const
{
    QList<qint64> times;
    QFile log(dir_.filePath(QStringLiteral("received.log")));
    if (!log.open(QIODevice::ReadOnly))
        return times;
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QByteArrayList fields = line.split(' ');
        // "# 40 open" yields 40 for "open". An event containing a space makes more than three
        // fields and is never found here.
        if (fields.size() == 3 && fields[0] == "#" && fields[2] == event)
            times.append(fields[1].toLongLong());
    }
    return times;
}

qint64 BoardSimulator::clockOriginMs() const
{
    QFile log(dir_.filePath(QStringLiteral("received.log")));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray first = log.readLine();
    // The prefix is 10 characters long, so "# 0 clock 5123" gives 5123; an empty log gives -1.
    return first.startsWith("# 0 clock ") ? first.mid(10).trimmed().toLongLong() : -1;
}

QByteArray BoardSimulator::received() const
{
    QByteArray bytes;
    for (const auto &chunk : receivedChunks())
        bytes += chunk.second;
    return bytes;
}

void BoardSimulator::collectEvents() const
{
    stderrText_ += process_.readAllStandardError();
    qsizetype end;
    // Only whole lines become events: "open\nrecei" adds "open" and keeps "recei" until its rest
    // arrives.
    while ((end = stderrText_.indexOf('\n')) >= 0) {
        events_.append(stderrText_.left(end));
        stderrText_.remove(0, end + 1);
    }
}

int BoardSimulator::eventCount(const QByteArray &event) const
{
    collectEvents();
    return int(events_.count(event));
}

bool BoardSimulator::waitForEvent(const QByteArray &event, int occurrence, std::chrono::milliseconds limit)
{
    // Counts are totals that are never reset, so an event already reported satisfies the wait at
    // once; to await a second "open", pass 2.
    return QTest::qWaitFor([&] { return eventCount(event) >= occurrence; }, int(limit.count()));
}

QByteArray BoardSimulator::waitForEventWithPrefix(const QByteArray &prefix, std::chrono::milliseconds limit)
{
    QByteArray found;
    const bool came = QTest::qWaitFor(
        [&] {
            collectEvents();
            // No early exit, so the last match in the list wins.
            for (const QByteArray &event : std::as_const(events_))
                if (event.startsWith(prefix))
                    found = event;
            return !found.isEmpty();
        },
        int(limit.count()));
    return came ? found : QByteArray();
}

bool BoardSimulator::waitForReceived(qsizetype count, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor([&] { return received().size() >= count; }, int(limit.count()));
}

bool BoardSimulator::isRunning() const
{
    return process_.state() != QProcess::NotRunning;
}

void BoardSimulator::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
        // The second wait lets the killed process end before the members, its log directory among
        // them, are destroyed.
        process_.kill();
        process_.waitForFinished(5000);
    }
}
