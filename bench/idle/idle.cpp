// What the program costs while it sits with the port open after a read, before a write: the
// user is editing the settings and the board is quiet. Runs the real windows against the board
// simulator, reads the board the way a click on the read button does, waits until the write
// button is enabled (the read is done), then measures for a while (default 30 s):
//   - context switches of the whole process (every thread), from /proc/self/task/*/status,
//   - CPU time (getrusage),
//   - the Qt timer and socket-notifier events delivered in the GUI thread, per receiver.
// A control phase follows with a 100 ms timer of the bench's own, the way a polling serial
// watcher would tick, to show what such a wake-up looks like in the same figures.
//
//   quorvex-bench-idle [--seconds 30] [--control-seconds 10]
// Runs with any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "boardsim.h"
#include "serialport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Sample {
    long long voluntary = 0;
    long long involuntary = 0;
    double cpuSeconds = 0;
    qint64 elapsedMs = 0;
};

long long statusField(const QByteArray &status, const QByteArray &name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toLongLong();
    }
    return 0;
}

Sample sample(const QElapsedTimer &clock)
{
    Sample s;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/status")));
        if (!file.open(QIODevice::ReadOnly))
            continue; // the thread ended meanwhile
        const QByteArray status = file.readAll();
        s.voluntary += statusField(status, "voluntary_ctxt_switches");
        s.involuntary += statusField(status, "nonvoluntary_ctxt_switches");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    s.cpuSeconds =
        usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    s.elapsedMs = clock.elapsed();
    return s;
}

struct Counts {
    QMap<QString, long long> timers;
    QMap<QString, long long> sockets;
};

// Counts timer and socket-notifier events per receiver while `counting` is on.
class EventCounter : public QObject
{
public:
    bool counting = false;
    QObject *ignored = nullptr; // the bench's own end-of-phase timer
    QMap<QString, long long> timers;
    QMap<QString, long long> sockets;

    void reset()
    {
        timers.clear();
        sockets.clear();
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!counting || receiver == ignored)
            return false;
        if (event->type() == QEvent::Timer)
            ++timers[describe(receiver)];
        else if (event->type() == QEvent::SockAct)
            ++sockets[describe(receiver)];
        return false;
    }

private:
    static QString describe(const QObject *o)
    {
        QString text = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty())
            text += QLatin1Char(' ') + o->objectName();
        if (const QObject *p = o->parent())
            text += QStringLiteral(" (in ") + QString::fromLatin1(p->metaObject()->className())
                    + (p->objectName().isEmpty() ? QString() : QLatin1Char(' ') + p->objectName()) + QLatin1Char(')');
        return text;
    }
};

void runFor(int seconds, EventCounter &counter)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    counter.ignored = &end;
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(seconds * 1000);
    counter.counting = true;
    loop.exec();
    counter.counting = false;
    counter.ignored = nullptr; // `end` dies here
}

long long total(const QMap<QString, long long> &counts)
{
    long long sum = 0;
    for (long long n : counts)
        sum += n;
    return sum;
}

void printPhase(const char *name, const Sample &a, const Sample &b, const Counts &counter)
{
    const double seconds = (b.elapsedMs - a.elapsedMs) / 1000.0;
    const long long voluntary = b.voluntary - a.voluntary;
    const long long involuntary = b.involuntary - a.involuntary;
    std::printf("| %s | %.1f | %.2f | %.2f | %.3f | %.2f | %.2f |\n", name, seconds, voluntary / seconds,
                involuntary / seconds, (b.cpuSeconds - a.cpuSeconds) * 1000.0 / seconds,
                total(counter.timers) / seconds, total(counter.sockets) / seconds);
}

void printReceivers(const char *name, const Counts &counter)
{
    for (auto it = counter.timers.cbegin(); it != counter.timers.cend(); ++it)
        std::printf("| %s | timer | %s | %lld |\n", name, qPrintable(it.key()), it.value());
    for (auto it = counter.sockets.cbegin(); it != counter.sockets.cend(); ++it)
        std::printf("| %s | socket notifier | %s | %lld |\n", name, qPrintable(it.key()), it.value());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int seconds = 30;
    int controlSeconds = 10;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--control-seconds"))
            controlSeconds = args[i + 1].toInt();
    }

    quorvex::SerialPort serial;
    TForm1 form1(&serial);
    TForm2 form2;
    TForm3 form3;
    form1.show();

    BoardSimulator board;
    if (!board.start()) {
        std::fprintf(stderr, "idle: the board simulator did not start\n");
        return 1;
    }
    const QString device = board.devicePath();
    serial.setPortLister([device] { return QStringList{device}; });

    // A message box would wait for a click forever; the read has this long to finish.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        std::fprintf(stderr, "idle: the read did not finish within 30 s\n");
        std::exit(1);
    });
    watchdog.start(30000);
    form1.btCarregarConfClick();
    while (!form1.Button2->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    watchdog.stop();
    if (!form1.LazSerial1->isActive()) {
        std::fprintf(stderr, "idle: the port closed after the read\n");
        return 1;
    }
    // Let whatever the read's end set in motion (repaints, the simulator's last log lines) pass.
    EventCounter counter;
    app.installEventFilter(&counter);
    runFor(1, counter);
    counter.reset();

    QElapsedTimer clock;
    clock.start();
    const Sample idleStart = sample(clock);
    runFor(seconds, counter);
    const Sample idleEnd = sample(clock);
    const Counts idle{counter.timers, counter.sockets};
    const bool stillOpen = form1.LazSerial1->isActive();

    counter.reset();
    QTimer poller;
    poller.setObjectName(QStringLiteral("control poller"));
    poller.start(100);
    const Sample controlStart = sample(clock);
    runFor(controlSeconds, counter);
    const Sample controlEnd = sample(clock);
    poller.stop();
    const Counts control{counter.timers, counter.sockets};

    std::printf("port %s, %s after the read; platform %s\n\n", qPrintable(device), stillOpen ? "open" : "CLOSED",
                qPrintable(QGuiApplication::platformName()));
    std::printf(
        "| phase | seconds | voluntary switches/s | involuntary/s | CPU ms/s | timer events/s | socket events/s |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    printPhase("idle, port open", idleStart, idleEnd, idle);
    printPhase("control: + a 100 ms timer", controlStart, controlEnd, control);
    std::printf("\n| phase | event | receiver | count |\n|---|---|---|---:|\n");
    printReceivers("idle", idle);
    if (idle.timers.isEmpty() && idle.sockets.isEmpty())
        std::printf("| idle | - | (none) | 0 |\n");
    printReceivers("control", control);

    form1.LazSerial1->close();
    return stillOpen ? 0 : 1;
}
