// Runs the configuration tool's windows with the board simulator as the only serial port.
// Every argument goes to the simulator, e.g.  quorvex-config-sim --mode noise --log /tmp/board.log
// The simulator's pseudo-terminal is not a serial port the system lists, so the port list is
// pointed at it here; nothing else differs from the installed program.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "serialport.h"
#include "startup.h"

#include <QApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char **argv)
{
    startup::preparePlatform();
    QApplication app(argc, argv);
    startup::initialise();

    QProcess board;
    board.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    board.start(QStringLiteral(QUORVEX_BOARDSIM), QApplication::arguments().mid(1));
    if (!board.waitForStarted() || !board.waitForReadyRead(5000)) {
        std::fprintf(stderr, "o simulador da placa não arrancou (%s)\n", QUORVEX_BOARDSIM);
        return 1;
    }
    const QString port = QString::fromLocal8Bit(board.readLine().trimmed());
    std::fprintf(stderr, "simulador da placa em %s\n", qPrintable(port));

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    form1.LazSerial1->setPortLister([port] { return QStringList{port}; });
    form1.show();
    const int result = QApplication::exec();
    board.closeWriteChannel();
    board.waitForFinished(2000);
    return result;
}
