// Times `quorvex-cli restore` (read, six pieces 2.5 s apart, restart and read back, compare) at the
// board's real timings against the simulator, and `backup` for the read alone. The pacing bounds
// it: a read takes the line as soon as the board has sent it (its start-up, 0.3 s in the
// simulator), the write takes six intervals (15 s), then one more interval before the verify's
// restart, and the verify is another read.
//
//   bench_clirestore [runs]      (default 1)

#include "boardsim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double runCli(const QStringList &args, int &status)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")); // English: C speaks Portuguese
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(QUORVEX_CLI), args);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("backup.json"));
    for (int run = 1; run <= runs; ++run) {
        BoardSimulator board;
        if (!board.start())
            return 1;
        int status = 0;
        const double backup = runCli({"backup", "--force", "--port", board.devicePath(), file}, status);
        if (status != 0) {
            std::fprintf(stderr, "backup ended with status %d\n", status);
            return 1;
        }
        const double restore = runCli({"restore", "--port", board.devicePath(), file}, status);
        std::printf("run %d: backup (one read) %.2f s, restore with verify %.2f s, status %d\n", run, backup,
                    restore, status);
        if (status != 0)
            return 1;
    }
    return 0;
}
