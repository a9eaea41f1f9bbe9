// The settings file: texts in either form, every field through a round trip, what the reader
// refuses and how it says so, and what the writer produces against the schema in docs/.

#include "exampleline.h"
#include "schemacheck.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "words.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using quorvex::Settings;

// Qt Test runs each private slot as a test. Where a slot has a twin ending in _data, the twin
// fills a table first and the test then runs once per row, reading its columns with QFETCH by name
// and type, so a column and its QFETCH have to change together. Most tests start from a default
// Settings, change one value and compare three judges of it: the schema, the reader
// documentFromJson and the write check findSettingsProblem.
class TestSettingsJson : public QObject
{
    Q_OBJECT

private slots:
    void textForms_data();
    void textForms();
    void roundTripKeepsEveryByte();
    void writtenFilesMatchTheSchema();
    void schemaRefusesWhatTheReaderRefuses_data();
    void schemaRefusesWhatTheReaderRefuses();
    void commandLineValues_data();
    void commandLineValues();
    void problemMessages_data();
    void problemMessages();
    void duplicateKeys_data();
    void duplicateKeys();
    void unpairedSurrogates_data();
    void unpairedSurrogates();
    void versions_data();
    void versions();
    void numbersBeyondAnySetting_data();
    void numbersBeyondAnySetting();
    void boardBackupsMatchTheSchema_data();
    void boardBackupsMatchTheSchema();
    void schemaRangesAreTheWriteRanges_data();
    void schemaRangesAreTheWriteRanges();
    void schemaCheckerKeywords_data();
    void schemaCheckerKeywords();
    void theLineAloneIsAFile_data();
    void theLineAloneIsAFile();
};

namespace {

QJsonObject schema()
{
    return SchemaCheck::settingsSchema();
}

// Gives the round trip values that are easily lost on the way: bytes outside UTF-8, a NUL, a
// byte-order mark, a lone backslash, and numbers at the ends of their ranges such as interval 999
// and preamble 5000.
Settings unusual()
{
    Settings s;
    s.callsign = "PY2\xff";              // not UTF-8
    // The last two bytes alone are valid UTF-8, but the Latin-1 ones before them are not. The text
    // as a whole therefore cannot be kept as a JSON string without changing bytes.
    s.comment = "Esta\xe7\xe3o \xc3\xa9"; // Latin-1 and UTF-8 mixed
    // The length is given because a QByteArray made from a plain C string stops at the first NUL
    // and would be empty here.
    s.symbol = QByteArray("\0", 1);
    // These bytes are valid UTF-8, so the text can be a JSON string. A decoder that drops a
    // leading byte-order mark would lose three bytes without any error.
    s.latitude = "\xef\xbb\xbf-23";      // a byte-order mark in front
    s.longitude = "-51.054";
    s.table = "\\";
    s.ssid = 0;
    s.power = 9;
    s.direction = 8;
    s.gain = 0;
    s.height = 6;
    s.path = 3;
    s.smartBeacon = false;
    s.interval = 999;
    s.fixedPosition = true;
    s.preamble = 5000;
    s.telemetry = false;
    s.digipeater = false;
    return s;
}

// A settings file whose value for `key` is the JSON text `raw`, exactly as written (1e12 stays
// 1e12, an escape stays an escape).
QByteArray fileWithRawValue(const QString &key, const QByteArray &raw)
{
    QJsonObject document = quorvex::documentToJson(Settings{}, {});
    // toObject() returns a copy, so the changed settings have to be inserted into the document
    // again. Without that the marker would not reach the text.
    QJsonObject settings = document.value("settings").toObject();
    settings.insert(key, "@raw@");
    document.insert("settings", settings);
    // The marker is replaced together with its quotes, so raw may be any JSON value: 1e12 gives a
    // number, and a string has to bring its own quotes. Going through QJsonValue instead would
    // lose the spelling, since it holds a number and not its text.
    return QJsonDocument(document).toJson(QJsonDocument::Compact).replace("\"@raw@\"", raw);
}

// Wraps inner in depth levels: depth 2 with {"a": as open, 1 as inner and } as close gives
// {"a":{"a":1}}.
QByteArray deeply(int depth, const QByteArray &open, const QByteArray &inner, const QByteArray &close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

} // namespace

void TestSettingsJson::textForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asString");
    QTest::newRow("ascii") << QByteArray("Teste") << true;
    QTest::newRow("utf-8") << QByteArray("Estação") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("latin-1") << QByteArray("Esta\xe7\xe3o") << false;
    // The byte c3 opens a two-byte sequence whose second byte is missing.
    QTest::newRow("cut utf-8") << QByteArray("Esta\xc3") << false;
    // These two bytes are a slash coded longer than needed, which UTF-8 forbids. A lax decoder
    // would take them and write back the single byte 2f.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
}

// Text that is valid UTF-8 has to become a JSON string, anything else an object with one text
// under "hex". QByteArray::toHex writes lower case, so the test also fixes the case of the digits:
// the overlong row expects "c0af".
void TestSettingsJson::textForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asString);
    const QJsonValue value = quorvex::textToJson(bytes);
    QCOMPARE(value.isString(), asString);
    if (asString)
        QCOMPARE(value.toString().toUtf8(), bytes);
    else
        QCOMPARE(value.toObject().value("hex").toString().toLatin1(), bytes.toHex());
}

// Goes through JSON text and not just through the object, so that the escaping of control
// characters, NUL and backslash is part of the trip.
void TestSettingsJson::roundTripKeepsEveryByte()
{
    const Settings original = unusual();
    const QByteArray line("raw\x01line\xff");
    const QByteArray text = QJsonDocument(quorvex::documentToJson(original, line)).toJson();
    Settings back;
    QByteArray backLine;
    const auto problem = quorvex::documentFromJson(QJsonDocument::fromJson(text).object(), back, backLine);
    // QVERIFY2 may evaluate its message even when the check passes, so the conditional keeps an
    // empty optional from being dereferenced.
    QVERIFY2(!problem, problem ? qPrintable(problem->key) : "");
    QCOMPARE(backLine, line);
    // Walks the field table, so a field added to kFields is compared here without a change to the
    // test. The comparison is by text, which gives numbers, flags and byte strings one common
    // form.
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        QCOMPARE(quorvex::fieldText(back, info.field), quorvex::fieldText(original, info.field));
}

void TestSettingsJson::writtenFilesMatchTheSchema()
{
    const SchemaCheck check(schema());
    // The received line need not be a whole one for the schema: three bytes are enough here.
    QCOMPARE(check.check(quorvex::documentToJson(unusual(), "abc")), QStringList());
    QCOMPARE(check.check(quorvex::documentToJson(Settings{}, {})), QStringList());
    // The duplicate scan works on the serialized bytes, because a QJsonObject holds a key once and
    // could not show a repeat. The indented form also takes the scan through line breaks and
    // spaces between tokens.
    for (const QJsonObject &document : {quorvex::documentToJson(unusual(), "abc"), quorvex::documentToJson(Settings{}, {})}) {
        const auto duplicate = quorvex::findDuplicateKey(QJsonDocument(document).toJson());
        QVERIFY2(!duplicate, duplicate ? qPrintable(duplicate->key) : "");
    }
}

// Each row puts one bad value into an otherwise default document, and the value is bad in one way
// only. For example, 300.5 lies within the preamble's 250 to 5000, so only its fraction can be the
// reason for refusal.
void TestSettingsJson::schemaRefusesWhatTheReaderRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("unknown key") << "volume" << QJsonValue(1);
    QTest::newRow("string for a number") << "ssid" << QJsonValue("1");
    QTest::newRow("fraction") << "preamble" << QJsonValue(300.5);
    QTest::newRow("number for a flag") << "telemetry" << QJsonValue(0);
    // Three digits do not make whole bytes.
    QTest::newRow("odd hex") << "comment" << QJsonValue(QJsonObject{{"hex", "abc"}});
    // The digits "ab" are a valid byte, so the refusal has to come from the extra key.
    QTest::newRow("hex with more keys") << "comment" << QJsonValue(QJsonObject{{"hex", "ab"}, {"x", 1}});
    QTest::newRow("number for a text") << "callsign" << QJsonValue(5);
}

// The checks before the first QFETCH do not depend on the row and simply run again with each one.
// The rest puts the row's value into a default document, which both the schema and the reader have
// to refuse.
void TestSettingsJson::schemaRefusesWhatTheReaderRefuses()
{
    // Without settings only a line makes a file.
    for (const auto &[top, key] : {std::pair{QJsonObject{{"format", "quorvex-settings"}, {"version", 1}}, "settings"},
                                   std::pair{QJsonObject{{"format", "quorvex-settings"}, {"version", 1},
                                                         {"receivedLine", ""}}, "receivedLine"}}) {
        // This overload fills a SettingsDocument, which may come without settings as long as there
        // is a line. With neither, the reader blames "settings"; with an empty line, it blames
        // "receivedLine".
        quorvex::SettingsDocument bare;
        const auto problem = quorvex::documentFromJson(top, bare);
        QVERIFY(problem);
        QCOMPARE(problem->key, QString::fromLatin1(key));
    }
    QVERIFY(!SchemaCheck(schema()).check(QJsonObject{{"format", "quorvex-settings"}, {"version", 1}}).isEmpty());

    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QJsonObject document = quorvex::documentToJson(Settings{}, {});
    QJsonObject settings = document.value("settings").toObject();
    settings.insert(key, value);
    document.insert("settings", settings);

    QVERIFY(!SchemaCheck(schema()).check(document).isEmpty());
    Settings read;
    QByteArray line;
    const auto problem = quorvex::documentFromJson(document, read, line);
    QVERIFY(problem);
    // The reader names the field and not the place inside it: an odd hex text is reported as
    // settings.comment, without a ".hex" behind it.
    QCOMPARE(problem->key, "settings." + key);
}

// The stored column is the field's text after the call. For a refused value it is the default, 12
// for ssid and 1 for telemetry, so a refusal has to leave the field as it was.
void TestSettingsJson::commandLineValues_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("number") << QByteArray("ssid") << QByteArray("7") << true << QByteArray("7");
    QTest::newRow("not a number") << QByteArray("ssid") << QByteArray("7a") << false << QByteArray("12");
    QTest::newRow("on") << QByteArray("telemetry") << QByteArray("off") << true << QByteArray("0");
    QTest::newRow("true") << QByteArray("fixedPosition") << QByteArray("true") << true << QByteArray("1");
    QTest::newRow("not a flag") << QByteArray("telemetry") << QByteArray("maybe") << false << QByteArray("1");
    // The byte e7 alone is not UTF-8, yet it has to arrive unchanged: text values are taken as
    // bytes and not decoded.
    QTest::newRow("text bytes as given") << QByteArray("comment") << QByteArray("a\xe7") << true << QByteArray("a\xe7");
}

void TestSettingsJson::commandLineValues()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, stored);
    Settings s;
    const quorvex::FieldInfo *info = quorvex::fieldByKey(key);
    QVERIFY(info);
    QCOMPARE(quorvex::setFieldFromText(s, info->field, value), accepted);
    QCOMPARE(quorvex::fieldText(s, info->field), stored);
}

void TestSettingsJson::problemMessages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("all values") << "settings.interval"
                                << "settings.interval: 1000 is out of range; it must be from 20 to 999.";
    // The key is whatever the file holds: a "%2" in it stays as it is, and takes no value's place.
    QTest::newRow("a place in the key") << "a%2%3" << "a%2%3: 1000 is out of range; it must be from 20 to 999.";
    QTest::newRow("places after the key's") << "%1%4" << "%1%4: 1000 is out of range; it must be from 20 to 999.";
}

// The problem is built by hand, so only the wording is tested here and not the reader. Chained
// QString::arg calls would fail the second row: once the key a%2%3 was in the text, the next call
// would also fill the %2 inside the key.
void TestSettingsJson::problemMessages()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    // The value 1000 is one above the upper limit 999; the last three numbers are the value found,
    // the lowest and the highest allowed.
    const quorvex::DocumentProblem problem{quorvex::DocumentProblem::Kind::OutOfRange, key, 1000, 20, 999};
    QCOMPARE(cli::documentProblemText(problem), message);
    // A file's name is as free as a key.
    const quorvex::FileProblem tooLarge{quorvex::FileProblem::Kind::TooLarge, key.toUtf8()};
    QCOMPARE(cli::fileProblemText(tooLarge), key + " is larger than 64 KiB: not a settings file.");
}

// Paths join keys with dots and give array elements as a zero-based index in brackets. Two keys
// are the same when their decoded texts are equal, however each was escaped, and only within one
// object.
void TestSettingsJson::duplicateKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("validJson");
    QTest::addColumn<QString>("duplicate"); // its path; empty when there is none

    QTest::newRow("top level") << QByteArray(R"({"format":"quorvex-settings","version":1,"format":"x"})") << true
                               << "format";
    QTest::newRow("in settings") << QByteArray(R"({"settings":{"ssid":1,"interval":60,"ssid":2}})") << true
                                 << "settings.ssid";
    QTest::newRow("in a hex text") << QByteArray(R"({"settings":{"comment":{"hex":"41","hex":"42"}}})") << true
                                   << "settings.comment.hex";
    QTest::newRow("escaped ASCII") << QByteArray(R"({"a":1,"\u0061":2})") << true << "a";
    QTest::newRow("other escapes") << QByteArray(R"({"a\/\t\"b":1,"a/\u0009\u0022b":2})") << true << "a/\t\"b";
    QTest::newRow("escaped accent") << QByteArray("{\"caf\xc3\xa9\":1,\"caf\\u00e9\":2}") << true
                                    << QString::fromUtf8("caf\xc3\xa9");
    // The four UTF-8 bytes and the surrogate pair are the same character, U+1F600: 0x10000 + (0x3d
    // << 10) + 0x200. The scan has to join the two halves before it compares.
    QTest::newRow("escaped pair") << QByteArray("{\"\xf0\x9f\x98\x80\":1,\"\\ud83d\\ude00\":2}") << true
                                  << QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("upper-case hex escape") << QByteArray(R"({"\u00E9":1,"\u00e9":2})") << true
                                           << QString::fromUtf8("\xc3\xa9");
    // The keys already seen in the outer object have to outlive the nested one: "a" is met again
    // only after the inner object and its array have closed.
    QTest::newRow("after a nested object") << QByteArray(R"({"a":{"x":1,"y":[1,2]},"b":0,"a":2})") << true << "a";
    // The path counts from zero, so the third element is a[2]. The "k" in a[1] belongs to another
    // object and does not count.
    QTest::newRow("in an array's object") << QByteArray(R"({"a":[1,{"k":1},{"j":[],"k":1,"k":2}]})") << true
                                          << "a[2].k";
    QTest::newRow("root array") << QByteArray(R"([{"k":1,"k":1}])") << true << "[0].k";
    // The text is 1001 objects deep, and the row expects Qt's parser to accept it. That parser has
    // a nesting limit of its own, so a much larger depth would turn validJson false.
    QTest::newRow("deep in objects") << deeply(1000, R"({"a":)", R"({"k":1,"k":2})", "}") << true
                                     << QString("a.").repeated(1000) + "k";

    QTest::newRow("a written file") << QJsonDocument(quorvex::documentToJson(unusual(), "abc")).toJson() << true << "";
    QTest::newRow("same key in two objects") << QByteArray(R"({"a":{"k":1},"b":{"k":1}})") << true << "";
    QTest::newRow("same key in array elements") << QByteArray(R"({"a":[{"k":1},{"k":1}]})") << true << "";
    // The inner "a" has to be forgotten when its object closes, or the outer "a" would look like a
    // repeat.
    QTest::newRow("inner key, then outer") << QByteArray(R"({"s":{"a":1},"a":2})") << true << "";
    QTest::newRow("a value equal to a key") << QByteArray(R"({"a":"b","b":"a"})") << true << "";
    QTest::newRow("upper and lower case") << QByteArray(R"({"a":1,"A":1})") << true << "";
    // The escaped quotes do not end the value, so the "a" and the brackets inside it are only
    // text. In the value of "b" the backslash is itself escaped, so the quote after it does end
    // the string.
    QTest::newRow("quote and brackets in a value") << QByteArray(R"({"a":"x\",\"a\":{[","b":"\\","c":1})") << true
                                                   << "";
    // The first key is a followed by a backslash. Reading its closing quote as escaped would run
    // the string on into the next member.
    QTest::newRow("escaped backslash at the end") << QByteArray(R"({"a\\":1,"a":2})") << true << "";
    // A conversion that turns each lone surrogate into the replacement character would make these
    // two keys equal and report a repeat that is not there.
    QTest::newRow("surrogates differ") << QByteArray(R"({"\ud800":1,"\udc00":2})") << true << "";

    // Not JSON: the scan must still end, without a crash and without a false finding.
    QTest::newRow("64 KiB of [") << QByteArray(64 * 1024, '[') << false << "";
    QTest::newRow("64 KiB of {") << QByteArray(64 * 1024, '{') << false << "";
    // The repeated piece is 5 bytes long, so 13107 copies make 65535 bytes, just under 64 KiB.
    // Every level has a key, so the scan has to keep one for each open object.
    QTest::newRow("64 KiB of {\"a\":") << QByteArray(R"({"a":)").repeated(64 * 1024 / 5) << false << "";
    QTest::newRow("closers only") << QByteArray("]]}}]}") << false << "";
    // The second key has no closing quote. It must not be reported, although what there is of it
    // equals the first.
    QTest::newRow("cut in a key") << QByteArray(R"({"a":1,"a)") << false << "";
    QTest::newRow("cut after a backslash") << QByteArray(R"({"a":1,"a\)") << false << "";
    QTest::newRow("cut in an escape") << QByteArray(R"({"\u00":1,"\u00)") << false << "";
    // This is the one text that is not JSON but has a finding. The broken escape counts as the
    // characters it is written with, so the two keys are equal and the path shows them unchanged.
    QTest::newRow("escape with a non-hex digit") << QByteArray(R"({"\u00g1":1,"\u00g1":2})") << false << "\\u00g1";
    QTest::newRow("nothing") << QByteArray() << false << "";
}

void TestSettingsJson::duplicateKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, validJson);
    QFETCH(QString, duplicate);

    // Checks the row itself first: validJson has to match what Qt's parser says. That parser
    // accepts repeated keys, which is why they need a scan of their own.
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error == QJsonParseError::NoError, validJson);

    const auto problem = quorvex::findDuplicateKey(json);
    // An empty path in the table stands for no finding.
    QCOMPARE(problem.has_value(), !duplicate.isEmpty());
    if (problem) {
        QCOMPARE(problem->key, duplicate);
        QCOMPARE(cli::documentProblemText(*problem), duplicate + ": given more than once; a key may appear only once in its object");
    }
}

// Surrogates are the code units d800 to dfff, which mean a character only as a high one followed
// by a low one. A lone one has no UTF-8 form, so the field's bytes could not be told from it. The
// rows cover several text fields and the code points on both sides of the range.
void TestSettingsJson::unpairedSurrogates_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("bytes"); // what is read when it is not refused

    QTest::newRow("high alone") << "comment" << QByteArray(R"("A\ud800B")") << true << QByteArray();
    QTest::newRow("low alone") << "callsign" << QByteArray(R"("PY2\udc00")") << true << QByteArray();
    QTest::newRow("high at the end") << "latitude" << QByteArray(R"("-23\uDBFF")") << true << QByteArray();
    // Both halves are there, but a low one first does not form a pair, so each stands alone.
    QTest::newRow("pair the wrong way round") << "symbol" << QByteArray(R"("\ude00\ud83d")") << true << QByteArray();
    QTest::newRow("two highs") << "table" << QByteArray(R"("\ud83d\ud83d")") << true << QByteArray();
    // The literal is split before the B because a hex escape takes every hex digit that follows,
    // and B is one.
    QTest::newRow("a pair") << "comment" << QByteArray(R"("A\ud83d\ude00B")") << false
                            << QByteArray("A\xf0\x9f\x98\x80" "B");
    QTest::newRow("just below the surrogates") << "comment" << QByteArray(R"("\ud7ff")") << false
                                               << QByteArray("\xed\x9f\xbf");
    QTest::newRow("just above the surrogates") << "comment" << QByteArray(R"("\ue000")") << false
                                               << QByteArray("\xee\x80\x80");
}

void TestSettingsJson::unpairedSurrogates()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(bool, refused);
    QFETCH(QByteArray, bytes);

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(fileWithRawValue(key, raw), &error);
    // Qt's parser has to accept the text, lone surrogates included, so that a refusal below comes
    // from the settings reader.
    QCOMPARE(error.error, QJsonParseError::NoError);
    Settings read;
    QByteArray line;
    const auto problem = quorvex::documentFromJson(document.object(), read, line);
    QCOMPARE(problem.has_value(), refused);
    if (problem) {
        QCOMPARE(problem->key, "settings." + key);
        QVERIFY2(cli::documentProblemText(*problem).contains("surrogate"), qPrintable(cli::documentProblemText(*problem)));
    } else {
        QCOMPARE(quorvex::fieldText(read, quorvex::fieldByKey(key.toLatin1())->field), bytes);
    }
}

void TestSettingsJson::versions_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("1") << QByteArray("1") << "";
    // As a JSON number 1.0 equals 1, so the spelling must not matter.
    QTest::newRow("1.0") << QByteArray("1.0") << "";
    QTest::newRow("2") << QByteArray("2") << "version: only version 1 is known";
    // The number does not fit an int. It still has to be reported as an unknown version and not as
    // something that is no whole number.
    QTest::newRow("beyond 32 bits") << QByteArray("1e12") << "version: only version 1 is known";
    QTest::newRow("fraction") << QByteArray("1.5") << "version: must be a whole number";
    QTest::newRow("string") << QByteArray(R"("1")") << "version: must be a whole number";
}

void TestSettingsJson::versions()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);
    // The compact form matters: the indented one puts a space after the colon, the search text
    // would not be found, and each row would test version 1.
    const QByteArray text = QJsonDocument(quorvex::documentToJson(Settings{}, {})).toJson(QJsonDocument::Compact)
                                .replace("\"version\":1", "\"version\":" + raw);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    Settings read;
    QByteArray line;
    const auto problem = quorvex::documentFromJson(document.object(), read, line);
    QCOMPARE(problem ? cli::documentProblemText(*problem) : QString(), message);
}

// An empty message means that the reader takes the number, not that it may be written. It accepts
// any whole number that fits 32 bits, so 2147483647 is read as a preamble although a write allows
// 5000 at most. Outside 32 bits it reports the field's own range.
void TestSettingsJson::numbersBeyondAnySetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message"); // empty: read as the number

    // The message has to show the number in full digits. Cut to 32 bits, 1e12 would turn into
    // -727379968 and the message would name a value the file does not hold.
    QTest::newRow("1e12") << "interval" << QByteArray("1e12")
                          << "settings.interval: 1000000000000 is out of range; it must be from 20 to 999.";
    QTest::newRow("1.5e12 is whole") << "interval" << QByteArray("1.5e12")
                                     << "settings.interval: 1500000000000 is out of range; it must be from 20 to 999.";
    QTest::newRow("one past int") << "preamble" << QByteArray("2147483648")
                                  << "settings.preamble: 2147483648 is out of range; it must be from 250 to 5000.";
    QTest::newRow("one below int") << "ssid" << QByteArray("-2147483649")
                                   << "settings.ssid: -2147483649 is out of range; it must be from 0 to 15.";
    QTest::newRow("a list field") << "height" << QByteArray("-3E9")
                                  << "settings.height: -3000000000 is out of range; it must be from 0 to 6.";
    QTest::newRow("largest int") << "preamble" << QByteArray("2147483647") << "";
    QTest::newRow("smallest int") << "ssid" << QByteArray("-2147483648") << "";
    QTest::newRow("whole with exponent") << "interval" << QByteArray("6e1") << "";
    QTest::newRow("whole with point") << "interval" << QByteArray("60.0") << "";
    QTest::newRow("fraction") << "interval" << QByteArray("60.5") << "settings.interval: must be a whole number";
    // Half above the largest int: being no whole number is reported before being out of range.
    QTest::newRow("large fraction") << "interval" << QByteArray("2147483647.5")
                                    << "settings.interval: must be a whole number";
    QTest::newRow("string") << "interval" << QByteArray(R"("60")") << "settings.interval: must be a whole number";
    QTest::newRow("null") << "ssid" << QByteArray("null") << "settings.ssid: must be a whole number";
}

void TestSettingsJson::numbersBeyondAnySetting()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(QString, message);

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(fileWithRawValue(key, raw), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    Settings read;
    QByteArray line;
    const auto problem = quorvex::documentFromJson(document.object(), read, line);
    QCOMPARE(problem ? cli::documentProblemText(*problem) : QString(), message);
    // Formats the raw text as plain digits to match the field's text: 6e1 and 60.0 both become 60.
    if (!problem)
        QCOMPARE(quorvex::fieldText(read, quorvex::fieldByKey(key.toLatin1())->field),
                 QByteArray::number(raw.toDouble(), 'f', 0));
}

// Each row overwrites part of a good line in place, so the other fields keep their columns. The
// values decode, but apart from the last two rows they lie outside what may be written.
void TestSettingsJson::boardBackupsMatchTheSchema_data()
{
    QTest::addColumn<int>("column"); // 1-based, where `bytes` go into the board's line
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("decoded"); // the field's value as the line decodes
    QTest::addColumn<bool>("writable");      // within what a write accepts

    QTest::newRow("ssid 20") << 11 << QByteArray("20") << QByteArray("ssid") << QByteArray("20") << false;
    QTest::newRow("ssid -5") << 11 << QByteArray("-5") << QByteArray("ssid") << QByteArray("-5") << false;
    QTest::newRow("height 9") << 112 << QByteArray("9") << QByteArray("height") << QByteArray("9") << false;
    QTest::newRow("path 7") << 115 << QByteArray("7") << QByteArray("path") << QByteArray("7") << false;
    // Leading zeros do not make the number octal or invalid: it decodes to 5, which is below the
    // lowest interval of 20.
    QTest::newRow("interval 005") << 117 << QByteArray("005") << QByteArray("interval") << QByteArray("5") << false;
    QTest::newRow("preamble 9999") << 141 << QByteArray("9999") << QByteArray("preamble") << QByteArray("9999")
                                   << false;
    QTest::newRow("preamble -999") << 141 << QByteArray("-999") << QByteArray("preamble") << QByteArray("-999")
                                   << false;
    QTest::newRow("blank table") << 113 << QByteArray(" ") << QByteArray("table") << QByteArray("") << false;
    QTest::newRow("letter table") << 113 << QByteArray("S") << QByteArray("table") << QByteArray("S") << false;
    QTest::newRow("table not UTF-8") << 113 << QByteArray("\xb0") << QByteArray("table") << QByteArray("\xb0")
                                     << false;
    // Puts back the byte that is already there, so this row tests the example line unchanged.
    QTest::newRow("as the simulator sends it") << 1 << QByteArray("N") << QByteArray("callsign")
                                               << QByteArray("N0CALL") << true;
    // A dollar sign starts a hex number: $FF is 255, within 20 to 999.
    QTest::newRow("interval in hex, in range") << 117 << QByteArray("$FF") << QByteArray("interval")
                                               << QByteArray("255") << true;
}

// A backup has to hold whatever the board had, even values that may not be written back. The
// schema is therefore wider for a file with the received line than for one without it, and the
// test checks both forms of the same settings.
void TestSettingsJson::boardBackupsMatchTheSchema()
{
    QFETCH(int, column);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, decoded);
    QFETCH(bool, writable);

    QByteArray line = fixtures::exampleReceivedLine();
    QCOMPARE(line.size(), quorvex::kConfigLineLength);
    // Columns count from 1 and QByteArray from 0. As many bytes go as come in, and the length
    // check after it catches a row that would run past the end.
    line.replace(column - 1, bytes.size(), bytes);
    QCOMPARE(line.size(), quorvex::kConfigLineLength);
    const Settings settings = quorvex::settingsFromReceivedLine(line);
    QCOMPARE(quorvex::fieldText(settings, quorvex::fieldByKey(key)->field), decoded);
    QCOMPARE(quorvex::findSettingsProblem(settings).has_value(), !writable);

    const SchemaCheck check(schema());
    const QJsonObject backup = quorvex::documentToJson(settings, line);
    QCOMPARE(check.check(backup), QStringList());
    const QStringList withoutLine = check.check(quorvex::documentToJson(settings, {}));
    if (writable) {
        QCOMPARE(withoutLine, QStringList());
    } else {
        QVERIFY(!withoutLine.isEmpty());
        // Every complaint has to name the changed field. One about another field would mean that
        // the example line itself is outside the write ranges.
        for (const QString &problem : withoutLine)
            QVERIFY2(problem.startsWith("$.settings." + key + ":"), qPrintable(problem));
    }

    // What the schema allows, the reader takes back byte for byte from the text on disk.
    Settings read;
    QByteArray readLine;
    const auto problem = quorvex::documentFromJson(QJsonDocument::fromJson(QJsonDocument(backup).toJson()).object(),
                                               read, readLine);
    QVERIFY2(!problem, problem ? qPrintable(cli::documentProblemText(*problem)) : "");
    QCOMPARE(readLine, line);
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        QCOMPARE(quorvex::fieldText(read, info.field), quorvex::fieldText(settings, info.field));
}

// The rows come from the field table, so a new field with a range gets its eight rows without a
// change here, and the schema has to follow. For interval, 20 to 999, "below" is 19 and "above" is
// 1000: both can be decoded, neither can be written.
void TestSettingsJson::schemaRangesAreTheWriteRanges_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("writable");  // the write check accepts it
    QTest::addColumn<bool>("decodable"); // a line could decode to it: any 32-bit integer, any text

    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        if (!quorvex::hasRange(info))
            continue;
        // The dereference relies on the hasRange check just before it.
        const quorvex::IntRange range = *quorvex::fieldRange(info.field);
        // The value is a double because the last two rows lie outside what an int can hold; a
        // double holds them exactly.
        const auto row = [&](const char *name, double value, bool writable, bool decodable) {
            QTest::addRow("%s %s", info.key, name) << QString(info.key) << QJsonValue(value) << writable << decodable;
        };
        row("low", range.low, true, true);
        row("high", range.high, true, true);
        row("below", range.low - 1.0, false, true);
        row("above", range.high + 1.0, false, true);
        row("smallest int", -2147483648.0, false, true);
        row("largest int", 2147483647.0, false, true);
        row("below int", -2147483649.0, false, false);
        row("above int", 2147483648.0, false, false);
    }
    // The table is a text with no numeric range, so its rows are written by hand. Only a slash and
    // a backslash may be written; a blank, a letter or a byte that is not UTF-8 can only come from
    // a board.
    QTest::newRow("table /") << "table" << QJsonValue("/") << true << true;
    QTest::newRow("table \\") << "table" << QJsonValue("\\") << true << true;
    QTest::newRow("table blank") << "table" << QJsonValue("") << false << true;
    QTest::newRow("table letter") << "table" << QJsonValue("S") << false << true;
    QTest::newRow("table hex") << "table" << QJsonValue(QJsonObject{{"hex", "b0"}}) << false << true;
}

void TestSettingsJson::schemaRangesAreTheWriteRanges()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, writable);
    QFETCH(bool, decodable);

    const SchemaCheck check(schema());
    // The same value is checked without and with a received line. Interval 1000 has to fail the
    // schema in the first pass and hold in the second, since the line shows that a board sent it.
    for (const bool backup : {false, true}) {
        QJsonObject document = quorvex::documentToJson(Settings{}, backup ? "abc" : "");
        QJsonObject settings = document.value("settings").toObject();
        settings.insert(key, value);
        document.insert("settings", settings);
        const QStringList problems = check.check(document);
        QVERIFY2(problems.isEmpty() == (backup ? decodable : writable),
                 qPrintable(QString(backup ? "with" : "without") + " receivedLine: " + problems.join("; ")));

        // The reader and the check before a write agree with the schema.
        Settings read;
        QByteArray line;
        const auto problem = quorvex::documentFromJson(document, read, line);
        // The reader gives the same answer in both passes. Unlike the schema it does not apply the
        // write ranges; that is left to findSettingsProblem.
        QCOMPARE(!problem, decodable);
        if (!problem)
            QCOMPARE(!quorvex::findSettingsProblem(read), writable);
    }
}

// The other tests are worth only as much as the checker they rely on, so each keyword is tried
// here with a tiny schema. A checker that skipped a keyword would let bad files hold.
void TestSettingsJson::schemaCheckerKeywords_data()
{
    QTest::addColumn<QByteArray>("schema");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");

    const QByteArray ifThenElse = R"({"if":{"required":["a"]},"then":{"required":["b"]},"else":{"required":["c"]}})";
    QTest::newRow("if holds, then holds") << ifThenElse << QByteArray(R"({"a":1,"b":1})") << true;
    QTest::newRow("if holds, then fails") << ifThenElse << QByteArray(R"({"a":1,"c":1})") << false;
    QTest::newRow("if fails, else holds") << ifThenElse << QByteArray(R"({"c":1})") << true;
    QTest::newRow("if fails, else fails") << ifThenElse << QByteArray(R"({"b":1})") << false;
    // The condition fails and there is no else, so nothing is asked of the value.
    QTest::newRow("if without else") << QByteArray(R"({"if":{"required":["a"]},"then":{"required":["b"]}})")
                                     << QByteArray(R"({"c":1})") << true;
    // JSON Schema gives an else no effect without an if, but this checker is expected to complain.
    QTest::newRow("else without if") << QByteArray(R"({"else":{"required":["b"]}})") << QByteArray("{}") << false;
    // Older drafts of JSON Schema ignore keywords beside a $ref, newer ones apply both. The three
    // rows ask for both: 6 is an integer but above 5, and 4.5 is below 5 but no integer.
    const QByteArray refBeside = R"({"$defs":{"n":{"type":"integer"}},"$ref":"#/$defs/n","maximum":5})";
    QTest::newRow("$ref and the keyword beside it hold") << refBeside << QByteArray("5") << true;
    QTest::newRow("$ref holds, the keyword beside it fails") << refBeside << QByteArray("6") << false;
    QTest::newRow("$ref fails, the keyword beside it holds") << refBeside << QByteArray("4.5") << false;
    QTest::newRow("$ref leads nowhere") << QByteArray(R"({"$ref":"#/$defs/none"})") << QByteArray("1") << false;
    // 4 is a multiple of 2, so the complaint can only be about the keyword. A keyword the checker
    // does not know must not pass unnoticed.
    QTest::newRow("unknown keyword") << QByteArray(R"({"multipleOf":2})") << QByteArray("4") << false;
    // The value would satisfy this schema; the row fixes that the checker does not take
    // additionalProperties in this form.
    QTest::newRow("additionalProperties as a schema")
        << QByteArray(R"({"additionalProperties":{"type":"integer"}})") << QByteArray(R"({"a":1})") << false;
}

void TestSettingsJson::schemaCheckerKeywords()
{
    // Inside this test the name hides the schema() helper, so the SchemaCheck below is built from
    // the row's schema and not from the settings one.
    QFETCH(QByteArray, schema);
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    // In an array, so that a bare number is a JSON document too.
    const QJsonValue parsed = QJsonDocument::fromJson("[" + value + "]").array().first();
    const QStringList problems = SchemaCheck(QJsonDocument::fromJson(schema).object()).check(parsed);
    QVERIFY2(problems.isEmpty() == valid, qPrintable(problems.join("; ")));
}

// The copy of a board whose line does not decode: the line and nothing else, readable by both
// readers, and given back as the line's first 146 bytes.
void TestSettingsJson::theLineAloneIsAFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("decodes");  // into settings, for a reader that needs them
    QTest::addColumn<int>("restored");  // bytes a restore gives back; -1: refused
    const QByteArray board = fixtures::exampleReceivedLine();
    // The extra byte moves every field one column to the right, so the line does not decode. A
    // restore still gives 146 bytes, counted from the Z, and leaves out the board's last one.
    QTest::newRow("an echoing board: Z in front") << "Z" + board << false << 146;
    // Index 10 is column 11, where the SSID stands. The length stays the same, so only the failed
    // conversion keeps the line from decoding.
    QTest::newRow("SSID that does not convert") << QByteArray(board).replace(10, 2, "1X") << false << 146;
    QTest::newRow("149 bytes that decode") << board + "\r\0\xff" << true << 146;
    QTest::newRow("a whole line that decodes") << board << true << 146;
    // 140 bytes can be kept in a file but not given back, since a restore needs at least 146.
    QTest::newRow("shorter than a line") << board.left(140) << false << -1;
    QTest::newRow("one byte") << QByteArray("\x01") << false << -1;
}

// Reads one file in both ways. The overload with a SettingsDocument takes the line as it is and
// reports no settings, even when the line would decode. The overload with a Settings has to decode
// it and reports a problem if it cannot.
void TestSettingsJson::theLineAloneIsAFile()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, decodes);
    QFETCH(int, restored);
    const QJsonObject written = quorvex::lineDocumentToJson(line);
    QVERIFY(!written.contains("settings"));
    QCOMPARE(SchemaCheck(schema()).check(written), QStringList());
    const QJsonObject object = QJsonDocument::fromJson(QJsonDocument(written).toJson()).object();

    quorvex::SettingsDocument document;
    const auto problem = quorvex::documentFromJson(object, document);
    QVERIFY2(!problem, problem ? qPrintable(cli::documentProblemText(*problem)) : "");
    QVERIFY(!document.settings);
    QCOMPARE(document.receivedLine, line);

    // A reader that needs settings gets those the line decodes to, or is told why there are none.
    Settings settings;
    QByteArray kept;
    const auto needing = quorvex::documentFromJson(object, settings, kept);
    QCOMPARE(!needing, decodes);
    if (decodes) {
        QCOMPARE(settings, *quorvex::settingsOfKeptLine(line));
        QCOMPARE(kept, line);
        // Settings decoded straight from the kept line have to count as unedited.
        QVERIFY(quorvex::isUneditedBackup(settings, kept));
    } else {
        QCOMPARE(cli::documentProblemText(*needing), QStringLiteral("settings: missing; the file holds only the line a tracker "
                                                    "sent, and that line does not decode into settings"));
    }

    QByteArray sent;
    const auto refused = quorvex::restorableLine(line, sent);
    // Whether a line can be given back depends on its length and not on decoding: the two rows of
    // 146 bytes or more that do not decode are restored as well.
    QCOMPARE(!refused, restored >= 0);
    if (restored >= 0)
        QCOMPARE(sent, line.left(restored));
    else
        QCOMPARE(cli::documentProblemText(*refused), QStringLiteral("receivedLine: %1 bytes; a tracker's line has at least 146, so "
                                                    "this one cannot be given back").arg(line.size()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// there because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsJson)
#include "tst_settingsjson.moc"
