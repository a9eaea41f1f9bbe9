// quorvex-cli: the tracker's settings from the command line. QtCore and Qt SerialPort only.

#include "cli.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvex-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));

    // Portuguese when the locale's language is; English, the source texts, otherwise.
    QTranslator translator;
    if (translator.load(QLocale::system(), QStringLiteral("quorvex-cli"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);

    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return cli::Cli::run(arguments);
}
