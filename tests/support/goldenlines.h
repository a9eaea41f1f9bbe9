#pragma once

// Bytes a board must get, written out here column by column, never computed by the code under
// test: an encoding fault fails the tests that compare with them.

#include <QByteArray>
#include <QByteArrayList>

namespace golden {

// The six pieces of the club's settings that the command line tests use (PY2XYZ-9, comment
// "Clube", power 3, direction 1, gain 5, height 2, table "\", symbol ">", path 1, smart beacon off,
// every 120 s, fixed position -22.9 -43.2, preamble 600, telemetry and digipeater off).
inline QByteArrayList clubPieces()
{
    return {
        "PY2XYZ    09",                        // columns 1-12: callsign, SSID
        "Clube" + QByteArray(28, ' '),         // 13-45: the comment's first 33 bytes
        QByteArray(32, ' '),                   // 46-77
        QByteArray(31, ' '),                   // 78-108: the comment's last bytes
        "\\>101201-22.900000-43.200000060000", // 113-146: table, symbol, path, smart beacon, interval,
                                               // fixed, latitude, longitude, preamble, telemetry, digipeater
        "3152",                                // 109-112, sent last: power, direction, gain, height
    };
}

// The line a board that took them sends back: the PHG digits in their place, columns 109-112.
inline QByteArray clubLine()
{
    const QByteArrayList pieces = clubPieces();
    return pieces.mid(0, 4).join() + pieces.at(5) + pieces.at(4);
}

} // namespace golden
