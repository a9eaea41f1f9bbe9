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

struct Windows {
    QTemporaryDir copies; // the copies every write keeps, never in the home folder
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;

    Windows() { form1.files->backupFolder = copies.path(); }
};

// The windows as the read and write tests drive them: both timers shortened, so that a whole
// read or write takes a second or two, the main window shown, and the program's end only
// noted in `terminated`, so that the test goes on.
inline constexpr int kReplyMs = 200;
inline constexpr int kWriteMs = 150;

struct DrivenWindows : Windows {
    bool terminated = false;

    DrivenWindows()
    {
        form1.Timer1->setInterval(kReplyMs);
        form1.Timer2->setInterval(kWriteMs);
        form1.requestTermination = [this] { terminated = true; };
        form1.show();
    }

    // The ports the system lists from now on.
    void pointAt(const QStringList &ports)
    {
        form1.LazSerial1->setPortLister([ports] { return ports; });
    }
};
