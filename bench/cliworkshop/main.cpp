// Times a workshop: `quorvex-cli restore --each club.json --table boards.csv --report report.csv`
// with N simulated boards plugged in at the same moment, at the board's real timings (a read as
// soon as the board has sent its line, six pieces 2.5 s apart, one more interval, the verify's
// read). The clock runs from the plugging in to the program's end, which comes by itself once
// every row is done; the peak memory is the program's VmHWM, read from /proc while it runs.
// Boards served side by side should take about the time of one, each piece 2500 ms after the
// one before (the gaps between the starts of each board's pieces, from the simulators' logs).
//
//   bench_cliworkshop [N...]      (default 1 4 8; the first is the yardstick of the ratios)

#include "boardsim.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char *const kTemplate = R"({
  "format": "quorvex-settings",
  "version": 1,
  "settings": {
    "callsign": "PY2XYZ", "ssid": 9, "comment": "Clube", "power": 3, "direction": 1, "gain": 5,
    "height": 2, "table": "\\", "symbol": ">", "path": 1, "smartBeacon": false, "interval": 120,
    "fixedPosition": true, "latitude": "-22.9", "longitude": "-43.2", "preamble": 600,
    "telemetry": false, "digipeater": false
  }
}
)";

long peakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct Figures {
    double seconds = 0;
    long peakKiB = 0;
    int verified = 0;
    int status = -1;
    long long minGapMs = 0; // between the starts of one board's pieces, over every board
    long long maxGapMs = 0;
    int gaps = 0;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Figures runWorkshop(int boards)
{
    Figures figures;
    QTemporaryDir dir;
    QDir ports(dir.filePath(QStringLiteral("ports")));
    ports.mkpath(QStringLiteral("."));
    const QString file = dir.filePath(QStringLiteral("club.json"));
    const QString table = dir.filePath(QStringLiteral("boards.csv"));
    const QString report = dir.filePath(QStringLiteral("report.csv"));
    QByteArray rows = "callsign,ssid,comment\n";
    for (int i = 1; i <= boards; ++i)
        rows += "PY2B" + QByteArray(2, char('A' + i - 1)) + ',' + QByteArray::number(i) + ",Board " + QByteArray::number(i) + '\n';
    if (!writeFile(file, kTemplate) || !writeFile(table, rows))
        return figures;

    std::vector<std::unique_ptr<BoardSimulator>> simulators;
    for (int i = 0; i < boards; ++i) {
        simulators.push_back(std::make_unique<BoardSimulator>());
        if (!simulators.back()->start())
            return figures;
    }

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")); // English: C speaks Portuguese
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QUORVEX_TEST_PORTS_DIR"), ports.path());
    env.remove(QStringLiteral("QUORVEX_TEST_INTERVALS"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QUORVEX_CLI), {QStringLiteral("restore"), QStringLiteral("--each"), file,
                                            QStringLiteral("--table"), table, QStringLiteral("--report"), report});
    if (!cli.waitForStarted())
        return figures;
    QByteArray err;
    QElapsedTimer limit;
    limit.start();
    while (!err.contains("Waiting for trackers") && limit.elapsed() < 10000) {
        cli.waitForReadyRead(50);
        err += cli.readAllStandardError();
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < boards; ++i)
        QFile::link(simulators[std::size_t(i)]->devicePath(), ports.filePath(QStringLiteral("ttyUSB%1").arg(i)));
    while (cli.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
        figures.peakKiB = std::max(figures.peakKiB, peakKiB(cli.processId()));
        cli.waitForFinished(100);
    }
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    if (cli.state() != QProcess::NotRunning) {
        cli.kill();
        cli.waitForFinished();
    }
    figures.status = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    QFile reportIn(report);
    if (reportIn.open(QIODevice::ReadOnly))
        figures.verified = int(reportIn.readAll().count(",verified,"));
    // Each board's pieces, from its simulator's log: a piece starts with the first chunk that is
    // not the read's "Z" after a quiet half second; the gaps between the starts are the pacing.
    for (const auto &simulator : simulators) {
        qint64 last = -1000000;
        qint64 previousStart = -1;
        for (const auto &[ms, bytes] : simulator->receivedChunks()) {
            if (bytes.count('Z') == bytes.size())
                continue;
            if (ms - last > 500) {
                if (previousStart >= 0) {
                    const long long gap = ms - previousStart;
                    figures.minGapMs = figures.gaps == 0 ? gap : std::min(figures.minGapMs, gap);
                    figures.maxGapMs = figures.gaps == 0 ? gap : std::max(figures.maxGapMs, gap);
                    ++figures.gaps;
                }
                previousStart = ms;
            }
            last = ms;
        }
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::max(1, atoi(argv[i])));
    if (counts.empty())
        counts = {1, 4, 8};
    double one = 0;
    bool good = true;
    for (int boards : counts) {
        const Figures figures = runWorkshop(boards);
        if (one == 0)
            one = figures.seconds;
        const double ratio = figures.seconds / one;
        std::printf("%d board(s) at once: %d verified, %.2f s from plugging in to the end (%.3fx the first), "
                    "peak memory %.1f MiB, status %d; pieces %lld to %lld ms apart (%d gaps)\n",
                    boards, figures.verified, figures.seconds, ratio, double(figures.peakKiB) / 1024.0, figures.status,
                    figures.minGapMs, figures.maxGapMs, figures.gaps);
        std::fflush(stdout);
        if (figures.status != 0 || figures.verified != boards)
            good = false;
    }
    return good ? 0 : 1;
}
