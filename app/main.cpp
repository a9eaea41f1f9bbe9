#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "toolkit.h"
#include "numberformat.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <cstdlib>

namespace {

// Windows stand at fixed places with plain pixel sizes: no scaling for the screen's density, and
// on Wayland the X11 platform where XWayland is there, since Wayland lets no client place windows.
void preparePlatform()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char **argv)
{
    preparePlatform();
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication app(argc, argv);
    quorvex::setProcessNumberFormat(quorvex::numberFormatFromLocale(QLocale::system()));
    QApplication::setApplicationName(toolkit::applicationTitle());
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorvex.png")));

    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    form1.show();
    return QApplication::exec();
}
