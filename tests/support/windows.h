#pragma once

// The program's three windows, created together as the program creates them, for tests that
// drive them.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "settingsfiles.h"
#include "serialport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// The windows on a port of the given kind: the pseudo-terminal's SerialPort, or a FakePort that the
// test answers in its own process.
template <typename Port>
struct WindowsOn {
    QTemporaryDir copies; // the copies every write keeps, never in the home folder
    Port port;            // the main window's, as the program hands it its own
    TForm1 form1{&port};
    TForm2 form2;
    TForm3 form3;

    WindowsOn() { form1.files->backupFolder = copies.path(); }
};

// The windows as the read and write tests drive them: both timers shortened, so that a whole
// read or write takes a second or two, the main window shown, and the program's end only
// noted in `terminated`, so that the test goes on.
inline constexpr int kReplyMs = 200;
inline constexpr int kWriteMs = 150;

template <typename Port>
struct DrivenWindowsOn : WindowsOn<Port> {
    bool terminated = false;

    DrivenWindowsOn()
    {
        this->form1.Timer1->setInterval(kReplyMs);
        this->form1.Timer2->setInterval(kWriteMs);
        this->form1.requestTermination = [this] { terminated = true; };
        this->form1.show();
    }
};

using Windows = WindowsOn<quorvex::SerialPort>;

struct DrivenWindows : DrivenWindowsOn<quorvex::SerialPort> {
    // The ports the system lists from now on.
    void pointAt(const QStringList &ports)
    {
        port.setPortLister([ports] { return ports; });
    }
};
