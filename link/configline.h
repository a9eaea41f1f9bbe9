#pragma once

// The board's configuration line: fixed byte columns, the integer conversion the board's
// firmware expects, and the encoding/decoding between the line and a plain settings record.
// Pure functions on bytes: no widgets here.

#include "conversionerror.h"
#include "fields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvex {

// ---- conversions ---------------------------------------------------------------------------

// Removes bytes of 32 and below from both ends; bytes of 127 and above stay.
QByteArrayView trimmed(QByteArrayView text);

// Signed 32-bit integer: leading blanks/TABs, optional sign, optional base prefix
// ("$", "x", "X", "0x", "0X" hex; "%" binary; "&" octal), digits, nothing after.
std::optional<std::int32_t> tryParseInt(QByteArrayView text);
// As tryParseInt, throwing ConversionError("\"<text>\" is an invalid integer") on failure.
std::int32_t parseInt(QByteArrayView text);

// Padding never shortens: a text at or beyond its width is returned unchanged.
QByteArray padRight(QByteArray text, qsizetype width, char fill);
QByteArray padLeft(QByteArray text, qsizetype width, char fill);

// ---- layout --------------------------------------------------------------------------------

enum class FieldKind { Text, Integer };

struct ColumnPlace {
    Field field = Field::Callsign;
    int first = 0;     // 1-based byte column
    int width = 0;     // bytes
    bool trim = false; // trimmed before use when decoded
    FieldKind kind = FieldKind::Text;
};

inline constexpr int kConfigLineLength = 146;
inline constexpr int kReceivedCommentWidth = 96; // columns 13-108 of a received line
inline constexpr int kEncodedCommentWidth = 100; // columns 13-112 of ConfigLine
inline constexpr int kCallsignWidth = 10;
inline constexpr int kCoordinateWidth = 10;
static_assert(fieldInfo(Field::Callsign).width == kCallsignWidth
                  && fieldInfo(Field::Comment).width == kReceivedCommentWidth
                  && fieldInfo(Field::Latitude).width == kCoordinateWidth
                  && fieldInfo(Field::Longitude).width == kCoordinateWidth
                  && fieldInfo(Field::Digipeater).first == kConfigLineLength,
              "the line's widths are the table's");

// The received line, in decoding order: the table of fields (fields.h) up to column 145. Column
// 146 (digipeater flag) is never read.
constexpr std::array<ColumnPlace, kFields.size() - 1> receivedColumnsOfFields()
{
    std::array<ColumnPlace, kFields.size() - 1> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const FieldInfo &info = kFields[i];
        places[i] = {info.field, info.first, info.width, info.trim,
                     info.kind == ValueKind::Text ? FieldKind::Text : FieldKind::Integer};
    }
    return places;
}
inline constexpr std::array<ColumnPlace, 17> kReceivedColumns = receivedColumnsOfFields();
static_assert(kReceivedColumns.back().first + kReceivedColumns.back().width == kConfigLineLength,
              "the decoded fields end just before the digipeater flag");

// Cuts columns [first, first+width) (1-based) out of line; a range past the end yields what is there.
QByteArrayView columns(QByteArrayView line, int first, int width);

// ---- decoding ------------------------------------------------------------------------------

struct DecodeStep {
    Field field;
    QByteArray text;         // the field's bytes after trimming (where trimmed)
    std::int32_t number = 0; // the converted value of an integer field
};

struct Decoded {
    std::vector<DecodeStep> steps;        // fields decoded, in column order
    std::optional<ConversionError> error; // the field where decoding stopped, if any
};

// Any byte string decodes to a prefix of the fields plus at most one conversion error.
Decoded decodeConfigLine(QByteArrayView line);
// One field of a received line (up to column 145) on its own, whatever the fields before it
// hold: its step, or nothing when its columns do not convert.
std::optional<DecodeStep> decodeField(QByteArrayView line, Field field);
// The digipeater flag, which the read's decoding never reaches: on when its column holds "1".
bool digipeaterFlag(QByteArrayView line);

// ---- encoding ------------------------------------------------------------------------------

// The outgoing line: 146 bytes when every text fits its width.
QByteArray encodeConfigLine(const Settings &settings);
// The four PHG digits: power, direction, gain, height.
QByteArray encodePhgDigits(const Settings &settings);
// One field as the outgoing line holds it (the comment at its 100 columns), or as its PHG digit.
QByteArray encodeField(const Settings &settings, Field field);

// ---- editing what the board sent -----------------------------------------------------------

struct ColumnRange {
    int first; // 1-based byte column
    int width; // bytes
};
// Where a field is in a received line: the comment's 96 columns, each PHG digit in 109-112, the
// digipeater flag in 146.
ColumnRange receivedColumns(Field field);

// What a write sends when the user changed only `changed` of what the board sent: the first 146
// columns of `receivedLine`, with the columns of each field in `changed` encoded from `settings`
// as encodeConfigLine would, and every other byte exactly as the board sent it (a lower-case
// callsign, blanks in front of a comment, " 60" for an interval, a value outside the window's
// ranges all stay). Shaped as a received line: columns 109-112 hold the PHG digits, which a
// write sends last (writesession.h: piecesFromReceivedLine, sourceForReceivedLine), and the line
// is also what the board sends back after the write. Nothing when the line is shorter than 146
// bytes or a changed field does not fit its columns (check the settings first, settingscheck.h);
// a comment of 97 to 100 bytes loses the bytes a write never sends.
std::optional<QByteArray> editReceivedLine(QByteArrayView receivedLine, const Settings &settings,
                                           const std::vector<Field> &changed);

// A text longer than its column would shift every later column on the board; a comment longer
// than the 96 bytes that are sent would lose its tail, perhaps inside a character.
struct OverWidthField {
    Field field;
    int limit; // bytes
};
std::optional<OverWidthField> findOverWidthField(const Settings &settings);

// ---- the transmitted pieces ----------------------------------------------------------------

inline constexpr int kWritePieces = 6;
// One piece a tick, this far apart; the first goes one interval after the start.
inline constexpr std::chrono::milliseconds kWriteInterval{2500};

struct PieceRange {
    int first; // 1-based column of ConfigLine
    int width;
};
// The first five pieces are cut from ConfigLine; the sixth is the PHG digits.
inline constexpr std::array<PieceRange, 5> kLinePieces{{{1, 12}, {13, 33}, {46, 32}, {78, 31}, {113, 34}}};
inline constexpr int kPhgPiece = 5; // the step that sends the PHG digits

// The piece a write sends at `step` (0 to 5): cut from the outgoing line by position (a range
// past its end gives what is there), or the PHG digits at the last step.
QByteArray writePiece(int step, QByteArrayView configLine, QByteArrayView phgDigits);

} // namespace quorvex
