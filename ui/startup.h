#pragma once

// The start-up steps every way of running the windows shares (the program itself, and the
// developer's launcher that runs them against the board simulator).

#include "language.h"

#include <QString>
#include <QStringList>

#include <optional>

class TForm1;

namespace startup {

// What the program's arguments ask for. The program takes one settings file, and answers
// --help and --version; "--" ends the options, so that a file whose name begins with "-" opens.
struct Arguments {
    enum Action { Window, Help, Version, Refused } action = Window;
    QString file;    // Window: the file to open, or empty
    QString problem; // Refused: why, in a line of its own
    std::optional<language::Language> language; // --language, when given
};
Arguments parseArguments(const QStringList &arguments);
// The texts the program prints for --help and --version.
QString usageText();
QString versionText();
// Before the application object exists (so that no display is needed): --help or --version
// printed, and the status the program ends with; nothing when the window is to start.
std::optional<int> answerWithoutWindow(int argc, char **argv);
// Arguments the program does not take: the problem printed, and the status the program ends with.
int refuseArguments(const Arguments &arguments);

// Before the application object exists: plain pixels, and a platform that lets windows be placed.
void preparePlatform();
// After it exists: title, icon, the user's number format, read once, and the language: the
// windows' sentences and Qt's own texts (the edit boxes' menu, the file dialog, the standard
// buttons) in the one --language asks for, else the system's (see language.h).
void initialise();
// The language of the program's arguments or the system, installed; before initialise() too,
// so that a refusal of the arguments is said in it. False when Qt's own texts were not found.
bool loadTranslations();
// The settings file named on the program's command line (how a file manager opens one), opened
// once the event loop runs, so that a message about it stands over the shown window.
void openFileArgument(TForm1 &form, const QStringList &arguments);

} // namespace startup
