#include "startup.h"

#include "Unit1.h"
#include "numberformat.h"
#include "toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

namespace startup {

void preparePlatform()
{
    // Windows keep the pixel sizes they were laid out with, whatever the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    // Wayland lets no client place its windows; XWayland does, so prefer it when it is there,
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void initialise()
{
    quorvex::setProcessNumberFormat(quorvex::numberFormatFromLocale(QLocale::system()));
    QApplication::setApplicationName(toolkit::applicationTitle());
    // An empty display name keeps Qt from appending the application name to every window title.
    QApplication::setApplicationDisplayName(QString());
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/window/%1.png").arg(side), QSize(side, side));
    QApplication::setWindowIcon(icon);
    // Lets Wayland and the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvex.Config"));
    toolkit::settleDefaultFont();
}

void openFileArgument(TForm1 &form, const QStringList &arguments)
{
    // The first argument is the program; a launcher passes one file after it.
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(1);
    QTimer::singleShot(0, &form, [&form, path] { toolkit::guarded([&] { form.openSettingsFile(path); }); });
}

} // namespace startup
