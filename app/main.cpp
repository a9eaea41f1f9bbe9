#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    startup::preparePlatform();
    QApplication app(argc, argv);
    startup::initialise();

    TForm1 form1; // the first window created is the main window
    TForm2 form2;
    TForm3 form3;
    form1.show();
    startup::openFileArgument(form1, QCoreApplication::arguments());
    return QApplication::exec();
}
