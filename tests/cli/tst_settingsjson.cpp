// The settings file: texts in either form, every field through a round trip, what the reader
// refuses and how it says so, and what the writer produces against the schema in docs/.

#include "schemacheck.h"
#include "settingsjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

using quorvex::Settings;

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
    void duplicateKeys_data();
    void duplicateKeys();
    void unpairedSurrogates_data();
    void unpairedSurrogates();
    void numbersBeyondAnySetting_data();
    void numbersBeyondAnySetting();
};

namespace {

QJsonObject schema()
{
    return SchemaCheck::settingsSchema();
}

Settings unusual()
{
    Settings s;
    s.callsign = "PY2\xff";              // not UTF-8
    s.comment = "Esta\xe7\xe3o \xc3\xa9"; // Latin-1 and UTF-8 mixed
    s.symbol = QByteArray("\0", 1);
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
    QJsonObject document = cli::documentToJson(Settings{}, {});
    QJsonObject settings = document.value("settings").toObject();
    settings.insert(key, "@raw@");
    document.insert("settings", settings);
    return QJsonDocument(document).toJson(QJsonDocument::Compact).replace("\"@raw@\"", raw);
}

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
    QTest::newRow("cut utf-8") << QByteArray("Esta\xc3") << false;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
}

void TestSettingsJson::textForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asString);
    const QJsonValue value = cli::textToJson(bytes);
    QCOMPARE(value.isString(), asString);
    if (asString)
        QCOMPARE(value.toString().toUtf8(), bytes);
    else
        QCOMPARE(value.toObject().value("hex").toString().toLatin1(), bytes.toHex());
}

void TestSettingsJson::roundTripKeepsEveryByte()
{
    const Settings original = unusual();
    const QByteArray line("raw\x01line\xff");
    const QByteArray text = QJsonDocument(cli::documentToJson(original, line)).toJson();
    Settings back;
    QByteArray backLine;
    const auto problem = cli::documentFromJson(QJsonDocument::fromJson(text).object(), back, backLine);
    QVERIFY2(!problem, problem ? qPrintable(problem->key) : "");
    QCOMPARE(backLine, line);
    for (const cli::FieldInfo &info : cli::fields())
        QCOMPARE(cli::fieldText(back, info.field), cli::fieldText(original, info.field));
}

void TestSettingsJson::writtenFilesMatchTheSchema()
{
    const SchemaCheck check(schema());
    QCOMPARE(check.check(cli::documentToJson(unusual(), "abc")), QStringList());
    QCOMPARE(check.check(cli::documentToJson(Settings{}, {})), QStringList());
    for (const QJsonObject &document : {cli::documentToJson(unusual(), "abc"), cli::documentToJson(Settings{}, {})}) {
        const auto duplicate = cli::findDuplicateKey(QJsonDocument(document).toJson());
        QVERIFY2(!duplicate, duplicate ? qPrintable(duplicate->key) : "");
    }
}

void TestSettingsJson::schemaRefusesWhatTheReaderRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("unknown key") << "volume" << QJsonValue(1);
    QTest::newRow("string for a number") << "ssid" << QJsonValue("1");
    QTest::newRow("fraction") << "preamble" << QJsonValue(300.5);
    QTest::newRow("number for a flag") << "telemetry" << QJsonValue(0);
    QTest::newRow("odd hex") << "comment" << QJsonValue(QJsonObject{{"hex", "abc"}});
    QTest::newRow("hex with more keys") << "comment" << QJsonValue(QJsonObject{{"hex", "ab"}, {"x", 1}});
    QTest::newRow("number for a text") << "callsign" << QJsonValue(5);
}

void TestSettingsJson::schemaRefusesWhatTheReaderRefuses()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QJsonObject document = cli::documentToJson(Settings{}, {});
    QJsonObject settings = document.value("settings").toObject();
    settings.insert(key, value);
    document.insert("settings", settings);

    QVERIFY(!SchemaCheck(schema()).check(document).isEmpty());
    Settings read;
    QByteArray line;
    const auto problem = cli::documentFromJson(document, read, line);
    QVERIFY(problem);
    QCOMPARE(problem->key, "settings." + key);
}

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
    QTest::newRow("text bytes as given") << QByteArray("comment") << QByteArray("a\xe7") << true << QByteArray("a\xe7");
}

void TestSettingsJson::commandLineValues()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, stored);
    Settings s;
    const cli::FieldInfo *info = cli::fieldByKey(key);
    QVERIFY(info);
    QCOMPARE(cli::setFieldFromText(s, info->field, value), accepted);
    QCOMPARE(cli::fieldText(s, info->field), stored);
}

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
    QTest::newRow("escaped pair") << QByteArray("{\"\xf0\x9f\x98\x80\":1,\"\\ud83d\\ude00\":2}") << true
                                  << QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("upper-case hex escape") << QByteArray(R"({"\u00E9":1,"\u00e9":2})") << true
                                           << QString::fromUtf8("\xc3\xa9");
    QTest::newRow("after a nested object") << QByteArray(R"({"a":{"x":1,"y":[1,2]},"b":0,"a":2})") << true << "a";
    QTest::newRow("in an array's object") << QByteArray(R"({"a":[1,{"k":1},{"j":[],"k":1,"k":2}]})") << true
                                          << "a[2].k";
    QTest::newRow("root array") << QByteArray(R"([{"k":1,"k":1}])") << true << "[0].k";
    QTest::newRow("deep in objects") << deeply(1000, R"({"a":)", R"({"k":1,"k":2})", "}") << true
                                     << QString("a.").repeated(1000) + "k";

    QTest::newRow("a written file") << QJsonDocument(cli::documentToJson(unusual(), "abc")).toJson() << true << "";
    QTest::newRow("same key in two objects") << QByteArray(R"({"a":{"k":1},"b":{"k":1}})") << true << "";
    QTest::newRow("same key in array elements") << QByteArray(R"({"a":[{"k":1},{"k":1}]})") << true << "";
    QTest::newRow("inner key, then outer") << QByteArray(R"({"s":{"a":1},"a":2})") << true << "";
    QTest::newRow("a value equal to a key") << QByteArray(R"({"a":"b","b":"a"})") << true << "";
    QTest::newRow("upper and lower case") << QByteArray(R"({"a":1,"A":1})") << true << "";
    QTest::newRow("quote and brackets in a value") << QByteArray(R"({"a":"x\",\"a\":{[","b":"\\","c":1})") << true
                                                   << "";
    QTest::newRow("escaped backslash at the end") << QByteArray(R"({"a\\":1,"a":2})") << true << "";
    QTest::newRow("surrogates differ") << QByteArray(R"({"\ud800":1,"\udc00":2})") << true << "";

    // Not JSON: the scan must still end, without a crash and without a false finding.
    QTest::newRow("64 KiB of [") << QByteArray(64 * 1024, '[') << false << "";
    QTest::newRow("64 KiB of {") << QByteArray(64 * 1024, '{') << false << "";
    QTest::newRow("64 KiB of {\"a\":") << QByteArray(R"({"a":)").repeated(64 * 1024 / 5) << false << "";
    QTest::newRow("closers only") << QByteArray("]]}}]}") << false << "";
    QTest::newRow("cut in a key") << QByteArray(R"({"a":1,"a)") << false << "";
    QTest::newRow("cut after a backslash") << QByteArray(R"({"a":1,"a\)") << false << "";
    QTest::newRow("cut in an escape") << QByteArray(R"({"\u00":1,"\u00)") << false << "";
    QTest::newRow("escape with a non-hex digit") << QByteArray(R"({"\u00g1":1,"\u00g1":2})") << false << "\\u00g1";
    QTest::newRow("nothing") << QByteArray() << false << "";
}

void TestSettingsJson::duplicateKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, validJson);
    QFETCH(QString, duplicate);

    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error == QJsonParseError::NoError, validJson);

    const auto problem = cli::findDuplicateKey(json);
    QCOMPARE(problem.has_value(), !duplicate.isEmpty());
    if (problem) {
        QCOMPARE(problem->key, duplicate);
        QCOMPARE(problem->message(), duplicate + ": the key is given more than once; give it once");
    }
}

void TestSettingsJson::unpairedSurrogates_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("bytes"); // what is read when it is not refused

    QTest::newRow("high alone") << "comment" << QByteArray(R"("A\ud800B")") << true << QByteArray();
    QTest::newRow("low alone") << "callsign" << QByteArray(R"("PY2\udc00")") << true << QByteArray();
    QTest::newRow("high at the end") << "latitude" << QByteArray(R"("-23\uDBFF")") << true << QByteArray();
    QTest::newRow("pair the wrong way round") << "symbol" << QByteArray(R"("\ude00\ud83d")") << true << QByteArray();
    QTest::newRow("two highs") << "table" << QByteArray(R"("\ud83d\ud83d")") << true << QByteArray();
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
    QCOMPARE(error.error, QJsonParseError::NoError);
    Settings read;
    QByteArray line;
    const auto problem = cli::documentFromJson(document.object(), read, line);
    QCOMPARE(problem.has_value(), refused);
    if (problem) {
        QCOMPARE(problem->key, "settings." + key);
        QVERIFY2(problem->message().contains("surrogate"), qPrintable(problem->message()));
    } else {
        QCOMPARE(cli::fieldText(read, cli::fieldByKey(key.toLatin1())->field), bytes);
    }
}

void TestSettingsJson::numbersBeyondAnySetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("message"); // empty: read as the number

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
    const auto problem = cli::documentFromJson(document.object(), read, line);
    QCOMPARE(problem ? problem->message() : QString(), message);
    if (!problem)
        QCOMPARE(cli::fieldText(read, cli::fieldByKey(key.toLatin1())->field),
                 QByteArray::number(raw.toDouble(), 'f', 0));
}

QTEST_GUILESS_MAIN(TestSettingsJson)
#include "tst_settingsjson.moc"
