// A child process for the error report's endings, which end the process itself.
// Usage: errorreportchild ok|abort|twice|esc|close — prints what it got to, exits 0 if it went on.

#include "messagebox.h"
#include "messageboxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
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

    // The report dismissed without a button: Esc on the keyboard, or the window's close button.
    QTimer dismiss;
    if (mode == "esc" || mode == "close") {
        boxes.heldOpenMs = 60000;
        QObject::connect(&dismiss, &QTimer::timeout, [&mode] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (mode == "esc") {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
            } else {
                box->close();
            }
        });
        dismiss.start(20);
    }

    QTimer::singleShot(0, [] {
        toolkit::guarded([] { throw std::runtime_error("primeiro"); });
        std::printf("went on\n");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
