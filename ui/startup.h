#pragma once

// The start-up steps every way of running the windows shares (the program itself, and the
// developer's launcher that runs them against the board simulator).

namespace startup {

// Before the application object exists: plain pixels, and a platform that lets windows be placed.
void preparePlatform();
// After it exists: title, icon and the user's number format, read once.
void initialise();

} // namespace startup
