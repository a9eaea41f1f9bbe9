#pragma once

// The settings record against the board's limits: what a received line decodes to, and the
// checks a configuration must pass before any of it is sent. The ranges and list lengths are
// those of the window's controls; widths count bytes.

#include "configline.h"

#include <QByteArrayView>
#include <optional>

namespace quorvex {

// The range an integer field may hold (list fields: 0 to entries - 1); nothing for text and
// on/off fields.
std::optional<IntRange> fieldRange(Field field);

// ---- texts the next read could not give back -------------------------------------------------

// A byte below 0x20 or DEL. A CR or LF ends the board's line early and the read never accepts it;
// the others are no part of a station's texts and may do the same on the board's side.
bool hasControlByte(QByteArrayView text);
// The read takes everything before the line's first ASCII letter or digit as noise, so a callsign
// that is empty or begins with anything else comes back shifted and misaligns every column.
bool isReadableCallsign(QByteArrayView callsign);

struct UnreadableText {
    enum Kind {
        ControlByte,   // a control byte (hasControlByte)
        CallsignStart, // a callsign that is empty or does not begin with a letter or digit
    };
    Field field;
    Kind kind;
};

// The first text, in field order, that would leave the board with a line the read cannot take
// back. Texts equal to those of `asReceived` (the settings as the board sent them) came from the
// board and go back as they are: only texts the user gave are held to these rules.
std::optional<UnreadableText> findUnreadableText(const Settings &settings, const Settings *asReceived = nullptr);

// ---- the form of a callsign and of a coordinate ------------------------------------------------

// A callsign the user gives: ASCII letters and digits only, nothing else (no blank, no "-", no
// accented letter: an APRS address carries none of them). Lower-case letters pass; the encoding
// upper-cases them. The empty text and a wrong first byte are isReadableCallsign's to refuse.
bool isCallsignText(QByteArrayView callsign);

// A coordinate the user gives: an optional "-", one or more digits, a ".", one or more digits
// ("-23.558", "0.5", "5.0"), and nothing else: no blank anywhere, no "+", no ",", no exponent.
// The point is required and has digits on both sides, because the encoding pads the text on the
// right with "0" to its 10 columns: "-23" would reach the board as "-230000000". The empty text
// passes too: it is sent as "0000000000" (zero), as the window always has. The width (at most
// kCoordinateWidth bytes) is the width check's (findOverWidthField).
bool isCoordinateText(QByteArrayView coordinate);

// ---- every check before a write ---------------------------------------------------------------

struct SettingsProblem {
    enum Kind {
        TooWide,
        OutOfRange, // also a latitude beyond ±90, a longitude beyond ±180 (low, high: the limits)
        BadTable,
        ControlByte,
        CallsignStart,
        CallsignLetters, // a callsign with anything but A-Z, a-z and 0-9 (isCallsignText)
        BadCoordinate,   // a latitude or longitude that is not a decimal number (isCoordinateText)
    };
    Kind kind;
    Field field;
    int low = 0;   // OutOfRange: the range; TooWide: high is the width in bytes
    int high = 0;
};

// The first text the user gave that no write may send: first the texts the read could not give
// back (findUnreadableText), then a callsign that is not letters and digits, then a latitude or
// longitude that is not a decimal number or is beyond ±90 or ±180 degrees (OutOfRange). Texts
// equal to those of `asReceived` came from the board and go back as they are. Widths are not
// checked here (findOverWidthField). Both front ends refuse a write with this before anything is
// sent.
std::optional<SettingsProblem> findTextProblem(const Settings &settings, const Settings *asReceived = nullptr);

// The first problem, or nothing when the settings may be sent: ranges, then the table, then the
// texts (findTextProblem, with `asReceived`), then widths.
std::optional<SettingsProblem> findSettingsProblem(const Settings &settings, const Settings *asReceived = nullptr);

// ---- settings files ----------------------------------------------------------------------------

// The settings a line kept from the board decodes to: only a line the read could have accepted
// (146 to 149 bytes) whose first 146 columns decode. The bytes after column 146 are no setting.
std::optional<Settings> settingsOfKeptLine(QByteArrayView line);

// One rule for every settings file, in both front ends: its settings are what a write sends. A
// kept line whose settings are exactly the file's is the board's own (an unedited backup) and goes
// back as it is, whatever the values; anything else passes every check, texts equal to the kept
// line's excepted (they came from a board).
bool isUneditedBackup(const Settings &settings, QByteArrayView keptLine);
std::optional<SettingsProblem> findFileSettingsProblem(const Settings &settings, QByteArrayView keptLine);

// A received line as a settings record: the decoding of configline.h, plus the digipeater flag
// of column 146 ("1" on, anything else off). Throws the ConversionError of the first field that
// does not convert.
Settings settingsFromReceivedLine(QByteArrayView line);

} // namespace quorvex
