/*
 * Exercises a 146-byte fixed-column configuration line in both directions: Settings become bytes
 * through encodeConfigLine and writePiece, received bytes become steps through decodeConfigLine,
 * and editReceivedLine changes chosen columns of a received line. Columns count from 1 and
 * QByteArray offsets from 0, so column 113 is offset 112. An encoded line gives the comment
 * columns 13-112, while a received line gives it 13-108 and puts four PHG digits in 109-112, which
 * is why many comparisons split at offsets 108 and 112. The test slots share only constant data,
 * so none depends on another having run.
 */
#include "exampleline.h"
#include "configline.h"
#include "settingscheck.h"

#include <QTest>

using namespace quorvex;

// addColumn<Field> and QFETCH carry the value in a QVariant, so Qt's meta-type system has to know
// the type. The macro belongs at global scope, outside any namespace.
Q_DECLARE_METATYPE(quorvex::Field)

namespace {

// 12 bytes of callsign and SSID, 100 of comment and 34 for columns 113-146 add up to 146. The tail
// reads: table /, symbol f, path 0, SmartBeacon 1, interval 060, fixed position 0, ten bytes each
// of latitude and longitude, preamble 0350, telemetry 1, digipeater 1.
const QByteArray kExampleLine = "N0CALL    12" + QByteArray("Teste").leftJustified(100, ' ')
                                + "/f010600-23.558000-51.054000035011";

// Sets only the comment, so the other values come from the defaults of Settings. Tests that
// compare with the example therefore pin those defaults too: changing the default interval from
// 60, for instance, makes them fail.
Settings exampleSettings()
{
    Settings s;
    s.comment = "Teste";
    return s;
}

// Overwrites text.size() bytes from the 1-based column first, so the length stays the same as long
// as the text lies within the line. The line is taken by value, which leaves the caller's array
// unchanged.
QByteArray withColumns(QByteArray line, int first, const QByteArray &text)
{
    line.replace(first - 1, text.size(), text);
    return line;
}

// The pointer refers into d.steps, so it is valid only while d lives. Null means that decoding
// stopped before the field or that the field has no step; callers dereference the result at once,
// so they first check that the line decoded whole.
const DecodeStep *stepFor(const Decoded &d, Field field)
{
    for (const DecodeStep &s : d.steps) {
        if (s.field == field)
            return &s;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a partner of the same name plus _data
// runs once for each row of that table. The two names must change together, or QFETCH finds no
// data.
class tst_configline : public QObject
{
    Q_OBJECT

private slots:
    void integerConversion_data();
    void integerConversion();
    void trimming_data();
    void trimming();
    void padding();

    void encodesTheExample();
    void encodesFields_data();
    void encodesFields();
    void overWidthFields_data();
    void overWidthFields();
    void writePiecesCoverTheTransmittedOrder();
    void editingChangesOnlyTheFieldsGiven_data();
    void editingChangesOnlyTheFieldsGiven();
    void editingEveryFieldIsEncoding();
    void editingRefusesWhatDoesNotFit();
    void writePieceBySteps();

    void decodesTheExample();
    void decodesFields_data();
    void decodesFields();
    void decodingStops_data();
    void decodingStops();
    void anyBytesDecodeToAPrefix();
    void decodeThenEncodeKeepsColumns();
};

// The rows fix the grammar: leading blanks or TABs, one optional sign, an optional prefix ($, x,
// X, 0x or 0X for hex, % for binary, & for octal), then at least one digit valid in that base and
// nothing after it. In failing rows the value is a filler that is not compared.
void tst_configline::integerConversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QByteArray("12") << true << 12;
    QTest::newRow("leading zeros") << QByteArray("005") << true << 5;
    QTest::newRow("leading blank") << QByteArray(" 7") << true << 7;
    QTest::newRow("leading TAB") << QByteArray("\t7") << true << 7;
    QTest::newRow("plus") << QByteArray("+3") << true << 3;
    QTest::newRow("minus") << QByteArray("-42") << true << -42;
    QTest::newRow("dollar hex") << QByteArray("$3C") << true << 60;
    QTest::newRow("x hex") << QByteArray("x1f") << true << 31;
    QTest::newRow("X hex") << QByteArray("XFF") << true << 255;
    QTest::newRow("0x hex") << QByteArray("0x10") << true << 16;
    QTest::newRow("0X hex") << QByteArray("0X10") << true << 16;
    QTest::newRow("binary") << QByteArray("%101") << true << 5;
    QTest::newRow("octal") << QByteArray("&17") << true << 15;
    QTest::newRow("sign before prefix") << QByteArray("-$10") << true << -16;
    QTest::newRow("blank before sign") << QByteArray("  -1") << true << -1;
    QTest::newRow("int32 max") << QByteArray("2147483647") << true << 2147483647;
    // 2147483648 does not fit in an int, so the literal is 64-bit and is narrowed only after the
    // minus sign has made it the lowest int32.
    QTest::newRow("int32 min") << QByteArray("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("single zero") << QByteArray("0") << true << 0;

    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0;
    QTest::newRow("prefix only") << QByteArray("$") << false << 0;
    QTest::newRow("0x only") << QByteArray("0x") << false << 0;
    QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
    QTest::newRow("letter") << QByteArray("A") << false << 0;
    QTest::newRow("digit beyond binary") << QByteArray("%2") << false << 0;
    QTest::newRow("digit beyond octal") << QByteArray("&8") << false << 0;
    QTest::newRow("blank after sign") << QByteArray("- 1") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("above int32") << QByteArray("2147483648") << false << 0;
    QTest::newRow("below int32") << QByteArray("-2147483649") << false << 0;
    // This is 2 to the power of 32. Arithmetic in 32 bits would wrap it to 0, so the row tells a
    // real range check from one that looks only at the low bits.
    QTest::newRow("hex above int32") << QByteArray("$100000000") << false << 0;
    // The explicit length keeps the NUL in the array. Without it the constructor would stop at the
    // NUL and leave "1", which is a valid number.
    QTest::newRow("NUL byte") << QByteArray("1\0", 2) << false << 0;
    QTest::newRow("high byte") << QByteArray("1\xC3\xA9") << false << 0;
}

// Puts the same text through both entry points: tryParseInt reports failure with an empty
// optional, parseInt by throwing ConversionError, and they have to agree on what is valid.
void tst_configline::integerConversion()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);

    const auto parsed = tryParseInt(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok) {
        QCOMPARE(*parsed, value);
        QCOMPARE(parseInt(text), value);
    } else {
        try {
            parseInt(text);
            // Reached only if parseInt returned normally. QFAIL records the failure, so a missing
            // exception does not pass as success.
            QFAIL("no error raised");
        } catch (const ConversionError &e) {
            // The message quotes the input byte for byte, including blanks and NUL. The messages
            // expected in decodingStops_data have the same form.
            QCOMPARE(e.message(), '"' + text + "\" is an invalid integer");
        }
    }
}

// Control bytes such as NUL, TAB and 0x1f are stripped from the ends like blanks, while blanks
// between letters stay. Bytes from 0x7f up are kept, so a UTF-8 letter at the end, such as C3 A9,
// is not damaged.
void tst_configline::trimming_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("blanks both ends") << QByteArray("  ab c  ") << QByteArray("ab c");
    QTest::newRow("control bytes") << QByteArray("\0\t\r\nX\x1f", 6) << QByteArray("X");
    QTest::newRow("high bytes stay") << QByteArray("\x7f\xC3\xA9 ") << QByteArray("\x7f\xC3\xA9");
    QTest::newRow("all blank") << QByteArray(" \t ") << QByteArray("");
}

void tst_configline::trimming()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(trimmed(text).toByteArray(), expected);
}

void tst_configline::padding()
{
    QCOMPARE(padRight("ab", 5, ' '), QByteArray("ab   "));
    QCOMPARE(padLeft("7", 3, '0'), QByteArray("007"));
    // Padding never shortens.
    QCOMPARE(padRight("abcdef", 3, ' '), QByteArray("abcdef"));
    // The width is a minimum: four digits in a width of three come back as four. A number that is
    // too large would thus lengthen a line built with this padding and shift the columns after it.
    QCOMPARE(padLeft("1234", 3, '0'), QByteArray("1234"));
}

void tst_configline::encodesTheExample()
{
    const Settings s = exampleSettings();
    const QByteArray line = encodeConfigLine(s);
    QCOMPARE(line.size(), 146);
    QCOMPARE(line, kExampleLine);
    // The digits stand for power 2, direction 0, gain 1 and height 0. They are produced apart from
    // the line, whose columns 109-112 hold the end of the comment area.
    QCOMPARE(encodePhgDigits(s), QByteArray("2010"));
}

void tst_configline::encodesFields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("expected");

    // The accented letter takes two bytes, so the text is nine bytes long and gets one blank to
    // fill ten. Only ASCII letters change case; C3 A9 passes through as it is.
    QTest::newRow("callsign upper-cased, ASCII only") << QByteArray("callsign") << QByteArray("n0call-é")
                                                       << 1 << QByteArray("N0CALL-\xC3\xA9 ");
    QTest::newRow("ssid padded with zero") << QByteArray("ssid") << QByteArray("7") << 11 << QByteArray("07");
    QTest::newRow("empty table becomes slash") << QByteArray("table") << QByteArray("") << 113 << QByteArray("/");
    QTest::newRow("empty symbol becomes f") << QByteArray("symbol") << QByteArray("") << 114 << QByteArray("f");
    QTest::newRow("interval padded") << QByteArray("interval") << QByteArray("20") << 117 << QByteArray("020");
    QTest::newRow("empty latitude all zeros") << QByteArray("latitude") << QByteArray("") << 121
                                              << QByteArray("0000000000");
    QTest::newRow("short latitude zero-filled") << QByteArray("latitude") << QByteArray("-23.5") << 121
                                                << QByteArray("-23.500000");
    // Blanks turn into zeros inside the text as well as behind it: "-5 1" becomes -501 followed by
    // six zeros, ten bytes in all.
    QTest::newRow("inner blank becomes zero") << QByteArray("longitude") << QByteArray("-5 1") << 131
                                              << QByteArray("-501000000");
    QTest::newRow("preamble padded") << QByteArray("preamble") << QByteArray("250") << 141 << QByteArray("0250");
    // The encoder has room for 100 comment bytes, so 98 are kept and two blanks follow. The lower
    // limit of 96 is findOverWidthField's rule, not the encoder's.
    QTest::newRow("comment of 98 bytes kept whole") << QByteArray("comment") << QByteArray(98, 'c') << 13
                                                    << QByteArray(98, 'c') + "  ";
}

void tst_configline::encodesFields()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, value);
    QFETCH(int, first);
    QFETCH(QByteArray, expected);

    Settings s = exampleSettings();
    // A name without a branch here leaves the example settings untouched, so a table row for
    // another field needs its own branch.
    if (field == "callsign") s.callsign = value;
    else if (field == "ssid") s.ssid = value.toInt();
    else if (field == "table") s.table = value;
    else if (field == "symbol") s.symbol = value;
    else if (field == "interval") s.interval = value.toInt();
    else if (field == "latitude") s.latitude = value;
    else if (field == "longitude") s.longitude = value;
    else if (field == "preamble") s.preamble = value.toInt();
    else if (field == "comment") s.comment = value;

    const QByteArray line = encodeConfigLine(s);
    QCOMPARE(line.size(), 146);
    QCOMPARE(line.mid(first - 1, expected.size()), expected);
}

// Limits count UTF-8 bytes, not characters: six accented letters are 12 bytes and exceed the
// callsign's 10, and a single accented letter is already too wide for the symbol.
void tst_configline::overWidthFields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("limit"); // 0: fits

    QTest::newRow("callsign of 10 bytes fits") << QByteArray("callsign") << QByteArray(10, 'A') << 0;
    QTest::newRow("callsign of 6 accented letters is 12 bytes") << QByteArray("callsign")
                                                                 << QString("ÉÉÉÉÉÉ").toUtf8() << 10;
    QTest::newRow("comment of 96 bytes fits") << QByteArray("comment") << QByteArray(96, 'c') << 0;
    QTest::newRow("comment of 97 bytes: its tail would not be sent") << QByteArray("comment") << QByteArray(97, 'c') << 96;
    // 95 bytes plus the two of the last letter make 97, so a cut after 96 would send half a
    // character.
    QTest::newRow("comment of 97 bytes whose last character would be cut")
        << QByteArray("comment") << QByteArray(95, 'c') + QString("ç").toUtf8() << 96;
    QTest::newRow("comment of 101 bytes") << QByteArray("comment") << QByteArray(101, 'c') << 96;
    QTest::newRow("latitude of 11 bytes") << QByteArray("latitude") << QByteArray("-23.5580001") << 10;
    QTest::newRow("longitude of 11 bytes") << QByteArray("longitude") << QByteArray("-51.0540001") << 10;
    QTest::newRow("symbol of two bytes") << QByteArray("symbol") << QString("é").toUtf8() << 1;
}

void tst_configline::overWidthFields()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, value);
    QFETCH(int, limit);

    Settings s = exampleSettings();
    if (field == "callsign") s.callsign = value;
    else if (field == "comment") s.comment = value;
    else if (field == "latitude") s.latitude = value;
    else if (field == "longitude") s.longitude = value;
    else if (field == "symbol") s.symbol = value;

    const auto over = findOverWidthField(s);
    QCOMPARE(over.has_value(), limit != 0);
    if (over) {
        QCOMPARE(over->limit, limit);
        // What the check protects the board from: shifted columns, or a text not sent whole.
        const QByteArray line = encodeConfigLine(s);
        // A 12-byte callsign gives a line of 148 bytes and meets the first condition. A 97-byte
        // comment still fits the encoder's 100 columns and leaves the line at 146, so only the
        // second condition catches it: 96 bytes cannot start with a text of 97.
        QVERIFY(line.size() > 146 || !line.mid(12, 96).startsWith(s.comment));
    } else {
        QCOMPARE(encodeConfigLine(s).size(), 146);
    }
}

void tst_configline::writePiecesCoverTheTransmittedOrder()
{
    const QByteArray line = encodeConfigLine(exampleSettings());
    QByteArray sent;
    QList<int> sizes;
    for (const PieceRange &r : kLinePieces) {
        sent += columns(line, r.first, r.width).toByteArray();
        sizes << r.width;
    }
    sent += encodePhgDigits(exampleSettings());
    // The comment goes out as 33 + 32 + 31 = 96 bytes. With 12 before it and 34 after it that is
    // 142, and the PHG digits bring the total to 146. Columns 109-112 of the encoded line belong
    // to no piece.
    QCOMPARE(sizes, (QList<int>{12, 33, 32, 31, 34}));
    QCOMPARE(sent.size(), 146);
    // Callsign, SSID, the first 96 comment bytes, columns 113-146, then the PHG digits.
    QCOMPARE(sent, line.left(108) + line.mid(112) + "2010");
    QCOMPARE(sent.mid(0, 12), QByteArray("N0CALL    12"));
    QCOMPARE(sent.mid(108, 34), QByteArray("/f010600-23.558000-51.054000035011"));
}

void tst_configline::decodesTheExample()
{
    const Decoded d = decodeConfigLine(fixtures::exampleReceivedLine());
    QVERIFY(!d.error);
    // There is one step for each entry from callsign to telemetry; the digipeater in column 146
    // gets none. The cast is there because QCOMPARE wants the same type on both sides.
    QCOMPARE(d.steps.size(), size_t(17));
    QCOMPARE(stepFor(d, Field::Callsign)->text, QByteArray("N0CALL"));
    QCOMPARE(stepFor(d, Field::Ssid)->number, 12);
    QCOMPARE(stepFor(d, Field::Comment)->text, QByteArray("Teste"));
    QCOMPARE(stepFor(d, Field::Power)->number, 2);
    QCOMPARE(stepFor(d, Field::Direction)->number, 0);
    QCOMPARE(stepFor(d, Field::Gain)->number, 1);
    QCOMPARE(stepFor(d, Field::Height)->number, 0);
    QCOMPARE(stepFor(d, Field::Table)->text, QByteArray("/"));
    QCOMPARE(stepFor(d, Field::Symbol)->text, QByteArray("f"));
    QCOMPARE(stepFor(d, Field::Path)->number, 0);
    QCOMPARE(stepFor(d, Field::SmartBeacon)->number, 1);
    QCOMPARE(stepFor(d, Field::Interval)->number, 60);
    QCOMPARE(stepFor(d, Field::FixedPosition)->number, 0);
    QCOMPARE(stepFor(d, Field::Latitude)->text, QByteArray("-23.558000"));
    QCOMPARE(stepFor(d, Field::Longitude)->text, QByteArray("-51.054000"));
    QCOMPARE(stepFor(d, Field::Preamble)->number, 350);
    QCOMPARE(stepFor(d, Field::Telemetry)->number, 1);
    // Steps come in column order.
    for (size_t i = 0; i < d.steps.size(); ++i)
        QCOMPARE(d.steps[i].field, kReceivedColumns[i].field);
}

// Decoding converts numbers without checking their range, so 20 for the SSID or 9999 for the
// preamble arrives as it stands. The field travels as an int and is cast back to Field in the
// test.
void tst_configline::decodesFields_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("number");

    QTest::newRow("ssid with leading blank") << 11 << QByteArray(" 7") << int(Field::Ssid) << 7;
    QTest::newRow("ssid out of range kept for the spin box") << 11 << QByteArray("20") << int(Field::Ssid) << 20;
    QTest::newRow("interval with zeros") << 117 << QByteArray("005") << int(Field::Interval) << 5;
    QTest::newRow("interval in hex") << 117 << QByteArray("$3C") << int(Field::Interval) << 60;
    QTest::newRow("preamble above range") << 141 << QByteArray("9999") << int(Field::Preamble) << 9999;
    QTest::newRow("SmartBeacon 2") << 116 << QByteArray("2") << int(Field::SmartBeacon) << 2;
    QTest::newRow("direction 9") << 110 << QByteArray("9") << int(Field::Direction) << 9;
    // Overwriting column 146 with a letter must neither raise an error nor change telemetry, its
    // neighbour in column 145.
    QTest::newRow("column 146 never read") << 146 << QByteArray("X") << int(Field::Telemetry) << 1;
}

void tst_configline::decodesFields()
{
    QFETCH(int, first);
    QFETCH(QByteArray, text);
    QFETCH(int, field);
    QFETCH(int, number);

    const Decoded d = decodeConfigLine(withColumns(fixtures::exampleReceivedLine(), first, text));
    QVERIFY(!d.error);
    QCOMPARE(stepFor(d, Field(field))->number, number);
}

void tst_configline::decodingStops_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("decodedSteps");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("decodesLike"); // when set, every step must equal this line's

    // Unlike the example in every column the decoder reads, so that a column ignored shows.
    const QByteArray other = withColumns(withColumns(withColumns(fixtures::exampleReceivedLine(), 1, "PY2XYZ    07Rumo"), 109,
                                                     "5321\\>200450-22.900000-43.200000"),
                                         141, "08000");

    // Callsign, SSID and comment are done, hence three steps. A blank digit column is an error and
    // does not count as 0.
    QTest::newRow("blank PHG power") << withColumns(fixtures::exampleReceivedLine(), 109, " ") << 3
                                     << QByteArray("\" \" is an invalid integer") << QByteArray();
    QTest::newRow("letter in ssid") << withColumns(fixtures::exampleReceivedLine(), 11, "1A") << 1
                                    << QByteArray("\"1A\" is an invalid integer") << QByteArray();
    // 144 bytes end just after the preamble, so telemetry in column 145 is an empty text, which
    // does not convert.
    QTest::newRow("line ends before telemetry") << fixtures::exampleReceivedLine().left(144) << 16
                                                << QByteArray("\"\" is an invalid integer") << QByteArray();
    // The callsign is text and may be empty, so it still counts as a step; the SSID is the first
    // number and fails.
    QTest::newRow("empty line stops at ssid") << QByteArray() << 1 << QByteArray("\"\" is an invalid integer") << QByteArray();
    QTest::newRow("149 bytes decode like 146") << other + "\r\nZ" << 17 << QByteArray() << other;
    // 143 bytes leave 035 of the preamble 0350. That still converts, so decoding fails one field
    // later, at telemetry, with the same count as the row of 144 bytes.
    QTest::newRow("preamble cut short converts what is there") << fixtures::exampleReceivedLine().left(143) << 16
                                                                << QByteArray("\"\" is an invalid integer") << QByteArray();
}

void tst_configline::decodingStops()
{
    QFETCH(QByteArray, line);
    QFETCH(int, decodedSteps);
    QFETCH(QByteArray, message);

    QFETCH(QByteArray, decodesLike);

    const Decoded d = decodeConfigLine(line);
    QCOMPARE(int(d.steps.size()), decodedSteps);
    // An empty message in the row means that no error is expected. When there is one, the steps
    // decoded before it remain available, and the count above checks them.
    QCOMPARE(d.error.has_value(), !message.isEmpty());
    if (d.error)
        QCOMPARE(d.error->message(), message);
    if (!decodesLike.isEmpty()) {
        const Decoded expected = decodeConfigLine(decodesLike);
        QCOMPARE(d.steps.size(), expected.steps.size());
        for (size_t i = 0; i < d.steps.size(); ++i) {
            QCOMPARE(d.steps[i].field, expected.steps[i].field);
            QCOMPARE(d.steps[i].text, expected.steps[i].text);
            QCOMPARE(d.steps[i].number, expected.steps[i].number);
        }
        // The line differs from the example where it matters.
        QCOMPARE(stepFor(d, Field::Callsign)->text, QByteArray("PY2XYZ"));
        // The values come from 045 in columns 117-119, then 0800 and 0 in columns 141-145.
        QCOMPARE(stepFor(d, Field::Interval)->number, 45);
        QCOMPARE(stepFor(d, Field::Preamble)->number, 800);
        QCOMPARE(stepFor(d, Field::Telemetry)->number, 0);
    }
}

// Whatever the input, the steps have to be the first entries of kReceivedColumns in order, and an
// error has to be set exactly when some entries are left over.
void tst_configline::anyBytesDecodeToAPrefix()
{
    // A fixed pseudo-random walk over lengths and byte values, NUL and high bytes included.
    quint32 seed = 12345;
    // Unsigned 32-bit arithmetic wraps by definition, so the sequence is the same in each run and
    // a failing line can be reproduced.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 199, which takes in empty lines, cut lines and lines longer than
        // 146. The bytes are uninitialized until the loop below has written them.
        QByteArray line(int(next() % 200), Qt::Uninitialized);
        for (char &c : line)
            c = char(next() >> 24);
        const Decoded d = decodeConfigLine(line);
        QVERIFY(d.steps.size() <= kReceivedColumns.size());
        for (size_t i = 0; i < d.steps.size(); ++i)
            QCOMPARE(d.steps[i].field, kReceivedColumns[i].field);
        QCOMPARE(d.error.has_value(), d.steps.size() < kReceivedColumns.size());
    }
}

void tst_configline::decodeThenEncodeKeepsColumns()
{
    // A line that decodes whole re-encodes with every field back at its column.
    const Settings s = settingsFromReceivedLine(fixtures::exampleReceivedLine());
    const QByteArray encoded = encodeConfigLine(s);
    const QByteArray received = fixtures::exampleReceivedLine();
    QCOMPARE(encoded.left(108), received.left(108));
    QCOMPARE(encoded.mid(112), received.mid(112));
    // Columns 109-112 are compared separately because the encoded line holds comment bytes there,
    // while the received line holds the digits that encodePhgDigits produces.
    QCOMPARE(encodePhgDigits(s), received.mid(108, 4));
}

void tst_configline::writePieceBySteps()
{
    const QByteArray line = encodeConfigLine(exampleSettings());
    QList<QByteArray> pieces;
    // Steps 0 to 4 are cut from the line and step 5 is the PHG text passed in, so the digits go
    // out last although a received line has them in the middle.
    for (int step = 0; step < kWritePieces; ++step)
        pieces << writePiece(step, line, "2010");
    QCOMPARE(pieces, (QList<QByteArray>{"N0CALL    12", "Teste" + QByteArray(28, ' '), QByteArray(32, ' '),
                                        QByteArray(31, ' '), "/f010600-23.558000-51.054000035011", "2010"}));
    // Cut by position: a short line gives what is there; steps outside the table give nothing.
    QCOMPARE(writePiece(4, line.left(120), "2010"), line.mid(112, 8));
    // Piece 3 starts at column 78 (13 + 33 + 32), beyond a line of 60 bytes, so the result is
    // empty.
    QCOMPARE(writePiece(3, line.left(60), "2010"), QByteArray());
    QCOMPARE(writePiece(6, line, "2010"), QByteArray());
    QCOMPARE(writePiece(-1, line, "2010"), QByteArray());
}

// A board line unlike anything the encoding makes: lower-case callsign, blanks in front of the
// comment, SSID 20, direction 9, a blank symbol, " 60" for the interval, coordinates without
// padding, then two bytes past column 146.
QByteArray oddReceivedLine()
{
    // The parts come to 12 + 96 + 4 + 8 + 10 + 10 + 4 + 2 = 146 bytes, plus the two extra ones.
    // The explicit length keeps the final NUL, and the high bytes in the comment are not valid
    // UTF-8, so a detour through QString could alter them.
    return "py2xyz    20" + QByteArray("  Esta\xe7\xe3o").leftJustified(96, ' ') + "2910" + "/ 01 600"
           + "-23.5     " + "-46.6     " + "0350" + "11" + QByteArray("\r\0", 2);
}

void tst_configline::editingChangesOnlyTheFieldsGiven_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("encoded"); // what the field's columns hold afterwards
    QTest::newRow("callsign, upper-cased") << Field::Callsign << 1 << QByteArray("PY2ABC    ");
    QTest::newRow("ssid") << Field::Ssid << 11 << QByteArray("07");
    QTest::newRow("comment, 96 columns") << Field::Comment << 13 << QByteArray("Novo").leftJustified(96, ' ');
    QTest::newRow("power") << Field::Power << 109 << QByteArray("5");
    QTest::newRow("direction") << Field::Direction << 110 << QByteArray("3");
    QTest::newRow("gain") << Field::Gain << 111 << QByteArray("7");
    QTest::newRow("height") << Field::Height << 112 << QByteArray("4");
    QTest::newRow("table") << Field::Table << 113 << QByteArray("\\");
    QTest::newRow("symbol") << Field::Symbol << 114 << QByteArray(">");
    QTest::newRow("path") << Field::Path << 115 << QByteArray("2");
    QTest::newRow("smartBeacon") << Field::SmartBeacon << 116 << QByteArray("1");
    QTest::newRow("interval") << Field::Interval << 117 << QByteArray("090");
    QTest::newRow("fixedPosition") << Field::FixedPosition << 120 << QByteArray("1");
    QTest::newRow("latitude, padded with zeros") << Field::Latitude << 121 << QByteArray("-22.900000");
    QTest::newRow("longitude, padded with zeros") << Field::Longitude << 131 << QByteArray("-43.200000");
    QTest::newRow("preamble") << Field::Preamble << 141 << QByteArray("0600");
    QTest::newRow("telemetry") << Field::Telemetry << 145 << QByteArray("0");
    QTest::newRow("digipeater") << Field::Digipeater << 146 << QByteArray("0");
}

// All members of s are set, but only the one named in the row may reach the result. Code that
// wrote a neighbouring field as well, or normalized the board's odd bytes, would fail the final
// comparison.
void tst_configline::editingChangesOnlyTheFieldsGiven()
{
    QFETCH(Field, field);
    QFETCH(int, first);
    QFETCH(QByteArray, encoded);
    Settings s;
    s.callsign = "py2abc";
    s.ssid = 7;
    s.comment = "Novo";
    s.power = 5;
    s.direction = 3;
    s.gain = 7;
    s.height = 4;
    s.table = "\\";
    s.symbol = ">";
    s.path = 2;
    s.smartBeacon = true;
    s.interval = 90;
    s.fixedPosition = true;
    s.latitude = "-22.9";
    s.longitude = "-43.2";
    s.preamble = 600;
    s.telemetry = false;
    s.digipeater = false;
    const QByteArray board = oddReceivedLine();
    const std::optional<QByteArray> edited = editReceivedLine(board, s, {field});
    QVERIFY(edited);
    QCOMPARE(edited->size(), kConfigLineLength);
    QCOMPARE(receivedColumns(field).first, first);
    // The replacement below keeps the length only if the expected text is exactly as wide as the
    // field, so the width is compared first.
    QCOMPARE(receivedColumns(field).width, int(encoded.size()));
    // The field's columns hold the new value; every other byte is the board's.
    QCOMPARE(*edited, QByteArray(board.left(kConfigLineLength)).replace(first - 1, encoded.size(), encoded));
}

// Every field changed is the encoding: the line the board sends back after a write of the settings.
void tst_configline::editingEveryFieldIsEncoding()
{
    std::vector<Field> all;
    // Walks the enumerators by value, so Field has to run without gaps from Callsign to
    // Digipeater. A field added outside that range would not be covered.
    for (int f = int(Field::Callsign); f <= int(Field::Digipeater); ++f)
        all.push_back(Field(f));
    Settings s = exampleSettings();
    s.callsign = "py2qq";
    s.comment = QByteArray(100, 'c'); // the 4 bytes a write never sends are not part of it
    s.latitude = "";
    const QByteArray sent = "PY2QQ     12" + QByteArray(96, 'c') + "2010" + "/f010600" + QByteArray(10, '0') + "-51.054000" + "035011";
    QCOMPARE(editReceivedLine(oddReceivedLine(), s, all), std::optional<QByteArray>(sent));
    QCOMPARE(editReceivedLine(fixtures::exampleReceivedLine(), exampleSettings(), all), std::optional<QByteArray>(fixtures::exampleReceivedLine()));
    // Nothing changed: the board's first 146 bytes, whatever they are.
    QCOMPARE(editReceivedLine(oddReceivedLine(), s, {}), std::optional<QByteArray>(oddReceivedLine().left(146)));
}

// Fields that are too wide are refused, not cut: SSID 100 needs three columns of two, power 10
// needs two of one. The comment differs, since 100 bytes are accepted and shortened to 96 in
// editingEveryFieldIsEncoding, while 101 are refused here.
void tst_configline::editingRefusesWhatDoesNotFit()
{
    Settings s = exampleSettings();
    s.ssid = 100;
    s.callsign = "PY2ABCDEFGH";
    s.comment = QByteArray(101, 'c');
    s.power = 10;
    s.latitude = "-23.5580001";
    s.table = "";
    for (const Field field : {Field::Ssid, Field::Callsign, Field::Comment, Field::Power, Field::Latitude})
        QVERIFY2(!editReceivedLine(fixtures::exampleReceivedLine(), s, {field}), qPrintable(QString::number(int(field))));
    // Only the listed fields are checked: s still holds the oversized values set above, yet
    // editing the table alone succeeds.
    QCOMPARE(editReceivedLine(fixtures::exampleReceivedLine(), s, {Field::Table}), // an empty table is sent as "/"
             std::optional<QByteArray>(fixtures::exampleReceivedLine()));
    // A received line shorter than 146 bytes is refused even when there is nothing to change.
    QVERIFY(!editReceivedLine(fixtures::exampleReceivedLine().left(145), exampleSettings(), {}));
}

// Generates a main without an application object, so a test added here cannot rely on an event
// loop. The .moc include after it is needed because a class with Q_OBJECT is defined in a source
// file.
QTEST_APPLESS_MAIN(tst_configline)
#include "tst_configline.moc"
