// quorvex-cli as the tests run it: the same program on the same library, with the board's
// timings shortened and the ports listed from a folder. The shipped program reads neither.
//
//   QUORVEX_TEST_INTERVALS="reply=MS,pulse=MS,piece=MS"
//   QUORVEX_TEST_PORTS_DIR=DIR   entries (links to devices) stand for the plugged-in ports; a
//                                link whose device is gone is a port unplugged

#include "cli.h"

#include <QDir>
#include <QFileInfo>

int main(int argc, char **argv)
{
    cli::Setup setup;
    for (const QByteArray &item : qgetenv("QUORVEX_TEST_INTERVALS").split(',')) {
        const qsizetype eq = item.indexOf('=');
        bool ok = false;
        const int ms = eq < 0 ? -1 : item.mid(eq + 1).trimmed().toInt(&ok);
        if (!ok || ms < 0)
            continue;
        const QByteArray name = item.left(eq).trimmed();
        if (name == "reply")
            setup.read.replyInterval = std::chrono::milliseconds(ms);
        else if (name == "pulse")
            setup.read.pulseLength = std::chrono::milliseconds(ms);
        else if (name == "piece")
            setup.write.pieceInterval = std::chrono::milliseconds(ms);
    }
    if (qEnvironmentVariableIsSet("QUORVEX_TEST_PORTS_DIR")) {
        const QString dir = qEnvironmentVariable("QUORVEX_TEST_PORTS_DIR");
        setup.listPorts = [dir] {
            QStringList ports;
            const QDir folder(dir);
            for (const QFileInfo &entry :
                 folder.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
                if (entry.exists())
                    ports.append(entry.absoluteFilePath());
            return ports;
        };
    }
    return cli::runMain(argc, argv, setup);
}
