/*
 * Translates between the board's 146-byte fixed-column line and the settings record, keeping no
 * state between calls. Decoding walks the column table, cuts and trims the fields, and stops at
 * the first integer that does not convert. Encoding joins the results of encodeField, so a field's
 * place comes only from the widths before it. Editing puts encoded fields into the bytes the board
 * sent. The two line shapes differ in columns 109-112: PHG digits when received, the comment's
 * last four columns when outgoing.
 */
#include "configline.h"

#include <limits>

namespace quorvex {

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // be cut off as a blank.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Above every base in use (2, 8, 10 and 16), so the caller's d >= base test also rejects bytes
    // that are no digit, such as a trailing blank.
    return 99;
}

} // namespace

std::optional<std::int32_t> tryParseInt(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    bool negative = false;
    // The sign comes before the prefix: "-$10" turns negative, switches to base 16 and yields -16.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    int base = 10;
    if (i < n) {
        const char c = text[i];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++i;
        } else if (c == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (c == '%') {
            base = 2;
            ++i;
        } else if (c == '&') {
            base = 8;
            ++i;
        }
    }

    if (i >= n)
        return std::nullopt; // empty, blanks only, or a sign/prefix without digits

    // The magnitude may reach 2^31 for a negative value.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i]);
        if (d >= base)
            return std::nullopt;
        // Testing after each digit keeps value at or below 2^31, so the next step, at most times
        // 16 plus 15, cannot overflow 64 bits. "-2147483648" passes and "2147483648" is refused.
        value = value * base + d;
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t parseInt(QByteArrayView text)
{
    if (const auto value = tryParseInt(text))
        return *value;
    throw ConversionError('"' + text.toByteArray() + "\" is an invalid integer");
}

QByteArray padRight(QByteArray text, qsizetype width, char fill)
{
    if (text.size() < width)
        text.append(width - text.size(), fill);
    return text;
}

QByteArray padLeft(QByteArray text, qsizetype width, char fill)
{
    if (text.size() < width)
        text.prepend(width - text.size(), fill);
    return text;
}

QByteArrayView columns(QByteArrayView line, int first, int width)
{
    // Needs first >= 1 and width >= 0. For columns 117-119 of a 118-byte line, start is 116 and
    // two bytes remain. The result points into line's bytes and must not outlive them.
    const qsizetype start = first - 1;
    if (start >= line.size())
        return {};
    return line.sliced(start, std::min<qsizetype>(width, line.size() - start));
}

namespace {

std::optional<DecodeStep> decodeColumns(QByteArrayView line, const ColumnPlace &place)
{
    QByteArrayView raw = columns(line, place.first, place.width);
    if (place.trim)
        raw = trimmed(raw);
    DecodeStep step{place.field, raw.toByteArray(), 0};
    if (place.kind == FieldKind::Integer) {
        const auto value = tryParseInt(raw);
        if (!value)
            return std::nullopt;
        step.number = *value;
    }
    return step;
}

} // namespace

Decoded decodeConfigLine(QByteArrayView line)
{
    // An empty line yields one step, an empty callsign, and then an error, because the ssid
    // columns hold no digit.
    Decoded result;
    result.steps.reserve(kReceivedColumns.size());
    for (const ColumnPlace &place : kReceivedColumns) {
        std::optional<DecodeStep> step = decodeColumns(line, place);
        if (!step) {
            // The failed step returned no text, so the field is cut and trimmed again for the
            // message.
            QByteArrayView raw = columns(line, place.first, place.width);
            if (place.trim)
                raw = trimmed(raw);
            result.error.emplace('"' + raw.toByteArray() + "\" is an invalid integer");
            break;
        }
        result.steps.push_back(std::move(*step));
    }
    return result;
}

std::optional<DecodeStep> decodeField(QByteArrayView line, Field field)
{
    // kReceivedColumns copies kFields in order, so the enum value is the index; Digipeater, at 17,
    // falls just past the end.
    const auto place = static_cast<std::size_t>(field);
    if (place >= kReceivedColumns.size())
        return std::nullopt;
    return decodeColumns(line, kReceivedColumns[place]);
}

bool digipeaterFlag(QByteArrayView line)
{
    const FieldInfo &info = fieldInfo(Field::Digipeater);
    // A line shorter than 146 bytes gives an empty view here, which counts as off.
    return columns(line, info.first, info.width) == "1";
}

namespace {

QByteArray upperAscii(QByteArray text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray coordinate(const QByteArray &text)
{
    // Padding comes first so that its blanks turn into zeros too: "-23.558" becomes "-23.558000".
    return padRight(text, kCoordinateWidth, ' ').replace(' ', '0');
}

} // namespace

// Nothing is clamped or cut: a value wider than its field comes out longer, and a caller that
// needs exact widths must check. Ssid 7 gives "07" and preamble 350 gives "0350".
QByteArray encodeField(const Settings &s, Field field)
{
    switch (field) {
    case Field::Callsign:
        return padRight(upperAscii(s.callsign), kCallsignWidth, ' ');
    case Field::Ssid:
        return padLeft(QByteArray::number(s.ssid), 2, '0');
    case Field::Comment:
        return padRight(s.comment, kEncodedCommentWidth, ' ');
    case Field::Power:
        return QByteArray::number(s.power);
    case Field::Direction:
        return QByteArray::number(s.direction);
    case Field::Gain:
        return QByteArray::number(s.gain);
    case Field::Height:
        return QByteArray::number(s.height);
    case Field::Table:
        return padLeft(s.table, 1, '/');
    case Field::Symbol:
        return padLeft(s.symbol, 1, 'f');
    case Field::Path:
        return QByteArray::number(s.path);
    case Field::SmartBeacon:
        return flag(s.smartBeacon);
    case Field::Interval:
        return padLeft(QByteArray::number(s.interval), 3, '0');
    case Field::FixedPosition:
        return flag(s.fixedPosition);
    case Field::Latitude:
        return coordinate(s.latitude);
    case Field::Longitude:
        return coordinate(s.longitude);
    case Field::Preamble:
        return padLeft(QByteArray::number(s.preamble), 4, '0');
    case Field::Telemetry:
        return flag(s.telemetry);
    case Field::Digipeater:
        return flag(s.digipeater);
    }
    return {};
}

QByteArray encodeConfigLine(const Settings &s)
{
    // The outgoing order: the PHG digits are no part of it.
    static constexpr Field order[] = {Field::Callsign,      Field::Ssid,      Field::Comment,     Field::Table,
                                      Field::Symbol,        Field::Path,      Field::SmartBeacon, Field::Interval,
                                      Field::FixedPosition, Field::Latitude,  Field::Longitude,   Field::Preamble,
                                      Field::Telemetry,     Field::Digipeater};
    // The comment fills columns 13-112, so the table lands on 113, as in a received line.
    QByteArray line;
    line.reserve(kConfigLineLength);
    for (const Field field : order)
        line += encodeField(s, field);
    return line;
}

QByteArray encodePhgDigits(const Settings &s)
{
    return encodeField(s, Field::Power) + encodeField(s, Field::Direction) + encodeField(s, Field::Gain)
           + encodeField(s, Field::Height);
}

ColumnRange receivedColumns(Field field)
{
    const FieldInfo &info = fieldInfo(field);
    return {info.first, info.width};
}

std::optional<QByteArray> editReceivedLine(QByteArrayView receivedLine, const Settings &settings,
                                           const std::vector<Field> &changed)
{
    if (receivedLine.size() < kConfigLineLength)
        return std::nullopt;
    QByteArray line = receivedLine.first(kConfigLineLength).toByteArray();
    for (const Field field : changed) {
        const ColumnRange place = receivedColumns(field);
        QByteArray bytes = encodeField(settings, field);
        // The outgoing line has 100 comment columns; a write sends the first 96.
        if (field == Field::Comment && bytes.size() == kEncodedCommentWidth)
            bytes.truncate(kReceivedCommentWidth);
        // A replacement of another length would move every later column. With equal lengths, order
        // and repeats in `changed` make no difference. A comment over 100 bytes escapes the cut
        // above and is refused here.
        if (bytes.size() != place.width)
            return std::nullopt;
        line.replace(place.first - 1, place.width, bytes);
    }
    return line;
}

std::optional<OverWidthField> findOverWidthField(const Settings &s)
{
    // A text's columns in the received line are what a write sends: the outgoing line holds 100
    // comment columns, but only the first 96 ever reach the board. The table is one of two
    // entries, checked as such (settingscheck.h).
    for (const FieldInfo &info : kFields) {
        // The kind test must come first: rows of other kinds have a null text pointer. The first
        // field in line order that is too long is reported.
        if (info.kind == ValueKind::Text && info.field != Field::Table && (s.*info.text).size() > info.width)
            return OverWidthField{info.field, info.width};
    }
    return std::nullopt;
}

QByteArray writePiece(int step, QByteArrayView configLine, QByteArrayView phgDigits)
{
    // Tested before the range check, which would refuse step 5 because kLinePieces ends at index
    // 4.
    if (step == kPhgPiece)
        return phgDigits.toByteArray();
    if (step < 0 || step >= static_cast<int>(kLinePieces.size()))
        return {};
    // The pieces skip columns 109-112: the fourth ends at 108 and the fifth starts at 113.
    const PieceRange range = kLinePieces[static_cast<std::size_t>(step)];
    return columns(configLine, range.first, range.width).toByteArray();
}

} // namespace quorvex
