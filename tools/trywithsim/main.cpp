// Runs the configuration tool's windows with the board simulator as the only serial port.
// Every argument goes to the simulator, e.g.  quorvex-config-sim --mode noise --log /tmp/board.log
// The simulator's pseudo-terminal is not a serial port the system lists, so the port list is
// pointed at it here; nothing else differs from the installed program.
//
// Lines typed on standard input go to the simulator as its commands ("vanish" unplugs the board,
// "mode silent" makes it stop answering...). A board that vanished is plugged in again two
// seconds later, as a new board that answers normally, on a new pseudo-terminal; with --log FILE
// each new board logs to FILE.2, FILE.3 and so on.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "serialport.h"
#include "startup.h"

#include <QApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kReplugMs = 2000;

// The arguments of a board plugged in again: the same line and log, but a normal board. Every
// option of the simulator takes a value.
QStringList replugArguments(const QStringList &first, int boardNumber)
{
    QStringList args;
    for (qsizetype i = 0; i + 1 < first.size(); i += 2) {
        const QString &name = first[i];
        if (name == QLatin1String("--mode") || name == QLatin1String("--vanish-after"))
            continue;
        args << name << (name == QLatin1String("--log") ? first[i + 1] + u'.' + QString::number(boardNumber)
                                                         : first[i + 1]);
    }
    return args;
}

} // namespace

int main(int argc, char **argv)
{
    startup::preparePlatform();
    QApplication app(argc, argv);
    startup::initialise();

    const QStringList firstArgs = QApplication::arguments().mid(1);
    std::unique_ptr<QProcess> board;
    int boardNumber = 0;
    QString port;
    bool quitting = false;

    quorvex::SerialPort serial;
    TForm1 form1(&serial);
    TForm2 form2;
    TForm3 form3;
    serial.setPortLister([&port] { return QStringList{port}; });

    std::function<bool()> plugIn = [&]() -> bool {
        ++boardNumber;
        auto next = std::make_unique<QProcess>();
        next->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next->start(QStringLiteral(QUORVEX_BOARDSIM),
                    boardNumber == 1 ? firstArgs : replugArguments(firstArgs, boardNumber));
        if (!next->waitForStarted() || !next->waitForReadyRead(5000)) {
            std::fprintf(stderr, "o simulador da placa não arrancou (%s)\n", QUORVEX_BOARDSIM);
            return false;
        }
        port = QString::fromLocal8Bit(next->readLine().trimmed());
        std::fprintf(stderr, "simulador da placa em %s\n", qPrintable(port));
        QObject::connect(next.get(), &QProcess::finished, &app, [&] {
            if (quitting)
                return;
            std::fprintf(stderr, "placa desligada; religada em %d s\n", kReplugMs / 1000);
            QTimer::singleShot(kReplugMs, &app, [&] { plugIn(); });
        });
        // The old process object may be the sender of the signal that led here.
        if (board)
            board.release()->deleteLater();
        board = std::move(next);
        return true;
    };
    if (!plugIn())
        return 1;

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false); // no more input; the simulator goes on
            return;
        }
        if (board && board->state() == QProcess::Running)
            board->write(buffer, n);
    });

    form1.show();
    const int result = QApplication::exec();
    quitting = true;
    if (board) {
        board->closeWriteChannel();
        board->waitForFinished(2000);
    }
    return result;
}
