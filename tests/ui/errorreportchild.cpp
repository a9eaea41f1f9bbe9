// A child process for the error report's endings, which end the process itself.
// Usage: errorreportchild ok|abort|twice — prints what it got to, exits 0 if it went on.

#include "messageboxes.h"
#include "toolkit.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "ok";
    MessageBoxes boxes(mode == "abort" ? QMessageBox::Abort : QMessageBox::Ok);
    if (mode == "twice") {
        // A second error raised while the first report is open.
        boxes.heldOpenMs = 60000;
        QTimer::singleShot(300, [] { toolkit::guarded([] { throw std::runtime_error("segundo"); }); });
    }
    QTimer::singleShot(0, [] {
        toolkit::guarded([] { throw std::runtime_error("primeiro"); });
        std::printf("went on\n");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
