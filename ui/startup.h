#pragma once

// The start-up steps every way of running the windows shares (the program itself, and the
// developer's launcher that runs them against the board simulator).

#include <QStringList>

class TForm1;

namespace startup {

// Before the application object exists: plain pixels, and a platform that lets windows be placed.
void preparePlatform();
// After it exists: title, icon and the user's number format, read once.
void initialise();
// The settings file named on the program's command line (how a file manager opens one), opened
// once the event loop runs, so that a message about it stands over the shown window.
void openFileArgument(TForm1 &form, const QStringList &arguments);

} // namespace startup
