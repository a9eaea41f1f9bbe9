// The yardstick for the start-up and memory figures: the least a Qt Widgets program does to
// show a window of the main window's size. Nothing else: no icon, no settings, no resources.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(756, 665);
    window.show();
    return QApplication::exec();
}
