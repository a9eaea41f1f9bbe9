#pragma once

// Ctrl+C, SIGTERM and SIGHUP while a command talks to boards. A signal handler may do almost
// nothing, so it sets a flag and writes a byte to a socket pair that a QSocketNotifier watches
// (on Windows a console control handler posts to the event loop): the loop wakes on the signal
// itself, never on a timer that looks at a flag.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace cli {

// While one lives, Ctrl+C and SIGTERM are caught instead of ending the program: the first sets
// interruptRequested() and wakes the event loop, a second one ends the program at once. With
// Hangup::Caught, SIGHUP (the terminal closed) is caught too and sets hangupRequested(), however
// often it comes; otherwise it ends the program as it always does. One lives at a time.
class InterruptScope
{
public:
    enum class Hangup { Default, Caught };
    explicit InterruptScope(Hangup hangup = Hangup::Default);
    ~InterruptScope();
    InterruptScope(const InterruptScope &) = delete;
    InterruptScope &operator=(const InterruptScope &) = delete;

    // Called from the event loop after each signal caught (not from the handler).
    void setListener(std::function<void()> listener);

    // Tells the listener of the scope that lives now; the Windows handler posts it to the loop.
    static void notify();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

bool interruptRequested();
bool hangupRequested();

// Runs the event loop until done() or an interrupt, asleep until an event comes (a port's bytes,
// a timer, a signal); false on an interrupt.
bool runUntil(const std::function<bool()> &done);
// False when interrupted before the time was over.
bool pause(std::chrono::milliseconds length);

} // namespace cli
