#pragma once

// Positions as people write them: typed from a GPS, copied from a map or from an APRS packet.
// The board takes a latitude and a longitude as decimal text with a point ("-23.5505"); this
// turns the other usual forms into that text, so that every form of one place gives the board
// the same bytes. Facts only: each front end words the problems.
//
// Understood, alone or as a pair "latitude, longitude" (or the other way round when the
// hemisphere letters say so; separated by a blank, ",", ";" or "/"):
//   -23.5505   -23,5505   23.5505 S   S 23.5505   -23           decimal degrees
//   23 33.03 S   23°33.03'S   -23 33.03                          degrees and decimal minutes
//   23°33'01.8"S   23 33 01.8 S   -23°33'1.8"                    degrees, minutes and seconds
//   2333.03S   04637.99W                                         the APRS form, ddmm.mm / dddmm.mm
// Hemisphere letters N, S, E, W (and L, O, as written in Portuguese) before or after, in either
// case; the marks °, º, ', ′, ", ″ and their typographic look-alikes.

#include "fields.h"

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

namespace quorvex {

enum class CoordinateForm {
    Decimal,               // degrees, with a point or a comma, or whole
    DegreesMinutes,        // degrees and (decimal) minutes
    DegreesMinutesSeconds, // degrees, minutes and (decimal) seconds
    Aprs,                  // ddmm.mm with its hemisphere letter
};

struct Coordinate {
    Field field;        // Field::Latitude or Field::Longitude
    QByteArray text;    // the board's decimal text for it
    double degrees = 0; // the value, south and west negative
    CoordinateForm form = CoordinateForm::Decimal;
};

struct PositionProblem {
    enum Kind {
        Empty,             // nothing but blanks
        NotUnderstood,     // no form above
        WrongHemisphere,   // E/W on a latitude, N/S on a longitude, or a pair of two of one kind
        SignAndHemisphere, // both a "-" (or "+") and a hemisphere letter
        MinutesOrSeconds,  // minutes or seconds of 60 or more
        OutOfRange,        // beyond ±90 for a latitude, ±180 for a longitude
    };
    Kind kind;
    Field field;       // the field concerned (in a pair, the one that is wrong)
    QByteArray text{}; // OutOfRange: the decimal text of the value
    int limit = 0;     // OutOfRange: 90 or 180
};

struct PositionReading {
    // One coordinate, for the field asked; or two, latitude then longitude, when the text is a
    // pair. Empty when there is a problem.
    std::vector<Coordinate> coordinates;
    std::optional<PositionProblem> problem;
};

// The largest magnitude the field may hold: 90 for a latitude, 180 for a longitude.
int coordinateLimit(Field field);

// What `text` says, read for `field` (Latitude or Longitude). A plain decimal text keeps its
// digits as written (a comma becomes a point, a "+" goes, a hemisphere letter becomes a "-" or
// nothing; a whole number gains ".0"), so its bytes on the board are those of the text as typed.
// The other forms become decimal degrees rounded to what fits the board's 10 bytes (six
// decimals, five past 99°), trailing zeros dropped: 23°33'01.8"S gives "-23.5505".
PositionReading readPosition(QStringView text, Field field);

// A value given for a latitude or longitude, as it is to be kept: the decimal text of
// readPosition when `value` (UTF-8) is one coordinate of that field, the decimal text of the
// value when that is out of range (so that the range check names it), else `value` unchanged
// (the settings check refuses it; fields other than the two coordinates are always unchanged).
QByteArray givenCoordinateText(Field field, const QByteArray &value);

// The value of a decimal coordinate text (settingscheck.h: isCoordinateText) beyond the field's
// limit; false for the empty text and for any text that is not decimal.
bool isCoordinateOutOfRange(Field field, QByteArrayView decimalText);

} // namespace quorvex
