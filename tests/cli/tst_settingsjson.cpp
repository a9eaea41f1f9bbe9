// The settings file: texts in either form, every field through a round trip, and what the
// writer produces against the schema in docs/.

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

QTEST_GUILESS_MAIN(TestSettingsJson)
#include "tst_settingsjson.moc"
