#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "serialport.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // --help and --version answer on a terminal without a display.
    if (const std::optional<int> status = startup::answerWithoutWindow(argc, argv))
        return *status;
    startup::preparePlatform();
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style...); what is left is the program's, said
    // in the language they ask for.
    startup::loadTranslations();
    const startup::Arguments arguments = startup::parseArguments(QCoreApplication::arguments());
    if (arguments.action == startup::Arguments::Refused)
        return startup::refuseArguments(arguments);
    startup::initialise();

    quorvex::SerialPort port; // the board's, for the main window's reads and writes
    port.setObjectName(QStringLiteral("LazSerial1"));
    TForm1 form1(&port); // the first window created is the main window
    TForm2 form2;
    TForm3 form3;
    form1.show();
    startup::openFileArgument(form1, QCoreApplication::arguments());
    return QApplication::exec();
}
