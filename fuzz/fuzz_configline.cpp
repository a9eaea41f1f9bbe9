// decodeConfigLine and encodeConfigLine.
//
// Decoding: the steps are a prefix of the received columns, each holding exactly the column's
// bytes (trimmed where the column is trimmed) and, for a number, the reference conversion of
// them; decoding stops exactly at the first number that does not convert, with its message.
//
// Encoding: a line that decodes whole, turned into settings the way the main window does
// (a flag is on only for 1) and encoded again, has every field at its column: the callsign
// upper-cased (ASCII only), the texts padded, numbers written in decimal and zero-padded, the
// coordinates with blanks turned into '0', empty table/symbol replaced by their defaults. The
// line that comes out is a fixed point: decoding and encoding it once more changes nothing
// (for the non-negative numbers the window's spin boxes allow).

#include "configline.h"
#include "fuzzcheck.h"

using quorvex::Field;

namespace {

QByteArray column(QByteArrayView line, int first, int width)
{
    // 1-based columns; a range past the end yields what is there.
    QByteArray out;
    for (int c = first; c < first + width && c <= line.size(); ++c)
        out.append(line[c - 1]);
    return out;
}

QByteArray upperAscii(QByteArray text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return text;
}

QByteArray rightPadded(QByteArray text, int width)
{
    while (text.size() < width)
        text.append(' ');
    return text;
}

QByteArray zeroPaddedDecimal(std::int32_t value, int width)
{
    QByteArray digits = QByteArray::number(value);
    while (digits.size() < width)
        digits.prepend('0');
    return digits;
}

const quorvex::DecodeStep &stepOf(const quorvex::Decoded &decoded, Field field)
{
    for (const auto &step : decoded.steps) {
        if (step.field == field)
            return step;
    }
    std::abort();
}

quorvex::Settings settingsOf(const quorvex::Decoded &decoded, bool digipeater)
{
    auto text = [&](Field f) { return stepOf(decoded, f).text; };
    auto number = [&](Field f) { return stepOf(decoded, f).number; };
    quorvex::Settings s;
    s.callsign = text(Field::Callsign);
    s.ssid = number(Field::Ssid);
    s.comment = text(Field::Comment);
    s.power = number(Field::Power);
    s.direction = number(Field::Direction);
    s.gain = number(Field::Gain);
    s.height = number(Field::Height);
    s.table = text(Field::Table);
    s.symbol = text(Field::Symbol);
    s.path = number(Field::Path);
    s.smartBeacon = number(Field::SmartBeacon) == 1;
    s.interval = number(Field::Interval);
    s.fixedPosition = number(Field::FixedPosition) == 1;
    s.latitude = text(Field::Latitude);
    s.longitude = text(Field::Longitude);
    s.preamble = number(Field::Preamble);
    s.telemetry = number(Field::Telemetry) == 1;
    s.digipeater = digipeater;
    return s;
}

void checkDecoding(QByteArrayView line, const quorvex::Decoded &decoded)
{
    const auto &places = quorvex::kReceivedColumns;
    FUZZ_CHECK(decoded.steps.size() <= places.size());
    FUZZ_CHECK(decoded.error.has_value() == (decoded.steps.size() < places.size()));
    for (size_t i = 0; i < decoded.steps.size(); ++i) {
        const auto &place = places[i];
        const auto &step = decoded.steps[i];
        FUZZ_CHECK(step.field == place.field);
        const QByteArray raw = column(line, place.first, place.width);
        FUZZ_CHECK(step.text == (place.trim ? fuzzref::trim(raw) : raw));
        if (place.kind == quorvex::FieldKind::Integer) {
            const auto expected = fuzzref::parseInt(step.text);
            FUZZ_CHECK(expected.has_value());
            FUZZ_CHECK(step.number == *expected);
        } else {
            FUZZ_CHECK(step.number == 0);
        }
    }
    if (decoded.error) {
        // Only a number stops the decoding, and only one the reference rejects too.
        const auto &place = places[decoded.steps.size()];
        FUZZ_CHECK(place.kind == quorvex::FieldKind::Integer);
        const QByteArray raw = column(line, place.first, place.width);
        const QByteArray text = place.trim ? fuzzref::trim(raw) : raw;
        FUZZ_CHECK(!fuzzref::parseInt(text));
        FUZZ_CHECK(decoded.error->message() == '"' + text + "\" is an invalid integer");
    }
}

void checkEncoding(QByteArrayView line, const quorvex::Decoded &decoded, bool digipeater)
{
    const quorvex::Settings settings = settingsOf(decoded, digipeater);
    // Texts cut from columns always fit their widths.
    FUZZ_CHECK(!quorvex::findOverWidthField(settings));

    const QByteArray encoded = quorvex::encodeConfigLine(settings);
    FUZZ_CHECK(encoded.size() == quorvex::kConfigLineLength);

    auto at = [&](int first, int width) { return column(encoded, first, width); };
    auto trimmedColumn = [&](int first, int width) { return fuzzref::trim(column(line, first, width)); };
    auto numberIn = [&](int first, int width) { return *fuzzref::parseInt(trimmedColumn(first, width)); };
    auto flagIn = [&](int first) { return QByteArray(numberIn(first, 1) == 1 ? "1" : "0"); };
    auto coordinateIn = [&](int first) { return rightPadded(trimmedColumn(first, 10), 10).replace(' ', '0'); };
    auto orDefault = [&](int first, const char *fallback) {
        const QByteArray c = trimmedColumn(first, 1);
        return c.isEmpty() ? QByteArray(fallback) : c;
    };

    FUZZ_CHECK(at(1, 10) == rightPadded(upperAscii(trimmedColumn(1, 10)), 10));
    FUZZ_CHECK(at(11, 2) == zeroPaddedDecimal(numberIn(11, 2), 2));
    // The received comment is 96 bytes; the outgoing one is 100, so four blanks follow it.
    FUZZ_CHECK(at(13, 100) == rightPadded(trimmedColumn(13, 96), 100));
    FUZZ_CHECK(at(113, 1) == orDefault(113, "/"));
    FUZZ_CHECK(at(114, 1) == orDefault(114, "f"));
    FUZZ_CHECK(at(115, 1) == zeroPaddedDecimal(numberIn(115, 1), 1));
    FUZZ_CHECK(at(116, 1) == flagIn(116));
    FUZZ_CHECK(at(117, 3) == zeroPaddedDecimal(numberIn(117, 3), 3));
    FUZZ_CHECK(at(120, 1) == flagIn(120));
    FUZZ_CHECK(at(121, 10) == coordinateIn(121));
    FUZZ_CHECK(at(131, 10) == coordinateIn(131));
    FUZZ_CHECK(at(141, 4) == zeroPaddedDecimal(numberIn(141, 4), 4));
    FUZZ_CHECK(at(145, 1) == flagIn(145));
    FUZZ_CHECK(at(146, 1) == (digipeater ? "1" : "0"));

    // The PHG digits are the four untrimmed one-byte columns 109-112 as they came.
    FUZZ_CHECK(quorvex::encodePhgDigits(settings) == column(line, 109, 4));

    // The board's own form of the line: the outgoing line with the PHG digits where the
    // comment's last four columns were. It decodes whole to the same settings, and encodes
    // back to itself. That needs numbers the window can hold: its spin boxes never go below
    // zero, while a negative number zero-padded ("0-5") is no longer a number.
    if (settings.ssid < 0 || settings.interval < 0 || settings.preamble < 0)
        return;
    QByteArray boardLine = encoded;
    boardLine.replace(108, 4, quorvex::encodePhgDigits(settings));
    const quorvex::Decoded again = quorvex::decodeConfigLine(boardLine);
    checkDecoding(boardLine, again);
    FUZZ_CHECK(!again.error);
    const quorvex::Settings settingsAgain = settingsOf(again, digipeater);
    FUZZ_CHECK(settingsAgain.callsign == upperAscii(settings.callsign));
    FUZZ_CHECK(settingsAgain.comment == settings.comment);
    FUZZ_CHECK(settingsAgain.ssid == settings.ssid);
    FUZZ_CHECK(settingsAgain.interval == settings.interval);
    FUZZ_CHECK(settingsAgain.preamble == settings.preamble);
    FUZZ_CHECK(settingsAgain.smartBeacon == settings.smartBeacon);
    FUZZ_CHECK(settingsAgain.fixedPosition == settings.fixedPosition);
    FUZZ_CHECK(settingsAgain.telemetry == settings.telemetry);
    FUZZ_CHECK(quorvex::encodeConfigLine(settingsAgain) == encoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte picks the digipeater flag (never received, always sent); the rest is the line.
    const bool digipeater = size > 0 && (data[0] & 1);
    const QByteArrayView line(reinterpret_cast<const char *>(data) + (size > 0 ? 1 : 0),
                              static_cast<qsizetype>(size > 0 ? size - 1 : 0));

    const quorvex::Decoded decoded = quorvex::decodeConfigLine(line);
    checkDecoding(line, decoded);
    if (!decoded.error)
        checkEncoding(line, decoded, digipeater);
    return 0;
}
