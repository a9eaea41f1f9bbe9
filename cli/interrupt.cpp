#include "interrupt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t hungUp = 0;

// The scope that lives now: its notifier wakes the loop and calls its listener.
InterruptScope *current = nullptr;

#ifndef Q_OS_WIN
// The handler's end of the socket pair; -1 when no scope lives.
volatile int wakeFd = -1;

void wake()
{
    const int fd = wakeFd;
    if (fd < 0)
        return;
    const int saved = errno;
    const char byte = 1;
    // A full pair already holds a wake-up: nothing is lost when this one does not fit.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    errno = saved;
}

extern "C" void onInterrupt(int signal)
{
    // A second one is not asked twice: whatever the program was waiting for, it ends now.
    if (interrupted) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    interrupted = 1;
    wake();
}

extern "C" void onHangup(int)
{
    hungUp = 1;
    wake();
}
#endif

} // namespace

struct InterruptScope::Private {
    std::function<void()> listener;
#ifdef Q_OS_WIN
    static BOOL WINAPI onConsoleEvent(DWORD event)
    {
        if (event == CTRL_CLOSE_EVENT) {
            if (!current || !current->d->catchesHangup)
                return FALSE;
            hungUp = 1;
        } else if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
            if (interrupted)
                return FALSE; // the second one: the system's own handler ends the program
            interrupted = 1;
        } else {
            return FALSE;
        }
        // This runs on a thread of the system's: the loop is told by an event posted to it.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { InterruptScope::notify(); }, Qt::QueuedConnection);
        return TRUE;
    }
#else
    int pair[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    void (*previousInt)(int) = SIG_DFL;
    void (*previousTerm)(int) = SIG_DFL;
    void (*previousHangup)(int) = SIG_DFL;
#endif
    bool catchesHangup = false;
};

void InterruptScope::notify()
{
    if (current && current->d->listener)
        current->d->listener();
}

InterruptScope::InterruptScope(Hangup hangup)
    : d(std::make_unique<Private>())
{
    interrupted = 0;
    hungUp = 0;
    current = this;
    d->catchesHangup = hangup == Hangup::Caught;
#ifdef Q_OS_WIN
    ::SetConsoleCtrlHandler(&Private::onConsoleEvent, TRUE);
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, d->pair) == 0) {
        d->notifier = std::make_unique<QSocketNotifier>(d->pair[0], QSocketNotifier::Read);
        QObject::connect(d->notifier.get(), &QSocketNotifier::activated, d->notifier.get(), [this] {
            char bytes[64];
            while (::read(d->pair[0], bytes, sizeof bytes) > 0) {
            }
            notify();
        });
        wakeFd = d->pair[1];
    }
    d->previousInt = std::signal(SIGINT, onInterrupt);
    d->previousTerm = std::signal(SIGTERM, onInterrupt);
    if (d->catchesHangup)
        d->previousHangup = std::signal(SIGHUP, onHangup);
#endif
}

InterruptScope::~InterruptScope()
{
#ifdef Q_OS_WIN
    ::SetConsoleCtrlHandler(&Private::onConsoleEvent, FALSE);
#else
    std::signal(SIGINT, d->previousInt);
    std::signal(SIGTERM, d->previousTerm);
    if (d->catchesHangup)
        std::signal(SIGHUP, d->previousHangup);
    wakeFd = -1;
    d->notifier.reset();
    for (const int fd : d->pair)
        if (fd >= 0)
            ::close(fd);
#endif
    if (current == this)
        current = nullptr;
}

void InterruptScope::setListener(std::function<void()> listener)
{
    d->listener = std::move(listener);
}

bool interruptRequested()
{
    return interrupted != 0;
}

bool hangupRequested()
{
    return hungUp != 0;
}

bool runUntil(const std::function<bool()> &done)
{
    // Every batch of events is followed by a look at done(), just before the dispatcher sleeps
    // until a descriptor, a timer, a posted event or the signals' socket wakes it. (A loop of
    // processEvents(WaitForMoreEvents) would do the same on Linux, but on Windows it leaves the
    // serial reader's posted events and the timers waiting.)
    if (done())
        return true;
    QEventLoop loop;
    const auto look = [&] {
        if (done() || interruptRequested())
            loop.quit();
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, look);
    while (!done() && !interruptRequested())
        loop.exec();
    return done();
}

bool pause(std::chrono::milliseconds length)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(length);
    return runUntil([&] { return !timer.isActive(); });
}

} // namespace cli
