#pragma once

// quorvex-cli's commands, each a function of its options and the setup, in one table that the
// command line, the help and the man page follow.

#include "cli.h"
#include "options.h"

#include <QStringList>

#include <vector>

namespace cli {

struct Command {
    const char *name;
    const char *synopsis;    // translatable; continuation lines start with blanks
    QStringList options;
    int (*run)(const Options &, const Setup &);
    // diff's 1 is "they differ", as diff(1)'s: a wrong command line is trouble like any other.
    int wrongCommandLine = UsageError;
};

// Every command, in the order the help lists them.
const std::vector<Command> &commands();

} // namespace cli
