// quorvex-cli as the tests run it: the same program on the same library, with the board's
// timings shortened and the ports listed from a folder. The shipped program reads neither.
//
//   QUORVEX_TEST_INTERVALS="reply=MS,pulse=MS,piece=MS"
//   QUORVEX_TEST_PORTS_DIR=DIR   entries (links to devices) stand for the plugged-in ports; a
//                                link whose device is gone is a port unplugged
//   QUORVEX_TEST_SYSTEM_ROOT=DIR the sys/, proc/ and dev/ that ports --why reads
//   QUORVEX_TEST_DENIED=A,B      device paths (under that root) the user may not read and write;
//                                the tests run as root, who may use every one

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
    setup.systemRoot = qEnvironmentVariable("QUORVEX_TEST_SYSTEM_ROOT");
    if (qEnvironmentVariableIsSet("QUORVEX_TEST_DENIED")) {
        const QStringList denied = qEnvironmentVariable("QUORVEX_TEST_DENIED").split(u',', Qt::SkipEmptyParts);
        const QString root = setup.systemRoot;
        setup.mayUse = [denied, root](const QString &node) { return !denied.contains(node.mid(root.size())); };
    }
    return cli::runMain(argc, argv, setup);
}
