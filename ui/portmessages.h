#pragma once

// The window's words for what the serial layer reports. The layer gives the facts (the device,
// whether another program holds it, the group that may use it and the user to add); the window
// says them in Portuguese, and the command line in its own messages.

#include "serialport.h"

#include <QString>

namespace toolkit {

// The message shown when opening the port failed: `message` itself and a second line when
// another program holds the port or, on systems other than Windows, when the user lacks
// permission on the device, saying what to do.
QString openFailureText(const QString &message, const quorvex::SerialError &error);

} // namespace toolkit
