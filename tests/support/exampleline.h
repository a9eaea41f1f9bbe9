#pragma once

// The example settings (N0CALL-12, the comment "Teste", every other field at the window's
// default) as the board sends them: the PHG digits follow a 96-byte comment. Written out here
// once, byte by byte, so that no test takes it from the code it checks.

#include <QByteArray>

namespace fixtures {

inline QByteArray exampleReceivedLine()
{
    return "N0CALL    12" + QByteArray("Teste").leftJustified(96, ' ') + "2010" + "/f010600-23.558000-51.054000035011";
}

} // namespace fixtures
