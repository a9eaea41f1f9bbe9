// Write pacing: runs the real read and write cycle (3000 ms reply tick, 2500 ms write ticks)
// against the board simulator and prints when each piece reached the board, relative to the
// write click and to its nominal time 2500 * k ms, plus the time from the read click to the
// accepted line. Usage: bench_writepacing [runs, default 5]

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "settingsfiles.h"
#include "boardsim.h"
#include "serialport.h"
#include "startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double worst(const std::vector<double> &v)
{
    double w = 0;
    for (double x : v)
        w = std::abs(x) > std::abs(w) ? x : w;
    return w;
}

// Closes each message box as soon as it shows, so that the write's end is not held up.
void answerMessageBoxes()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    startup::preparePlatform();
    QApplication app(argc, argv);
    startup::initialise();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    answerMessageBoxes();

    std::vector<std::vector<double>> lateness(quorvex::kWritePieces);
    std::vector<double> readTimes;
    for (int run = 0; run < runs; ++run) {
        BoardSimulator board;
        if (!board.start())
            return 1;
        quorvex::SerialPort serial;
        TForm1 form1(&serial);
        TForm2 form2;
        TForm3 form3;
        QTemporaryDir copies; // the copy each write keeps, not in the home folder
        form1.files->backupFolder = copies.path();
        bool ended = false;
        form1.requestTermination = [&] { ended = true; };
        serial.setPortLister([&] { return QStringList{board.devicePath()}; });

        const qint64 readClick = monotonicMs();
        form1.btCarregarConf->click();
        if (!QTest::qWaitFor([&] { return form1.Button2->isEnabled(); }, 20000))
            return 2;
        readTimes.push_back(double(monotonicMs() - readClick));
        const qsizetype readBytes = ReadAttempts;
        board.waitForReceived(readBytes);

        const qint64 writeClick = monotonicMs();
        form1.Button2->click();
        if (!QTest::qWaitFor([&] { return ended; }, 30000))
            return 3;
        board.waitForReceived(readBytes + 146);

        const qint64 origin = board.clockOriginMs();
        qsizetype seen = 0;
        int piece = 0;
        for (const auto &[at, bytes] : board.receivedChunks()) {
            seen += bytes.size();
            if (seen <= readBytes || piece >= quorvex::kWritePieces)
                continue;
            const qint64 arrival = origin + at - writeClick;
            lateness[piece].push_back(double(arrival - qint64{2500} * (piece + 1)));
            ++piece;
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
    }

    std::printf("Write pacing over %d runs (ms; lateness = arrival after the click - 2500 * k)\n", runs);
    std::printf("| piece | bytes | nominal | median lateness | worst lateness |\n|---|---|---|---|---|\n");
    const int sizes[] = {12, 33, 32, 31, 34, 4};
    for (int k = 0; k < quorvex::kWritePieces; ++k)
        std::printf("| %d | %d | %d | %+.0f | %+.0f |\n", k + 1, sizes[k], 2500 * (k + 1), median(lateness[k]),
                    worst(lateness[k]));
    std::printf("\nRead click to accepted line: median %.0f ms, worst %.0f ms (nominal 3000 + the 100 ms pulse)\n",
                median(readTimes), *std::max_element(readTimes.begin(), readTimes.end()));
    return 0;
}
