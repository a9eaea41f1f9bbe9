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

// The six pieces a board is sent so that it sends `line` (146 bytes) back, cut at the column
// borders above: 1-12, 13-45, 46-77, 78-108, 113-146, then the PHG digits 109-112.
inline QByteArrayList piecesOfLine(const QByteArray &line)
{
    return {line.mid(0, 12), line.mid(12, 33), line.mid(45, 32), line.mid(77, 31), line.mid(112, 34), line.mid(108, 4)};
}

// The workshop's rows: row 0 is the club's settings, rows 1-5 the same with callsign PY2AAA-1 to
// PY2EEE-5 and their own comment ("Board 2, the second" for row 2), as the board sends them back.
// `comment`, when given, stands in the comment's columns 13-108.
inline QByteArray clubRowLine(int row, const QByteArray &comment = {})
{
    static const char *const callsigns[] = {"PY2XYZ    09", "PY2AAA    01", "PY2BBB    02",
                                            "PY2CCC    03", "PY2DDD    04", "PY2EEE    05"};
    static const char *const comments[] = {"Clube",   "Board 1", "Board 2, the second",
                                           "Board 3", "Board 4", "Board 5"};
    const QByteArray text = comment.isNull() ? QByteArray(comments[row]) : comment;
    return callsigns[row] + text.leftJustified(96, ' ') + "3152" + "\\>101201-22.900000-43.200000060000";
}

inline QByteArrayList clubRowPieces(int row)
{
    return piecesOfLine(clubRowLine(row));
}

} // namespace golden
