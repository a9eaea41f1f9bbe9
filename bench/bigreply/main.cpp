// What one update check costs when the server answers with a very large body: a captive portal,
// a misconfigured server or a hostile one. Runs the whole check (download into the private file,
// read back, compare) against the scripted HTTP server of the tests on 127.0.0.1, first with an
// ordinary reply ("idle": libcurl loaded, nothing large held), then with the large one, and prints
// the peak resident memory (VmHWM) after each and the time the large check took.
//
//   quorvex-bench-bigreply [--mib 100] [--runs 3]
//
// VmHWM only grows, so the idle figure is taken first; each run is a fresh process when --runs
// is given (the bench starts itself again), so one run's peak does not hide the next one's.

#include "conversionerror.h"
#include "fileerror.h"
#include "numberformat.h"
#include "scriptedhttpserver.h"
#include "updatecheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>

using namespace quorvex;

namespace {

const NumberFormat kCommaDecimal{',', '.'};
constexpr qint64 kBlock = 16 * 1024; // escaped 4 times over on the server's command line

double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

struct Outcome {
    QByteArray what;
    qint64 ms = 0;
};

Outcome check(const ServerScript &script)
{
    ScriptedHttpServer server;
    Outcome outcome;
    if (!server.start(script)) {
        outcome.what = "server did not start";
        return outcome;
    }
    QByteArray scratch;
    QByteArray own = "1.4";
    QElapsedTimer clock;
    clock.start();
    try {
        switch (checkForUpdate(scratch, own, server.url(), kCommaDecimal)) {
        case UpdateVerdict::NoDownload: outcome.what = "no download (ends silently)"; break;
        case UpdateVerdict::NewVersion: outcome.what = "new version"; break;
        case UpdateVerdict::UpToDate: outcome.what = "up to date"; break;
        }
    } catch (const ConversionError &error) {
        outcome.what = "conversion error, message of " + QByteArray::number(error.message().size()) + " bytes";
    } catch (const FileError &error) {
        outcome.what = "file error: " + QByteArray(error.what());
    }
    outcome.ms = clock.elapsed();
    return outcome;
}

int runOnce(qint64 mib)
{
    const Outcome ordinary = check(ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5\r\n"));
    const double idle = peakMiB();

    const qint64 bytes = mib * 1024 * 1024;
    const Outcome large = check(ServerScript()
                                    .send("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(bytes)
                                          + "\r\n\r\n")
                                    .repeat(bytes / kBlock, QByteArray(kBlock, '7')));
    const double peak = peakMiB();

    std::printf("ordinary reply: %s, %lld ms; peak %.1f MiB\n", ordinary.what.constData(),
                static_cast<long long>(ordinary.ms), idle);
    std::printf("%lld MiB reply:  %s, %lld ms; peak %.1f MiB (%+.1f MiB)\n", static_cast<long long>(mib),
                large.what.constData(), static_cast<long long>(large.ms), peak, peak - idle);
    std::printf("RESULT idle_mib=%.1f peak_mib=%.1f large_ms=%lld\n", idle, peak,
                static_cast<long long>(large.ms));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("QUORVEX_SOURCE_DIR"))
        qputenv("QUORVEX_SOURCE_DIR", QUORVEX_SOURCE_DIR);

    qint64 mib = 100;
    int runs = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--mib"))
            mib = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toInt();
    }
    if (runs <= 0)
        return runOnce(mib);

    // Each run in a process of its own; the medians at the end.
    QList<double> idles, peaks, times;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(app.applicationFilePath(), {QStringLiteral("--mib"), QString::number(mib)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed\n", run + 1);
            return 1;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (!line.startsWith("RESULT ")) {
                if (!line.isEmpty())
                    std::printf("run %d: %s\n", run + 1, line.constData());
                continue;
            }
            for (const QByteArray &field : line.mid(7).split(' ')) {
                const QList<QByteArray> pair = field.split('=');
                if (pair[0] == "idle_mib")
                    idles << pair[1].toDouble();
                else if (pair[0] == "peak_mib")
                    peaks << pair[1].toDouble();
                else if (pair[0] == "large_ms")
                    times << pair[1].toDouble();
            }
        }
    }
    const auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? -1.0 : values[values.size() / 2];
    };
    std::printf("median of %d runs: idle %.1f MiB, peak with the %lld MiB reply %.1f MiB, check %.0f ms\n", runs,
                median(idles), static_cast<long long>(mib), median(peaks), median(times));
    return 0;
}
