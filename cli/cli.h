#pragma once

// quorvex-cli's commands. Each returns the process's exit status (exitstatus below); messages go
// to stderr, data (tables, JSON, lines, pieces) to stdout.

#include "backupcopies.h"
#include "readsession.h"
#include "serialport.h"
#include "writesession.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>

namespace cli {

// Documented in --help and in the man page; scripts rely on them.
enum ExitStatus : int {
    Success = 0,
    Differ = 1,           // diff: the two sides differ (diff's wrong command line is BadInput)
    UsageError = 1,       // the command line is wrong
    BadInput = 2,         // a file or value is refused, or a file cannot be read or written; nothing sent
    PortProblem = 3,      // no port, several ports without --port, or the port does not open
    NoAnswer = 4,         // the tracker did not answer a read, or its line does not decode
    LinkFailed = 5,       // the connection was lost or a piece was not sent whole
    VerifyDifferent = 6,  // the tracker answered after the write with other settings
    VerifyNoAnswer = 7,   // the tracker did not answer after the write: could not verify
    SomeBoardsFailed = 8, // restore --each: at least one tracker failed
    Interrupted = 9,      // Ctrl+C or SIGTERM; the message says what the tracker may hold
};

// How the program is set up: the board's timings, where the ports are listed from and where the
// copies go. The shipped program's is the default one (the board's own timings, the system's
// serial ports, the user's data folder), never changed by an environment variable or an option;
// tests build their own (a pseudo-terminal is never among the system's ports, and nobody waits
// 2.5 s a piece in a test).
struct Setup {
    quorvex::ReadTiming read{.acceptWholeLineAtOnce = true};
    quorvex::WriteTiming write;
    // The plugged-in ports; unset: the system's serial ports.
    std::function<QStringList()> listPorts;
    // Where the copy made before every write goes; empty: the user's (quorvex::backupFolder()).
    QString backupFolder;
    // The folder whose sys/, proc/ and dev/ tell why no port appears (ports --why); empty: "/".
    QString systemRoot;
    // Whether the user may read and write a device node; unset: the system's own answer.
    quorvex::SerialPort::AccessCheck mayUse;
    // The port a board is talked to through; unset: the system's serial port (boardjob.h:
    // makePort). Tests of the scheduler give ports of their own process.
    std::function<std::unique_ptr<quorvex::PortInterface>()> makePort;
};

class Cli
{
    Q_DECLARE_TR_FUNCTIONS(Cli)

public:
    // argv as the bytes the shell gave: texts of FIELD=VALUE reach the board unchanged.
    static int run(const QByteArrayList &arguments, const Setup &setup);
};

// The program: the application object, the messages in the chosen language (language.h), and run().
int runMain(int argc, char **argv, const Setup &setup);

} // namespace cli
