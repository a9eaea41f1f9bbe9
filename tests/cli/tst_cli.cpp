// quorvex-cli run as a user runs it, against the board simulator on a real pseudo-terminal. The
// tests run the program's test build, whose board timings are shortened through
// QUORVEX_TEST_INTERVALS; everything else is the program.

#include "boardsim.h"
#include "boardtable.h"
#include "cli.h"
#include "words.h"
#include "configline.h"
#include "goldenlines.h"
#include "schemacheck.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "writesession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUORVEX_CLI
#error "QUORVEX_CLI must name the quorvex-cli executable"
#endif

using namespace std::chrono_literals;

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The copies every write keeps go here, never into the home folder of whoever runs the tests.
QString dataHome()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString backupsFolder()
{
    return dataHome() + QStringLiteral("/quorvex/backups");
}

QProcessEnvironment cliEnvironment(const QStringList &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // Pieces 20 ms apart: the simulator stores a write when its 146th byte comes, whatever the
    // pace; rows that act between two pieces give a longer interval of their own.
    env.insert(QStringLiteral("QUORVEX_TEST_INTERVALS"), QStringLiteral("reply=400,pulse=10,piece=20"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    for (const QString &item : extra)
        env.insert(item.section(u'=', 0, 0), item.section(u'=', 1));
    return env;
}

Run runCli(const QStringList &args, const QStringList &env = {}, const QByteArray &input = {},
           const std::function<void(QProcess &)> &setUp = {})
{
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(env));
    if (setUp)
        setUp(process);
    process.start(QStringLiteral(QUORVEX_CLI), args);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject schema()
{
    return SchemaCheck::settingsSchema();
}

// The example line with another comment, padded to its 96 bytes.
QByteArray lineWithComment(const QByteArray &comment)
{
    QByteArray line = BoardSimulator::exampleReceivedLine();
    line.replace(12, 96, comment + QByteArray(96 - comment.size(), ' '));
    return line;
}

QJsonObject validSettings()
{
    return QJsonObject{{"callsign", "PY2XYZ"}, {"ssid", 9},          {"comment", "Clube"},  {"power", 3},
                       {"direction", 1},       {"gain", 5},          {"height", 2},         {"table", "\\"},
                       {"symbol", ">"},        {"path", 1},          {"smartBeacon", false}, {"interval", 120},
                       {"fixedPosition", true}, {"latitude", "-22.9"}, {"longitude", "-43.2"}, {"preamble", 600},
                       {"telemetry", false},   {"digipeater", false}};
}

QByteArray document(const QJsonObject &settings)
{
    return QJsonDocument(QJsonObject{{"format", "quorvex-settings"}, {"version", 1}, {"settings", settings}}).toJson();
}

quorvex::Settings validAsSettings()
{
    quorvex::Settings s;
    s.callsign = "PY2XYZ";
    s.ssid = 9;
    s.comment = "Clube";
    s.power = 3;
    s.direction = 1;
    s.gain = 5;
    s.height = 2;
    s.table = "\\";
    s.symbol = ">";
    s.path = 1;
    s.smartBeacon = false;
    s.interval = 120;
    s.fixedPosition = true;
    s.latitude = "-22.9";
    s.longitude = "-43.2";
    s.preamble = 600;
    s.telemetry = false;
    s.digipeater = false;
    return s;
}

// Every event the simulator reported so far has been collected once it answers a command.
bool settle(BoardSimulator &board)
{
    board.command("settings");
    return !board.waitForEventWithPrefix("settings").isEmpty();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readPrintsTheBoard_data();
    void settingsFilesTakePositionsAsPeopleWriteThem_data();
    void portsWhyNamesTheCause_data();
    void helpFitsAnEightyColumnConsole_data();
    void helpFitsAnEightyColumnConsole();
    void portsWhyNamesTheCause();
    void checkGivesTheNetworksAdvice_data();
    void checkGivesTheNetworksAdvice();
    void checkReadsTheTracker();
    void settingsFilesTakePositionsAsPeopleWriteThem();
    void readPrintsTheBoard();
    void writeVerifiesEqual();
    void verifyOutcomes_data();
    void verifyOutcomes();
    void backupRestoresTheSameBytes();
    void refusedFilesSendNothing_data();
    void refusedFilesSendNothing();
    void refusedValuesSendNothing_data();
    void refusedValuesSendNothing();
    void dryRunPrintsTheDifferenceAndWritesNothing();
    void restoreDryRunPrintsWhatWouldChange();
    void diffComparesTwoSides_data();
    void diffComparesTwoSides();
    void copiesListNewestFirstAndRestoreTakesOne();
    void copiesFollowTheWritesAcrossTimeZones();
    void portChoiceWithoutPortOption_data();
    void portChoiceWithoutPortOption();
    void portsListsWhatIsPlugged();
    void linkFaults_data();
    void linkFaults();
    void openFailureSaysHowToGetAccess_data();
    void openFailureSaysHowToGetAccess();
    void heldPortIsNoPermissionProblem();
    void decodeAndEncode();
    void messagesFollowTheLocale_data();
    void messagesFollowTheLocale();
    void languageOptionTakesThreeNames_data();
    void languageOptionTakesThreeNames();
    void machineReadableOutputIsTheSameInEveryLanguage_data();
    void machineReadableOutputIsTheSameInEveryLanguage();
    void completionKnowsTheLanguageOption_data();
    void completionKnowsTheLanguageOption();
    void restoreEachTakesBoardsOneAfterTheOther();
    void restoreEachServesANameThatComesBack();
    void workshopServesBoardsSideBySide_data();
    void workshopServesBoardsSideBySide();
    void workshopReportOnAFullDisk_data();
    void workshopReportOnAFullDisk();
    void workshopRefusesBeforeAnyBoard_data();
    void workshopRefusesBeforeAnyBoard();
    void boardTableReadsSpreadsheetCsv_data();
    void boardTableReadsSpreadsheetCsv();
    void readTakesTheLineOnceWhole();
    void restoreRepairsABoardWhoseLineDoesNotDecode_data();
    void restoreRepairsABoardWhoseLineDoesNotDecode();
    void restoreWithoutReadingWritesABoardThatNeverAnswers();
    void verifyWaitsForTheBoardToStore();
    void backupNeverReplacesUnasked();
    void backupNeverWritesAPartialCopy();
    void standardOutputErrorsFail_data();
    void standardOutputErrorsFail();
    void backupOfAnyBoardRestoresByteForByte_data();
    void backupOfAnyBoardRestoresByteForByte();
    void inputFilesAreBounded_data();
    void inputFilesAreBounded();
    void interruptedCommandsSayWhatTheBoardHolds_data();
    void interruptedCommandsSayWhatTheBoardHolds();
    void shippedProgramReadsNoTestHook();
    void fileNamesAreTheBytesGiven();
    void unknownFieldIsACommandLineError();
    void everyWriteKeepsACopyFirst();
    void noCopyNoWrite();
    void writeChangesOnlyTheFieldsGiven_data();
    void writeChangesOnlyTheFieldsGiven();
    void backupOfALongerLineRestoresTheBoardsColumns_data();
    void backupOfALongerLineRestoresTheBoardsColumns();
    void boardLinesComeBackByteForByte_data();
    void boardLinesComeBackByteForByte();
};

// The simulators answer 30 ms after an open instead of a real board's 300: every read of these
// runs waits for one. A line that comes before the open has flushed the port is lost, and the
// board's answer to the next "Z" is taken instead, as from a real board; a row that needs the
// real start-up time gives its own (stale-first).
void TestCli::initTestCase()
{
    BoardSimulator::setDefaultArguments({QStringLiteral("--boot-delay-ms"), QStringLiteral("30")});
}

void TestCli::readPrintsTheBoard_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("table") << QString();
    QTest::newRow("json") << QStringLiteral("--json");
    QTest::newRow("line") << QStringLiteral("--line");
}

void TestCli::readPrintsTheBoard()
{
    QFETCH(QString, format);
    BoardSimulator board({"--mode", "noise"});
    QVERIFY(board.start());
    QStringList args{"read", "--port", board.devicePath()};
    if (!format.isEmpty())
        args << format;
    const Run run = runCli(args);
    QCOMPARE(run.status, 0);
    if (format.isEmpty()) {
        QVERIFY2(run.out.contains("callsign       N0CALL\n"), run.out);
        QVERIFY(run.out.contains("ssid           12\n"));
        QVERIFY(run.out.contains("comment        Teste\n"));
        QVERIFY(run.out.contains("power          2 (4 W)\n"));
        QVERIFY(run.out.contains("preamble       350\n"));
    } else if (format == QLatin1String("--json")) {
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(SchemaCheck(schema()).check(json.object()), QStringList());
        const QJsonObject settings = json.object().value("settings").toObject();
        QCOMPARE(settings.value("callsign").toString(), QStringLiteral("N0CALL"));
        QCOMPARE(settings.value("comment").toString(), QStringLiteral("Teste"));
        QCOMPARE(settings.value("latitude").toString(), QStringLiteral("-23.558000"));
        QCOMPARE(settings.value("interval").toInt(), 60);
        QCOMPARE(json.object().value("receivedLine").toString().toLatin1(), BoardSimulator::exampleReceivedLine().toHex());
    } else {
        // The noise in front of the line is not part of it.
        QCOMPARE(run.out, BoardSimulator::exampleReceivedLine() + '\n');
    }
    QCOMPARE(board.received().count('Z'), board.received().size()); // a read sends ticks only
}

void TestCli::writeVerifiesEqual()
{
    BoardSimulator board;
    QVERIFY(board.start());
    const Run run = runCli({"write", "--port", board.devicePath(), "comment=Olá, rede", "ssid=7", "table=\\",
                            "smartBeacon=off"});
    QVERIFY2(run.status == 0, run.err);
    QVERIFY2(run.err.contains("Verified"), run.err);
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("stored"), 1);

    // The example line with the four fields changed, every other column as the board had it:
    // SSID 07 (columns 11-12), the comment in UTF-8 (13-108), table "\\" (113), smart beacon 0 (116).
    const QByteArray expected = "N0CALL    07" + QByteArray("Ol\xc3\xa1, rede").leftJustified(96, ' ') + "2010"
                                + "\\f000600-23.558000-51.054000035011";
    QVERIFY2(board.received().contains(golden::piecesOfLine(expected).join()), board.received());

    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.status, 0);
    QCOMPARE(back.out, expected + '\n');
}

void TestCli::verifyOutcomes_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    // The write sends comment=Novo over the example line; the board keeps something else.
    QTest::newRow("stores a corrupted copy") << QStringList{"--mode", "corrupt"} << QStringList() << 6
                                             << QByteArray("column 13 (comment): sent \"N\", the tracker has \"X\"");
    QTest::newRow("a NUL in the callsign's padding")
        << QStringList{"--store-patch", "8:00"} << QStringList() << 6
        << QByteArray("column 8 (callsign): sent \" \", the tracker has hex:00");
    QTest::newRow("a TAB among the comment's blanks")
        << QStringList{"--store-patch", "40:09"} << QStringList() << 6
        << QByteArray("column 40 (comment): sent \" \", the tracker has hex:09");
    QTest::newRow("the comment one column further")
        << QStringList{"--store-patch", "13:204e6f766f"} << QStringList() << 6
        << QByteArray("columns 13-17 (comment): sent \"Novo \", the tracker has \" Novo\"");
    QTest::newRow("another digipeater flag")
        << QStringList{"--store-patch", "146:30"} << QStringList() << 6 << QByteArray("column 146 (digipeater)");
    QTest::newRow("a 149-byte line, the first 146 the same")
        << QStringList{"--mode", "length", "--line-length", "149"} << QStringList() << 0 << QByteArray("Verified:");
    // The board's old line is on its way when the verify opens the port again; the restarted
    // board's line comes after the pulse.
    QTest::newRow("a stale line before the fresh one")
        << QStringList{"--mode", "stale-first", "--boot-delay-ms", "1500"}
        << QStringList{"QUORVEX_TEST_INTERVALS=reply=3000,pulse=500,piece=50"} << 0 << QByteArray("Verified:");
    // The verify gives up after eight reply ticks; they need not be a real board's 3 s.
    QTest::newRow("silent after the write")
        << QStringList{"--mode", "silent-after-write"} << QStringList{"QUORVEX_TEST_INTERVALS=reply=100,pulse=10,piece=50"} << 7
        << QByteArray("Could not verify: all six pieces were sent, but the tracker on ");
    // Unplugged once the last piece is in, during the pause before the verify. The pause is long
    // enough for a loaded simulator to take that piece and go before the verify opens the port.
    QTest::newRow("unplugged after the last piece")
        << QStringList{"--mode", "vanish-after", "--vanish-after", "146"}
        << QStringList{"QUORVEX_TEST_INTERVALS=reply=400,pulse=10,piece=300"} << 7
        << QByteArray(" could not be opened again to read it back:\nCannot open ");
}

void TestCli::verifyOutcomes()
{
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, env);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    BoardSimulator board(simulator);
    QVERIFY(board.start());
    const Run run = runCli({"write", "--port", board.devicePath(), "comment=Novo"}, env);
    QVERIFY2(run.status == status, run.err);
    QVERIFY2(run.err.contains(message), run.err);
    if (status == 7)
        QVERIFY2(run.err.contains("The tracker was not checked"), run.err);
    if (status != 0)
        QVERIFY(!run.err.contains("Verified:"));
    if (simulator.contains("vanish-after")) {
        QVERIFY(board.waitForEvent("vanish"));
        return;
    }
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("stored"), 1);
    if (simulator.contains("stale-first"))
        QCOMPARE(board.eventCount("stale"), 2); // the read's open and the verify's
}

void TestCli::backupRestoresTheSameBytes()
{
    // "Estação" in Latin-1, as another tool may have left it: not UTF-8.
    const QByteArray original = lineWithComment("Esta\xe7\xe3o Norte");
    BoardSimulator board({"--line-hex", QString::fromLatin1(original.toHex())});
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("backup.json");

    const Run backup = runCli({"backup", "--port", board.devicePath(), file});
    QVERIFY2(backup.status == 0, backup.err);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(saved.readAll()).object();
    QCOMPARE(SchemaCheck(schema()).check(json), QStringList());
    QCOMPARE(json.value("settings").toObject().value("comment").toObject().value("hex").toString().toLatin1(),
             QByteArray("Esta\xe7\xe3o Norte").toHex());
    QCOMPARE(json.value("receivedLine").toString().toLatin1(), original.toHex());

    const Run change = runCli({"write", "--port", board.devicePath(), "comment=Outra coisa", "callsign=PY2QQ"});
    QVERIFY2(change.status == 0, change.err);
    const Run changed = runCli({"read", "--port", board.devicePath(), "--line"});
    QVERIFY(changed.out != original + '\n');

    const Run restore = runCli({"restore", "--port", board.devicePath(), file});
    QVERIFY2(restore.status == 0, restore.err);
    QVERIFY(restore.err.contains("Verified"));
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, original + '\n');
}

void TestCli::refusedFilesSendNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("message");
    QJsonObject unknown = validSettings();
    unknown.insert("volume", 3);
    QJsonObject missing = validSettings();
    missing.remove("preamble");
    QJsonObject wrongType = validSettings();
    wrongType.insert("ssid", "9");
    QJsonObject fraction = validSettings();
    fraction.insert("interval", 60.5);
    QJsonObject badHex = validSettings();
    badHex.insert("comment", QJsonObject{{"hex", "4g"}});
    QJsonObject flag = validSettings();
    flag.insert("telemetry", 1);

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QByteArray("is not a JSON file");
    QTest::newRow("an array") << QByteArray("[]") << QByteArray("one JSON object");
    QTest::newRow("other format") << QByteArray(R"({"format": "x", "version": 1, "settings": {}})") << QByteArray("format:");
    QTest::newRow("version 2") << QByteArray(R"({"format": "quorvex-settings", "version": 2, "settings": {}})")
                               << QByteArray("version: only version 1");
    QTest::newRow("unknown top key") << QByteArray(R"({"format": "quorvex-settings", "version": 1, "settings": {}, "x": 1})")
                                     << QByteArray("x: unknown key");
    QTest::newRow("unknown setting") << document(unknown) << QByteArray("settings.volume: unknown key");
    QTest::newRow("missing setting") << document(missing) << QByteArray("settings.preamble: missing");
    QTest::newRow("number as string") << document(wrongType) << QByteArray("settings.ssid: must be a whole number");
    QTest::newRow("fraction") << document(fraction) << QByteArray("settings.interval: must be a whole number");
    QTest::newRow("bad hex") << document(badHex) << QByteArray("settings.comment: must be a string or");
    QTest::newRow("flag as number") << document(flag) << QByteArray("settings.telemetry: must be true or false");
    QByteArray twice = document(validSettings());
    twice.replace("\"ssid\": 9", "\"ssid\": 9, \"ssid\": 3");
    QTest::newRow("a key given twice") << twice << QByteArray("settings.ssid: given more than once");
    QByteArray surrogate = document(validSettings());
    surrogate.replace("\"Clube\"", "\"A\\ud800B\"");
    QTest::newRow("lone surrogate") << surrogate << QByteArray("settings.comment: holds half of a UTF-16 surrogate pair");
    QByteArray huge = document(validSettings());
    huge.replace("\"interval\": 120", "\"interval\": 1e12");
    QTest::newRow("whole number past 32 bits")
        << huge << QByteArray("settings.interval: 1000000000000 is out of range; it must be from 20 to 999.");
}

void TestCli::refusedFilesSendNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.json");
    QVERIFY(writeFile(file, content));
    for (const QStringList &args : {QStringList{"restore", "--port", board.devicePath(), file}, QStringList{"encode", file}}) {
        const Run run = runCli(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), run.err);
        QVERIFY(run.out.isEmpty());
    }
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), 0);
    QVERIFY(board.received().isEmpty());
}

void TestCli::refusedValuesSendNothing_data()
{
    // Each value both in a file to restore and as FIELD=VALUE to write.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QByteArray>("message");
    const QByteArray wide(97, 'a');
    QTest::newRow("ssid 16") << "ssid" << QJsonValue(16) << "ssid=16" << QByteArray("ssid: 16 is out of range; it must be from 0 to 15");
    QTest::newRow("ssid -1") << "ssid" << QJsonValue(-1) << "ssid=-1" << QByteArray("ssid: -1 is out of range");
    QTest::newRow("interval 19") << "interval" << QJsonValue(19) << "interval=19" << QByteArray("from 20 to 999");
    QTest::newRow("preamble 5001") << "preamble" << QJsonValue(5001) << "preamble=5001" << QByteArray("from 250 to 5000");
    QTest::newRow("power past its list") << "power" << QJsonValue(10) << "power=10" << QByteArray("power: 10 is out of range; it must be from 0 to 9");
    QTest::newRow("direction past its list") << "direction" << QJsonValue(9) << "direction=9" << QByteArray("from 0 to 8");
    QTest::newRow("height past its list") << "height" << QJsonValue(7) << "height=7" << QByteArray("from 0 to 6");
    QTest::newRow("path past its list") << "path" << QJsonValue(4) << "path=4" << QByteArray("from 0 to 3");
    QTest::newRow("table") << "table" << QJsonValue("x") << "table=x" << QByteArray("table: must be \"/\" or \"\\\"");
    QTest::newRow("comment 97 bytes") << "comment" << QJsonValue(QString::fromLatin1(wide)) << "comment=" + QString::fromLatin1(wide)
                                      << QByteArray("comment: 97 bytes is too long; at most 96 bytes");
    // 48 letters that take two bytes each: 48 characters, 96 bytes, plus one more byte.
    QTest::newRow("comment counted in bytes") << "comment" << QJsonValue(QString(48, u'ç') + u'a') << QString(48, u'ç').prepend("comment=") + u'a'
                                              << QByteArray("comment: 97 bytes");
    QTest::newRow("callsign 11 bytes") << "callsign" << QJsonValue("PY2ABCDEFGH") << "callsign=PY2ABCDEFGH" << QByteArray("at most 10 bytes");
    QTest::newRow("symbol 2 bytes") << "symbol" << QJsonValue("é") << "symbol=é" << QByteArray("symbol: 2 bytes is too long; at most 1 bytes");
    QTest::newRow("latitude 11 bytes") << "latitude" << QJsonValue("-23.5580001") << "latitude=-23.5580001" << QByteArray("latitude: 11 bytes");
    QTest::newRow("longitude 11 bytes") << "longitude" << QJsonValue("-51.0540001") << "longitude=-51.0540001" << QByteArray("longitude: 11 bytes");
    // Values the next read could not get back: the line would be shifted, or end early.
    QTest::newRow("callsign -PY2") << "callsign" << QJsonValue("-PY2") << "callsign=-PY2"
                                   << QByteArray("callsign: \"-PY2\" must begin with a letter or a digit");
    QTest::newRow("callsign after a blank") << "callsign" << QJsonValue(" N0CALL") << "callsign= N0CALL"
                                            << QByteArray("must begin with a letter or a digit");
    QTest::newRow("empty callsign") << "callsign" << QJsonValue("") << "callsign=" << QByteArray("callsign: must not be empty");
    QTest::newRow("comment with LF") << "comment" << QJsonValue("a\nb") << "comment=a\nb"
                                     << QByteArray("comment: hex:610a62 holds a control character");
    QTest::newRow("comment with CR LF") << "comment" << QJsonValue("x\r\ny") << "comment=x\r\ny"
                                        << QByteArray("comment: hex:780d0a79 holds a control character");
    QTest::newRow("symbol CR") << "symbol" << QJsonValue("\r") << "symbol=\r" << QByteArray("symbol: hex:0d holds");
    QTest::newRow("latitude with TAB") << "latitude" << QJsonValue("-23\t5") << "latitude=-23\t5" << QByteArray("latitude: hex:");
    // A callsign is A-Z and 0-9; a coordinate a decimal number with a point.
    const QByteArray letters = "may hold only the letters A to Z and digits, like PY2ABC";
    QTest::newRow("callsign with accents") << "callsign" << QJsonValue("pu2ção") << "callsign=pu2ção"
                                           << "callsign: \"pu2ção\" " + letters;
    QTest::newRow("callsign with a hyphen") << "callsign" << QJsonValue("PY2-AB") << "callsign=PY2-AB"
                                            << "callsign: \"PY2-AB\" " + letters;
    // A coordinate is a position as people write it, on Earth.
    QTest::newRow("latitude with two points")
        << "latitude" << QJsonValue("-23.5.5") << "latitude=-23.5.5"
        << QByteArray("latitude: \"-23.5.5\" is not a latitude; write it like -23.5505");
    QTest::newRow("longitude that is a word")
        << "longitude" << QJsonValue("oeste") << "longitude=oeste"
        << QByteArray("longitude: \"oeste\" is not a longitude; write it like -46.6333");
    QTest::newRow("latitude beyond 90") << "latitude" << QJsonValue("-90.5") << "latitude=-90.5"
                                        << QByteArray("latitude: -90.5 is out of range; it must be from -90 to 90.");
    QTest::newRow("longitude beyond 180")
        << "longitude" << QJsonValue("181.0") << "longitude=181.0"
        << QByteArray("longitude: 181.0 is out of range; it must be from -180 to 180.");
    QTest::newRow("latitude beyond 90 in DMS")
        << "latitude" << QJsonValue("90°30'N") << "latitude=90°30'N"
        << QByteArray("latitude: 90.5 is out of range; it must be from -90 to 90.");
    QTest::newRow("a longitude in the latitude") << "latitude" << QJsonValue("46.6W") << "latitude=46.6W"
                                                 << QByteArray("latitude: \"46.6W\" is a longitude (E or W)");
    QTest::newRow("a sign and a letter") << "latitude" << QJsonValue("-23.5S") << "latitude=-23.5S"
                                         << QByteArray("latitude: \"-23.5S\" has both a sign and a hemisphere letter");
    QTest::newRow("sixty minutes") << "longitude" << QJsonValue("46°60'W") << "longitude=46°60'W"
                                   << QByteArray("longitude: \"46°60'W\" has minutes or seconds of 60 or more.");
}

void TestCli::refusedValuesSendNothing()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, assignment);
    QFETCH(QByteArray, message);
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.json");
    QJsonObject settings = validSettings();
    settings.insert(key, value);
    QVERIFY(writeFile(file, document(settings)));

    const Run restore = runCli({"restore", "--port", board.devicePath(), file});
    QCOMPARE(restore.status, 2);
    QVERIFY2(restore.err.contains(message), restore.err);
    QVERIFY(restore.err.contains("Nothing was sent"));
    QVERIFY2(restore.err.startsWith(file.toUtf8() + ": settings."), restore.err); // which file, which key
    const Run encode = runCli({"encode", file});
    QCOMPARE(encode.status, 2);
    QVERIFY2(encode.err.contains(message), encode.err);
    QVERIFY2(!encode.err.contains("Nothing was sent"), encode.err); // encode never sends anything
    QVERIFY(encode.out.isEmpty());
    const Run write = runCli({"write", "--port", board.devicePath(), assignment});
    QCOMPARE(write.status, 2);
    QVERIFY2(write.err.contains(message), write.err);
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), 0);
    QVERIFY(board.received().isEmpty());
}

// A dry run prints what the board would hold afterwards against what it holds: the fields given
// that change, as the settings file shows them, and the columns whose bytes change where the value
// does not. Nothing is written and no copy kept.
void TestCli::dryRunPrintsTheDifferenceAndWritesNothing()
{
    const QByteArray line = QByteArray(BoardSimulator::exampleReceivedLine()).replace(116, 3, " 60");
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex())});
    QVERIFY(board.start());
    QDir(backupsFolder()).removeRecursively();
    const Run run = runCli({"write", "--port", board.devicePath(), "--dry-run", "callsign=py2abc", "power=5",
                            "interval=60"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("callsign: \"N0CALL\" → \"PY2ABC\"\n"
                                 "power: 2 (4 W) → 5 (25 W)\n"
                                 "line column 117 (interval): \" \" → \"0\"\n"));
    QVERIFY2(run.err.endsWith("Dry run: nothing was written.\n"), run.err);
    QCOMPARE(board.received().count('Z'), board.received().size()); // the read's ticks, nothing else
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), 1);
    QCOMPARE(board.eventCount("stored"), 0);
    QVERIFY(!QDir(backupsFolder()).exists());

    // A value the board already holds, in the bytes it holds it, changes nothing.
    const Run same = runCli({"write", "--port", board.devicePath(), "--dry-run", "ssid=12"});
    QCOMPARE(same.status, 0);
    QCOMPARE(same.out, QByteArray());
    QVERIFY2(same.err.contains("No difference: the tracker already holds what would be written."), same.err);
}

void TestCli::restoreDryRunPrintsWhatWouldChange()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    QDir(backupsFolder()).removeRecursively();
    const Run run = runCli({"restore", "--dry-run", "--port", board.devicePath(), file});
    QCOMPARE(run.status, 0);
    // What the board would hold: the coordinates as the write pads them, not as the file has them.
    QCOMPARE(run.out, QByteArray("callsign: \"N0CALL\" → \"PY2XYZ\"\n"
                                 "ssid: 12 → 9\n"
                                 "comment: \"Teste\" → \"Clube\"\n"
                                 "power: 2 (4 W) → 3 (9 W)\n"
                                 "direction: 0 (omni) → 1 (45°)\n"
                                 "gain: 1 (1 dB) → 5 (5 dB)\n"
                                 "height: 0 (3 m) → 2 (12 m)\n"
                                 "table: \"/\" → \"\\\\\"\n"
                                 "symbol: \"f\" → \">\"\n"
                                 "path: 0 (WIDE1-1) → 1 (WIDE2-1)\n"
                                 "smartBeacon: true → false\n"
                                 "interval: 60 → 120\n"
                                 "fixedPosition: false → true\n"
                                 "latitude: \"-23.558000\" → \"-22.900000\"\n"
                                 "longitude: \"-51.054000\" → \"-43.200000\"\n"
                                 "preamble: 350 → 600\n"
                                 "telemetry: true → false\n"
                                 "digipeater: true → false\n"));
    QVERIFY2(run.err.endsWith("Dry run: nothing was written.\n"), run.err);
    QVERIFY(settle(board));
    QCOMPARE(board.received().count('Z'), board.received().size());
    QCOMPARE(board.eventCount("stored"), 0);
    QVERIFY(!QDir(backupsFolder()).exists());

    // A board whose line does not decode is compared by its columns.
    BoardSimulator echoing({"--line-hex", QString::fromLatin1(QByteArray(BoardSimulator::exampleReceivedLine())
                                                                  .replace(10, 2, "?1")
                                                                  .toHex())});
    QVERIFY(echoing.start());
    const QString backup = dir.filePath("backup.json");
    QVERIFY(writeFile(backup, QJsonDocument(quorvex::documentToJson(*quorvex::settingsOfKeptLine(
                                                                    BoardSimulator::exampleReceivedLine()),
                                                                BoardSimulator::exampleReceivedLine()))
                                  .toJson()));
    const Run columns = runCli({"restore", "--dry-run", "--port", echoing.devicePath(), backup});
    QCOMPARE(columns.status, 0);
    QCOMPARE(columns.out, QByteArray("line columns 11-12 (ssid): \"?1\" → \"12\"\n"));
    QVERIFY2(columns.err.contains("The tracker's line does not decode: its columns are compared, not its settings."), columns.err);

    // It compares one board, read first.
    for (const char *option : {"--each", "--without-read"}) {
        const Run refused = runCli({"restore", "--dry-run", option, file});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("does not go with --each or --without-read"), refused.err);
    }
}

namespace {

// A backup of a board that sent `line`: its settings and the line.
QByteArray backupOf(const QByteArray &line)
{
    return QJsonDocument(quorvex::documentToJson(*quorvex::settingsOfKeptLine(line), line)).toJson();
}

} // namespace

// diff A B: settings files, kept copies or the board, in either order. Exit status as diff(1)'s.
void TestCli::diffComparesTwoSides_data()
{
    QTest::addColumn<QByteArray>("fileA");      // written to A
    QTest::addColumn<QByteArray>("fileB");      // written to B
    QTest::addColumn<QByteArray>("boardLine");  // what the board sends; none: no board
    QTest::addColumn<QStringList>("arguments"); // A and B stand for the files' paths
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out"); // for --json, a JSON text equal to what is printed
    QTest::addColumn<QByteArray>("err"); // part of it

    const QByteArray example = BoardSimulator::exampleReceivedLine();
    const QByteArray none;
    QTest::newRow("same: a backup and the board") << backupOf(example) << none << example
                                                  << QStringList{"A", "board"} << 0 << none << none;
    QTest::newRow("same: a file and itself") << document(validSettings()) << none << none << QStringList{"A", "A"} << 0
                                             << none << none;
    QTest::newRow("one field") << backupOf(lineWithComment("Outro")) << none << example << QStringList{"A", "board"}
                               << 1 << QByteArray("comment: \"Outro\" → \"Teste\"\n") << none;
    QTest::newRow("the board on the left") << backupOf(example) << none
                                           << QByteArray(example).replace(10, 2, "07") << QStringList{"board", "A"}
                                           << 1 << QByteArray("ssid: 7 → 12\n") << none;
    QTest::newRow("texts in hex") << backupOf(lineWithComment("Esta\xe7\xe3o")) << backupOf(lineWithComment("Estação"))
                                  << none << QStringList{"A", "B"} << 1
                                  << QByteArray("comment: {\"hex\": \"45737461e7e36f\"} → \"Estação\"\n") << none;
    QTest::newRow("a text with a quote and a tab")
        << backupOf(lineWithComment("say \"hi\"\tnow")) << backupOf(example) << none << QStringList{"A", "B"} << 1
        << QByteArray("comment: \"say \\\"hi\\\"\\tnow\" → \"Teste\"\n") << none;
    QTest::newRow("received line only") << backupOf(QByteArray(example).replace(116, 3, " 60")) << backupOf(example)
                                        << none << QStringList{"A", "B"} << 1
                                        << QByteArray("line column 117 (interval): \" \" → \"0\"\n") << none;
    QTest::newRow("a file without a line against the board")
        << [&] {
               quorvex::Settings settings = *quorvex::settingsOfKeptLine(example);
               settings.callsign = "PY2XYZ";
               return QJsonDocument(quorvex::documentToJson(settings, {})).toJson();
           }()
        << none << example << QStringList{"A", "board"} << 1
        << QByteArray("callsign: \"PY2XYZ\" → \"N0CALL\"\n") << none;
    QTest::newRow("a board whose line does not decode")
        << backupOf(example) << none << QByteArray(example).replace(10, 2, "?1") << QStringList{"board", "A"} << 1
        << QByteArray("line columns 11-12 (ssid): \"?1\" → \"12\"\n")
        << QByteArray("board holds a tracker's line that does not decode: its columns are compared, not its settings.");
    QTest::newRow("json") << backupOf(lineWithComment("Esta\xe7\xe3o")) << backupOf(QByteArray(example).replace(116, 3, " 60"))
                          << none << QStringList{"--json", "A", "B"} << 1
                          << QByteArray(R"({"same": false, "settingsCompared": true, "linesCompared": true,
                                "fields": [{"field": "comment", "old": {"hex": "45737461e7e36f"}, "new": "Teste"}],
                                "lineColumns": [{"first": 117, "last": 117, "field": "interval", "old": "0", "new": " "}]})")
                          << none;
    QTest::newRow("json, the same") << backupOf(example) << none << example << QStringList{"--json", "board", "A"} << 0
                                    << QByteArray(R"({"same": true, "settingsCompared": true, "linesCompared": true,
                                          "fields": [], "lineColumns": []})")
                                    << none;
    QTest::newRow("missing file: the board is not read")
        << none << none << example << QStringList{"missing.json", "board"} << 2 << none << QByteArray("Cannot read ");
    QTest::newRow("a file that is no settings file") << QByteArray("{\"format\": \"other\"}") << none << example
                                                     << QStringList{"board", "A"} << 2 << none
                                                     << QByteArray("format: must be \"quorvex-settings\"");
    QTest::newRow("one side: a wrong command line is 2")
        << backupOf(example) << none << none << QStringList{"A"} << 2 << none << QByteArray("diff needs two sides");
    QTest::newRow("an unknown option is 2") << backupOf(example) << none << none << QStringList{"--line", "A", "A"}
                                            << 2 << none << QByteArray("does not go with this command");
    QTest::newRow("the board twice") << none << none << example << QStringList{"board", "board"} << 2 << none
                                     << QByteArray("Only one side of diff can be the board.");
    QTest::newRow("a copy that is not there") << backupOf(example) << none << none << QStringList{"copy:1", "A"} << 2
                                              << none << QByteArray("There is no copy 1: no copy is kept in ");
    QTest::newRow("a copy number that is none") << backupOf(example) << none << none << QStringList{"copy:x", "A"}
                                                << 2 << none << QByteArray("\"x\" is no copy's number");
}

void TestCli::diffComparesTwoSides()
{
    QFETCH(QByteArray, fileA);
    QFETCH(QByteArray, fileB);
    QFETCH(QByteArray, boardLine);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QDir(backupsFolder()).removeRecursively();
    QTemporaryDir dir;
    QStringList args{"diff"};
    for (const QString &argument : arguments)
        args << (argument == "A" || argument == "B" || argument.endsWith(".json") ? dir.filePath(argument) : argument);
    if (!fileA.isEmpty())
        QVERIFY(writeFile(dir.filePath("A"), fileA));
    if (!fileB.isEmpty())
        QVERIFY(writeFile(dir.filePath("B"), fileB));
    std::unique_ptr<BoardSimulator> board;
    if (!boardLine.isEmpty()) {
        board = std::make_unique<BoardSimulator>(QStringList{"--line-hex", QString::fromLatin1(boardLine.toHex())});
        QVERIFY(board->start());
        args << "--port" << board->devicePath();
    }
    const Run run = runCli(args);
    QVERIFY2(run.status == status, run.err);
    if (args.contains("--json") && status < 2) {
        QJsonParseError error{};
        const QJsonDocument printed = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(printed, QJsonDocument::fromJson(out));
    } else {
        QCOMPARE(run.out, out);
    }
    QVERIFY2(run.err.contains(err), run.err);
    if (board) {
        QVERIFY(settle(*board));
        QCOMPARE(board->eventCount("stored"), 0);
        QCOMPARE(board->received().count('Z'), board->received().size()); // read as read does, nothing written
        // A side that cannot be read ends the command before the board is opened.
        if (status > 1)
            QCOMPARE(board->eventCount("open"), 0);
    }
}

// Going back after a write that went wrong: the copies newest first, one compared with the board,
// and restored by its number.
void TestCli::copiesListNewestFirstAndRestoreTakesOne()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QDir(backupsFolder()).removeRecursively();
    const Run none = runCli({"copies"});
    QCOMPARE(none.status, 0);
    QCOMPARE(none.out, QByteArray());
    QVERIFY2(none.err.contains("No copy is kept in " + backupsFolder().toUtf8() + " yet"), none.err);

    const QByteArrayList comments{"Um", "Dois", "Tres"};
    for (const QByteArray &comment : comments) {
        const Run write = runCli({"write", "--port", board.devicePath(), "comment=" + QString::fromUtf8(comment)});
        QVERIFY2(write.status == 0, write.err);
    }

    // Newest first: each copy holds what the board held before the write after it.
    const Run listed = runCli({"copies", "--json"});
    QCOMPARE(listed.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(listed.out).object();
    QCOMPARE(json.value("folder").toString(), backupsFolder());
    QCOMPARE(json.value("more").toBool(true), false);
    const QJsonArray copies = json.value("copies").toArray();
    QCOMPARE(copies.size(), 3);
    const QByteArrayList held{"Dois", "Um", "Teste"};
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject copy = copies.at(i).toObject();
        QCOMPARE(copy.value("number").toInt(), i + 1);
        QCOMPARE(copy.value("callsign").toString(), QStringLiteral("N0CALL"));
        QCOMPARE(copy.value("lineAlone").toBool(true), false);
        const QString path = copy.value("path").toString();
        QCOMPARE(QFileInfo(path).absolutePath(), backupsFolder());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray kept = QJsonDocument::fromJson(file.readAll()).object().value("settings").toObject().value("comment").toString().toUtf8();
        QCOMPARE(kept, held.at(i));
        if (i > 0)
            QVERIFY(copy.value("time").toString() <= copies.at(i - 1).toObject().value("time").toString());
        paths << path;
    }
    const Run table = runCli({"copies"});
    QCOMPARE(table.status, 0);
    const QByteArrayList rows = table.out.trimmed().split('\n');
    QCOMPARE(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(rows.at(i).startsWith(QByteArray::number(i + 1) + "  "), rows.at(i));
        QVERIFY2(rows.at(i).contains("  N0CALL  "), rows.at(i));
        QVERIFY2(rows.at(i).endsWith(paths.at(i).toUtf8()), rows.at(i));
    }
    QVERIFY2(table.err.contains("quorvex-cli restore --copy N"), table.err);

    // The copy from before the first write, against the board, then given back.
    const Run before = runCli({"diff", "copy:3", "board", "--port", board.devicePath()});
    QCOMPARE(before.status, 1);
    QCOMPARE(before.out, QByteArray("comment: \"Teste\" → \"Tres\"\n"));
    const Run restore = runCli({"restore", "--copy", "3", "--port", board.devicePath()});
    QVERIFY2(restore.status == 0, restore.err);
    QVERIFY2(restore.err.startsWith("Copy 3: N0CALL, kept "), restore.err);
    QVERIFY2(restore.err.contains(paths.at(2).toUtf8()), restore.err);
    QVERIFY(restore.err.contains("Verified"));
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, BoardSimulator::exampleReceivedLine() + '\n'); // byte for byte

    // The restore kept a copy of its own first: the wrong settings are now copy 1, and what was
    // copy 3 is copy 4.
    const Run after = runCli({"copies", "--json"});
    const QJsonArray four = QJsonDocument::fromJson(after.out).object().value("copies").toArray();
    QCOMPARE(four.size(), 4);
    QCOMPARE(four.at(3).toObject().value("path").toString(), paths.at(2));
    QCOMPARE(runCli({"diff", "copy:4", "board", "--port", board.devicePath()}).status, 0);
    const Run undo = runCli({"diff", "board", "copy:1", "--port", board.devicePath()});
    QCOMPARE(undo.out, QByteArray("comment: \"Teste\" → \"Tres\"\n"));

    // The path a copy is listed with does as well as its number.
    const Run byPath = runCli({"restore", "--dry-run", "--copy", paths.at(1), "--port", board.devicePath()});
    QCOMPARE(byPath.status, 0);
    QCOMPARE(byPath.out, QByteArray("comment: \"Teste\" → \"Um\"\n"));

    // No such copy: nothing is read or sent.
    QVERIFY(settle(board));
    const int opened = board.eventCount("open");
    const Run missing = runCli({"restore", "--copy", "9", "--port", board.devicePath()});
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.contains("There is no copy 9: 4 are kept; see quorvex-cli copies."), missing.err);
    // Copy 0 is a number no copy has (status 2); the rest is a wrong command line (status 1).
    const std::vector<std::pair<QStringList, int>> wrongs{{{"--copy", "0"}, 2},
                                                          {{"--copy", "000"}, 2},
                                                          {{"--copy", "1", paths.at(0)}, 1},
                                                          {{"--copy"}, 1},
                                                          {{"--copy="}, 1}};
    for (const auto &[wrong, status] : wrongs) {
        const Run refused = runCli(QStringList{"restore", "--port", board.devicePath()} + wrong);
        QVERIFY2(refused.status == status, qPrintable(wrong.join(' ') + ": " + refused.err));
        if (status == 2)
            QVERIFY2(refused.err.contains("is no copy's number: copies are numbered from 1"), refused.err);
    }
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), opened);
}

// Copy 1 is the latest write's, whatever the clock said: two writes, the second in a time zone
// two hours behind (its copy's name shows the earlier time); and files that only have a copy's
// name, more than a list shows, hide no copy.
void TestCli::copiesFollowTheWritesAcrossTimeZones()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir home;
    const QString folder = home.path() + "/quorvex/backups";
    QStringList kept;
    for (const char *zone : {"BRT3", "EST5"}) {
        const Run write = runCli({"write", "--port", board.devicePath(), "comment=" + QString::fromLatin1(zone)},
                                 {"XDG_DATA_HOME=" + home.path(), "TZ=" + QString::fromLatin1(zone)});
        QVERIFY2(write.status == 0, write.err);
        const QRegularExpressionMatch path =
            QRegularExpression("kept in (\\S+\\.quorvex\\.json)").match(QString::fromUtf8(write.err));
        QVERIFY2(path.hasMatch(), write.err);
        kept << path.captured(1);
    }
    QVERIFY(QFileInfo(kept[1]).fileName() < QFileInfo(kept[0]).fileName());
    for (int i = 0; i <= 1000; ++i)
        QVERIFY(writeFile(folder + "/N0CALL-20990101-" + QTime(0, 0).addSecs(i).toString("HHmmss") + ".quorvex.json",
                          "not a copy"));

    const Run listed = runCli({"copies", "--json"}, {"XDG_DATA_HOME=" + home.path()});
    QCOMPARE(listed.status, 0);
    const QJsonArray copies = QJsonDocument::fromJson(listed.out).object().value("copies").toArray();
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies.at(0).toObject().value("path").toString(), kept[1]);
    QCOMPARE(copies.at(1).toObject().value("path").toString(), kept[0]);
    const Run one =
        runCli({"restore", "--dry-run", "--copy", "1", "--port", board.devicePath()}, {"XDG_DATA_HOME=" + home.path()});
    QVERIFY2(one.status == 0, one.err);
    QVERIFY2(one.err.contains("Copy 1: N0CALL, kept ") && one.err.contains(kept[1].toUtf8()), one.err);
}

void TestCli::portChoiceWithoutPortOption_data()
{
    QTest::addColumn<int>("boards");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("none") << 0 << 3
                          << QByteArray(
                                 "No serial port found. Check the connections, that the board is on and that its "
                                 "drivers are installed.\nquorvex-cli ports --why shows the adapters");
    QTest::newRow("one") << 1 << 0 << QByteArray("Reading the tracker on ");
    QTest::newRow("two") << 2 << 3 << QByteArray("several serial ports; choose one with --port");
}

void TestCli::portChoiceWithoutPortOption()
{
    QFETCH(int, boards);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    std::vector<std::unique_ptr<BoardSimulator>> sims;
    for (int i = 0; i < boards; ++i) {
        sims.push_back(std::make_unique<BoardSimulator>());
        QVERIFY(sims.back()->start());
        QVERIFY(QFile::link(sims.back()->devicePath(), dir.filePath(QStringLiteral("tty%1").arg(i))));
    }
    const Run run = runCli({"read", "--line"}, {"QUORVEX_TEST_PORTS_DIR=" + dir.path()});
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), run.err);
    if (boards == 1) { // the port taken is named before anything else happens
        QCOMPARE(run.out, BoardSimulator::exampleReceivedLine() + '\n');
        QVERIFY2(run.err.startsWith("Reading the tracker on " + dir.filePath("tty0").toUtf8() + "..."), run.err);
    }
    if (boards == 2) // every port is named, so the user can choose
        QVERIFY(run.err.contains(dir.filePath("tty0").toUtf8()) && run.err.contains(dir.filePath("tty1").toUtf8()));
}

void TestCli::portsListsWhatIsPlugged()
{
    QTemporaryDir dir;
    BoardSimulator board;
    QVERIFY(board.start());
    QVERIFY(QFile::link(board.devicePath(), dir.filePath("ttyA")));
    QVERIFY(QFile::link("/nonexistent/tty", dir.filePath("ttyGone"))); // unplugged
    const Run json = runCli({"ports", "--json"}, {"QUORVEX_TEST_PORTS_DIR=" + dir.path()});
    QCOMPARE(json.status, 0);
    const QJsonArray ports = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.at(0).toObject().value("path").toString(), dir.filePath("ttyA"));
    for (const char *key : {"description", "manufacturer", "serialNumber", "vendorId", "productId", "chip"})
        QVERIFY2(ports.at(0).toObject().contains(key), key);
    const Run text = runCli({"ports"}, {"QUORVEX_TEST_PORTS_DIR=" + dir.path()});
    QCOMPARE(text.status, 0);
    QCOMPARE(text.out, dir.filePath("ttyA").toUtf8() + "\t-\t-\t-\t-\n");
}

// ports --why names the adapters the system sees and why none gives a port, from the system's
// own tables: here a tree laid out as sysfs and procfs are.
void TestCli::portsWhyNamesTheCause_data()
{
    QTest::addColumn<QStringList>("tree"); // FILE=TEXT, or LINK->TARGET, under the root
    QTest::addColumn<QString>("denied");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QByteArray>("said");
    const QString ch340 = "sys/bus/usb/devices/1-1";
    QTest::newRow("nothing plugged in") << QStringList{} << QString() << "no-adapter"
                                        << QByteArray("a charge-only cable gives no port");
    QTest::newRow("a CH340 brltty took") << QStringList{ch340 + "/idVendor=1a86", ch340 + "/idProduct=7523",
                                                        ch340 + ":1.0/bInterfaceClass=ff",
                                                        ch340 + ":1.0/driver->sys/bus/usb/drivers/usbfs",
                                                        "proc/812/comm=brltty"}
                                         << QString() << "brltty"
                                         << QByteArray("The CH340/CH341 adapter on USB 1-1 has no port because brltty");
    QTest::newRow("a CP2102 without its driver")
        << QStringList{"sys/bus/usb/devices/3-2/idVendor=10c4", "sys/bus/usb/devices/3-2/idProduct=ea60",
                       "sys/bus/usb/devices/3-2:1.0/bInterfaceClass=ff"}
        << QString() << "adapter-without-driver" << QByteArray("sudo modprobe cp210x");
    QTest::newRow("an FTDI port the user may not use")
        << QStringList{"sys/bus/usb/devices/1-4/idVendor=0403", "sys/bus/usb/devices/1-4/idProduct=6001",
                       "sys/bus/usb/devices/1-4:1.0/ttyUSB0/uevent=", "dev/ttyUSB0="}
        << "/dev/ttyUSB0"
        << "no-permission" << QByteArray("Your user may not use /dev/ttyUSB0");
    QTest::newRow("a board's own USB while ModemManager runs")
        << QStringList{"sys/bus/usb/devices/1-3/idVendor=2e8a",
                       "sys/bus/usb/devices/1-3/idProduct=000a",
                       "sys/bus/usb/devices/1-3:1.0/bInterfaceClass=02",
                       "sys/bus/usb/devices/1-3:1.0/bInterfaceSubClass=02",
                       "sys/bus/usb/devices/1-3:1.0/tty/ttyACM0/uevent=",
                       "dev/ttyACM0=",
                       "proc/640/comm=ModemManager"}
        << QString() << "modemmanager" << QByteArray("ModemManager is running");
}

void TestCli::portsWhyNamesTheCause()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, denied);
    QFETCH(QString, cause);
    QFETCH(QByteArray, said);
    QTemporaryDir root;
    QDir().mkpath(root.filePath("ports"));
    for (const QString &item : tree) {
        const bool link = item.contains("->");
        const QString path = root.filePath(item.section(link ? "->" : "=", 0, 0));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (link) {
            const QString target = root.filePath(item.section("->", 1));
            QVERIFY(QDir().mkpath(target));
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(writeFile(path, item.section('=', 1).toUtf8() + '\n'));
        }
    }
    const QStringList env{"QUORVEX_TEST_PORTS_DIR=" + root.filePath("ports"), "QUORVEX_TEST_SYSTEM_ROOT=" + root.path(),
                          "QUORVEX_TEST_DENIED=" + denied};
    const Run text = runCli({"ports", "--why"}, env);
    QCOMPARE(text.status, 0);
    QVERIFY2(text.err.startsWith("No serial port found.\n"), text.err);
    QVERIFY2(text.err.contains(said), text.err);
    const Run json = runCli({"ports", "--why", "--json"}, env);
    QCOMPARE(json.status, 0);
    const QJsonObject found = QJsonDocument::fromJson(json.out).object();
    const QJsonArray causes = found.value("causes").toArray();
    QCOMPARE(causes.size(), 1);
    QCOMPARE(causes.at(0).toObject().value("cause").toString(), cause);
    QVERIFY(causes.at(0).toObject().value("text").toString().toUtf8().contains(said));
    QCOMPARE(found.value("adapters").toArray().size(), tree.isEmpty() ? 0 : 1);
    if (!denied.isEmpty())
        QCOMPARE(causes.at(0).toObject().value("device").toString(), denied);
    // Without --why the list is what it always was.
    const Run plain = runCli({"ports", "--json"}, env);
    QCOMPARE(QJsonDocument::fromJson(plain.out).array().size(), 0);
}

void TestCli::linkFaults_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("ticks"); // "Z" bytes the board receives
    QTest::addColumn<int>("replyMs");
    // Nine ticks, whatever their pace: the read gives up at the ninth.
    QTest::newRow("no answer") << QStringList{"--mode", "silent"} << QStringList{"read"} << 4
                               << QByteArray("No answer from the tracker") << 9 << 100;
    QTest::newRow("open failed") << QStringList{} << QStringList{"read", "--port", "/nonexistent/tty"} << 3
                                 << QByteArray("Cannot open /nonexistent/tty") << 0 << 400;
    // Unplugged after the first piece (12 bytes): the rest is never sent. The line came at once,
    // so no reply tick was needed.
    QTest::newRow("lost during the write") << QStringList{"--mode", "vanish-after", "--vanish-after", "12"}
                                           << QStringList{"write", "ssid=3"} << 5
                                           << QByteArray("after 1 of 6 pieces") << 0 << 400;
    QTest::newRow("lost during the read") << QStringList{"--mode", "vanish-read"} << QStringList{"read"} << 5
                                          << QByteArray("was lost during the read") << 0 << 400;
}

void TestCli::linkFaults()
{
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    QFETCH(int, ticks);
    QFETCH(int, replyMs);
    BoardSimulator board(simulator);
    QVERIFY(board.start());
    if (!args.contains("--port"))
        args << "--port" << board.devicePath();
    const Run run = runCli(args, {"QUORVEX_TEST_INTERVALS=reply=" + QString::number(replyMs) + ",pulse=10,piece=50"});
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), run.err);
    QCOMPARE(board.received().count('Z'), ticks);
}

void TestCli::openFailureSaysHowToGetAccess_data()
{
    QTest::addColumn<bool>("denied");
    QTest::addColumn<bool>("groupMayReadWrite");
    QTest::addColumn<QString>("expected");
    const QString first = QStringLiteral("Cannot open /dev/ttyUSB0: Permission denied");
    QTest::newRow("not a question of rights") << false << false << first;
    QTest::newRow("the group may: join it")
        << true << true
        << first + QStringLiteral("\nYour user may not use /dev/ttyUSB0: add it to the group \"dialout\" "
                                  "(sudo usermod -aG dialout ana) and log in again.");
    QTest::newRow("the group may not: ask")
        << true << false
        << first + QStringLiteral("\nYour user may not use /dev/ttyUSB0: ask the system administrator for read "
                                  "and write access to it.");
}

void TestCli::openFailureSaysHowToGetAccess()
{
    QFETCH(bool, denied);
    QFETCH(bool, groupMayReadWrite);
    QFETCH(QString, expected);
    std::optional<quorvex::SerialError::DeniedDevice> node;
    if (denied)
        node = quorvex::SerialError::DeniedDevice{QStringLiteral("dialout"), groupMayReadWrite, QStringLiteral("ana")};
    const quorvex::SerialError error("Permission denied", QStringLiteral("/dev/ttyUSB0"), node);
    QCOMPARE(cli::openFailureMessage(error), expected);
}

// A port another program holds fails to open the same way as one the user may not use; the user
// may use this one, so the message carries no advice about groups.
void TestCli::heldPortIsNoPermissionProblem()
{
    BoardSimulator board;
    QVERIFY(board.start());
    quorvex::SerialPort holder;
    holder.setDevice(board.devicePath());
    holder.open();
    QVERIFY(holder.isActive());
    const Run run = runCli({"read", "--port", board.devicePath()});
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("Cannot open " + board.devicePath().toUtf8() + ": another program is using the port"),
             run.err);
    QVERIFY2(!run.err.contains("Your user"), run.err);
    QCOMPARE(run.out, QByteArray());
}

void TestCli::decodeAndEncode()
{
    const Run decoded = runCli({"decode"}, {}, "\x00\x01" + BoardSimulator::exampleReceivedLine() + "\r\n");
    QVERIFY2(decoded.status == 0, decoded.err);
    const QJsonObject json = QJsonDocument::fromJson(decoded.out).object();
    QCOMPARE(SchemaCheck(schema()).check(json), QStringList());
    QCOMPARE(json.value("settings").toObject().value("ssid").toInt(), 12);
    QCOMPARE(json.value("settings").toObject().value("digipeater").toBool(), true);

    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    const Run encoded = runCli({"encode", file});
    QVERIFY2(encoded.status == 0, encoded.err);
    QCOMPARE(encoded.out, golden::clubPieces().join('\n') + '\n');

    const Run bad = runCli({"decode"}, {}, "N0CALL    AB" + QByteArray(134, ' ') + "\n");
    QCOMPARE(bad.status, 2);
    QVERIFY2(bad.err.contains("\"AB\" is an invalid integer"), bad.err);
}

// A settings file may hold a position as people write it: it is encoded as its decimal form
// would be. A backup's coordinates, equal to its kept line's, go back as the board sent them.
void TestCli::settingsFilesTakePositionsAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QByteArray>("decimalLatitude");
    QTest::addColumn<QByteArray>("decimalLongitude");
    QTest::newRow("decimal commas") << "-22,9"
                                    << "-43,2" << QByteArray("-22.9") << QByteArray("-43.2");
    QTest::newRow("degrees minutes seconds") << "22°54'00\"S"
                                             << "43°12'00\"W" << QByteArray("-22.9") << QByteArray("-43.2");
    QTest::newRow("APRS form") << "2254.00S"
                               << "04312.00W" << QByteArray("-22.9") << QByteArray("-43.2");
    QTest::newRow("letters before, minutes") << "S 22 54"
                                             << "O 43 12.0" << QByteArray("-22.9") << QByteArray("-43.2");
}

void TestCli::settingsFilesTakePositionsAsPeopleWriteThem()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QByteArray, decimalLatitude);
    QFETCH(QByteArray, decimalLongitude);
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QJsonObject settings = validSettings();
    settings.insert("latitude", latitude);
    settings.insert("longitude", longitude);
    QVERIFY(writeFile(file, document(settings)));
    // Every form is -22.9 -43.2, the club's own position.
    QCOMPARE(decimalLatitude, QByteArray("-22.9"));
    QCOMPARE(decimalLongitude, QByteArray("-43.2"));
    const Run encoded = runCli({"encode", file});
    QVERIFY2(encoded.status == 0, encoded.err);
    QCOMPARE(encoded.out, golden::clubPieces().join('\n') + '\n');
}

// check gives the network's advice a line each, and says 1 when there is any; write and restore
// say it on standard error and send all the same.
void TestCli::checkGivesTheNetworksAdvice_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<QByteArrayList>("lines");
    const QJsonObject mobile{{"ssid", 9}, {"smartBeacon", true}, {"fixedPosition", false},
                             {"path", 0}, {"power", 0},          {"direction", 0},
                             {"gain", 0}, {"height", 0}};
    auto with = [](QJsonObject object, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            object.insert(it.key(), it.value());
        return object;
    };
    QTest::newRow("a sound mobile") << mobile << QByteArrayList{};
    QTest::newRow("a sound fixed station") << QJsonObject{{"ssid", 0}, {"interval", 900}} << QByteArrayList{};
    QTest::newRow("N0CALL") << with(mobile, {{"callsign", "N0CALL"}})
                            << QByteArrayList{"callsign: \"N0CALL\" is the callsign every new tracker comes with"};
    QTest::newRow("a 30 s beacon") << with(mobile, {{"smartBeacon", false}, {"interval", 30}})
                                   << QByteArrayList{"interval: a beacon every 30 s crowds the channel"};
    QTest::newRow("N0CALL and a 30 s beacon")
        << with(mobile, {{"callsign", "N0CALL"}, {"smartBeacon", false}, {"interval", 30}})
        << QByteArrayList{"callsign: \"N0CALL\"", "interval: a beacon every 30 s"};
    QTest::newRow("WIDE3-3") << with(mobile, {{"path", 3}}) << QByteArrayList{"path: WIDE3-3 repeats"};
    QTest::newRow("a fixed station every 2 minutes, as a mobile")
        << QJsonObject{}
        << QByteArrayList{"interval: a station that does not move is sent every 120 s", "ssid: -9 tells"};
    QTest::newRow("position 0, 0") << QJsonObject{{"ssid", 0},
                                                  {"interval", 900},
                                                  {"latitude", "0.0"},
                                                  {"longitude", "0.0"}}
                                   << QByteArrayList{"latitude: the fixed position 0, 0"};
}

void TestCli::checkGivesTheNetworksAdvice()
{
    QFETCH(QJsonObject, changes);
    QFETCH(QByteArrayList, lines);
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QJsonObject settings = validSettings();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        settings.insert(it.key(), it.value());
    QVERIFY(writeFile(file, document(settings)));
    const Run check = runCli({"check", file});
    QCOMPARE(check.status, lines.isEmpty() ? 0 : 1);
    const QByteArrayList printed = check.out.isEmpty() ? QByteArrayList() : check.out.chopped(1).split('\n');
    QCOMPARE(printed.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(printed.at(i).startsWith(lines.at(i)), printed.at(i));
    QVERIFY2(check.err.isEmpty(), check.err);

    // Advice never stops a write: a dry run of the same file says it and goes on.
    BoardSimulator board;
    QVERIFY(board.start());
    const Run restore = runCli({"restore", "--dry-run", "--port", board.devicePath(), file});
    QCOMPARE(restore.status, 0);
    for (const QByteArray &line : lines)
        QVERIFY2(restore.err.contains("Advice: " + line), restore.err);
    QCOMPARE(restore.err.count("Advice: "), lines.size());
}

void TestCli::checkReadsTheTracker()
{
    BoardSimulator board; // a new board's settings: N0CALL, PHG on a moving station
    QVERIFY(board.start());
    const Run check = runCli({"check", "--port", board.devicePath()});
    QCOMPARE(check.status, 1);
    QVERIFY2(check.out.startsWith("callsign: \"N0CALL\""), check.out);
    QVERIFY2(check.out.contains("\npower: PHG"), check.out);
    const Run write = runCli({"write", "--dry-run", "--port", board.devicePath(), "callsign=PY2ABC", "path=3"});
    QCOMPARE(write.status, 0);
    QVERIFY2(write.err.contains("Advice: path: WIDE3-3"), write.err);
    QVERIFY2(!write.err.contains("N0CALL"), write.err); // advice on what would be sent
    const Run both = runCli({"check", "--port", board.devicePath(), "file.json"});
    QCOMPARE(both.status, 2);
}

// --help fits a console of 80 columns, in each language, and a folder's name with blanks in it
// stays on one line.
void TestCli::helpFitsAnEightyColumnConsole_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("english") << "en_US.UTF-8";
    QTest::newRow("brazilian") << "pt_BR.UTF-8";
    QTest::newRow("spanish") << "es_AR.UTF-8";
}

void TestCli::helpFitsAnEightyColumnConsole()
{
    QFETCH(QString, lang);
    QTemporaryDir dir;
    const QString data = dir.filePath("dados do clube");
    const Run help = runCli({"--help"}, {"LANG=" + lang, "XDG_DATA_HOME=" + data});
    QCOMPARE(help.status, 0);
    const QString text = QString::fromUtf8(help.out);
    for (const QString &line : text.split(u'\n'))
        QVERIFY2(line.size() <= 79, qPrintable(QString::number(line.size()) + ": " + line));
    QVERIFY2(text.contains(data + "/quorvex/backups"), qPrintable(text));
    // Every command and every exit status is still there, each on a line of its own.
    for (const char *command :
         {"ports", "read", "write", "backup", "restore", "copies", "diff", "decode", "encode", "check"})
        QVERIFY2(text.contains("\n  " + QLatin1String(command) + ' '), command);
    for (int status = 0; status <= 9; ++status)
        QVERIFY2(text.contains(QStringLiteral("\n  %1  ").arg(status)), qPrintable(QString::number(status)));
}

// A sentence of each language, in --help and in a message, to tell which one the program speaks.
struct LanguageMarks {
    const char *name;
    QByteArray help;
    QByteArray noPort;
};

const LanguageMarks kLanguages[] = {
    {"en", "\nExit status:\n", "No serial port found."},
    {"pt", "\nCódigo de saída:\n", "Nenhuma porta serial encontrada."},
    {"es", "\nEstado de salida:\n", "No se encontró ningún puerto serie."},
};

// The system's UI language chooses (English, Spanish, Portuguese for anything else and for the
// C locale), --language anywhere on the line overrides it, and no sentence of another language
// shows.
void TestCli::messagesFollowTheLocale_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("before"); // arguments before the command
    QTest::addColumn<QStringList>("after");  // and after it
    QTest::addColumn<QString>("language");

    QTest::newRow("english") << QStringList{"LANG=en_US.UTF-8"} << QStringList() << QStringList() << "en";
    QTest::newRow("english, British") << QStringList{"LANG=en_GB.UTF-8"} << QStringList() << QStringList() << "en";
    QTest::newRow("spanish, Argentina") << QStringList{"LANG=es_AR.UTF-8"} << QStringList() << QStringList() << "es";
    QTest::newRow("spanish, Spain") << QStringList{"LANG=es_ES.UTF-8"} << QStringList() << QStringList() << "es";
    QTest::newRow("brazilian") << QStringList{"LANG=pt_BR.UTF-8"} << QStringList() << QStringList() << "pt";
    QTest::newRow("portuguese") << QStringList{"LANG=pt_PT.UTF-8"} << QStringList() << QStringList() << "pt";
    QTest::newRow("german") << QStringList{"LANG=de_DE.UTF-8"} << QStringList() << QStringList() << "pt";
    QTest::newRow("C locale") << QStringList{"LANG=C"} << QStringList() << QStringList() << "pt";
    QTest::newRow("C locale, UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringList() << QStringList() << "pt";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=pt_BR.UTF-8", "LC_MESSAGES=es_MX.UTF-8"}
                                          << QStringList() << QStringList() << "es";
    QTest::newRow("LANGUAGE's first") << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=en_US:es"} << QStringList()
                                      << QStringList() << "en";
    QTest::newRow("--language en first") << QStringList{"LANG=pt_BR.UTF-8"} << QStringList{"--language", "en"}
                                         << QStringList() << "en";
    QTest::newRow("--language es after the command") << QStringList{"LANG=en_US.UTF-8"} << QStringList()
                                                     << QStringList{"--language", "es"} << "es";
    QTest::newRow("--language=pt over English") << QStringList{"LANG=en_US.UTF-8"} << QStringList()
                                                << QStringList{"--language=pt"} << "pt";
    QTest::newRow("--language pt over C") << QStringList{"LANG=C"} << QStringList{"--language", "pt"}
                                          << QStringList() << "pt";
    QTest::newRow("the last --language") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--language", "pt"}
                                         << QStringList{"--language", "es"} << "es";
}

void TestCli::messagesFollowTheLocale()
{
    QFETCH(QStringList, env);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, language);

    QTemporaryDir dir;
    env << "QUORVEX_TEST_PORTS_DIR=" + dir.path();
    const Run help = runCli(before + QStringList{"--help"} + after, env);
    QCOMPARE(help.status, 0);
    const Run read = runCli(before + QStringList{"read"} + after, env);
    QCOMPARE(read.status, 3);
    for (const LanguageMarks &marks : kLanguages) {
        const bool chosen = language == QLatin1String(marks.name);
        QVERIFY2(help.out.contains(marks.help) == chosen, marks.name + QByteArray(":\n") + help.out);
        QVERIFY2(read.err.contains(marks.noPort) == chosen, marks.name + QByteArray(":\n") + read.err);
    }
}

// --language knows three names; another, or none, is a wrong command line said in the system's
// language, and nothing is done.
void TestCli::languageOptionTakesThreeNames_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");

    const QByteArray english = "--language takes pt (Português), en (English) or es (Español), not ";
    const QByteArray spanish = "--language acepta pt (Português), en (English) o es (Español), no ";
    const QByteArray brazilian = "--language aceita pt (Português), en (English) ou es (Español), não ";
    QTest::newRow("german") << "en_US.UTF-8" << QStringList{"--language", "de", "ports"} << english + "de.";
    QTest::newRow("upper case") << "es_AR.UTF-8" << QStringList{"ports", "--language", "ES"} << spanish + "ES.";
    QTest::newRow("a region") << "C" << QStringList{"--language=pt_BR", "ports"} << brazilian + "pt_BR.";
    QTest::newRow("no name at the end") << "en_US.UTF-8" << QStringList{"ports", "--language"} << english + "\"\".";
    QTest::newRow("an empty name") << "es_ES.UTF-8" << QStringList{"--language=", "ports"} << spanish + "\"\".";
    QTest::newRow("an option for a name") << "en_US.UTF-8" << QStringList{"--language", "--help"}
                                          << english + "--help.";
}

void TestCli::languageOptionTakesThreeNames()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const Run run = runCli(args, {"LANG=" + lang, "QUORVEX_TEST_PORTS_DIR=" + dir.path()});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(message), run.err);
    QVERIFY2(run.out.isEmpty(), run.out);
}

// What scripts read is the same in every language: the JSON, the lines and pieces, the exit
// statuses and a workshop's report, byte for byte as the English program gives them.
void TestCli::machineReadableOutputIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("option");

    QTest::newRow("spanish") << QStringList{"LANG=es_AR.UTF-8"} << QStringList();
    QTest::newRow("brazilian") << QStringList{"LANG=pt_BR.UTF-8"} << QStringList();
    QTest::newRow("C locale") << QStringList{"LANG=C"} << QStringList();
    QTest::newRow("--language es") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--language", "es"};
    QTest::newRow("--language pt") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--language", "pt"};
}

void TestCli::machineReadableOutputIsTheSameInEveryLanguage()
{
    QFETCH(QStringList, env);
    QFETCH(QStringList, option);

    QTemporaryDir dir;
    BoardSimulator board;
    QVERIFY(board.start());
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    QVERIFY(QFile::link(board.devicePath(), ports.filePath("ttyUSB0")));
    const QString noPorts = dir.filePath("none");
    QVERIFY(QDir().mkpath(noPorts));
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    QJsonObject other = validSettings();
    other["comment"] = "Outro";
    other["interval"] = 30;
    const QString otherFile = dir.filePath("other.json");
    QVERIFY(writeFile(otherFile, document(other)));
    const QString port = board.devicePath();

    struct Case {
        QStringList args;
        QByteArray input = {};
        QString portsDir = {};
        bool output = true; // stdout is data: compared byte for byte; otherwise words (the status alone)
    };
    const std::vector<Case> cases{
        {{"read", "--json", "--port", port}},
        {{"read", "--line", "--port", port}},
        {{"ports", "--json"}, {}, ports.path()},
        {{"decode"}, BoardSimulator::exampleReceivedLine() + "\r\n"},
        {{"encode", file}},
        {{"diff", "--json", file, otherFile}},
        {{"diff", "--json", "--port", port, "board", file}},
        {{"copies", "--json"}},
        {{"check", file}, {}, {}, false},
        {{"check", "--port", port}, {}, {}, false},
        {{"write", "--dry-run", "--port", port, "comment=Clube"}, {}, {}, false},
        {{"write", "--port", port, "ssid=99"}, {}, {}, false},
        {{"read"}, {}, noPorts, false},
        {{"read", "--port", dir.filePath("no-such-port")}, {}, {}, false},
        {{"encode", dir.filePath("missing.json")}, {}, {}, false},
        {{"restore", "--copy", "x"}, {}, {}, false},
        {{"frobnicate"}, {}, {}, false},
    };
    for (const Case &c : cases) {
        const QStringList extra = c.portsDir.isEmpty() ? QStringList() : QStringList{"QUORVEX_TEST_PORTS_DIR=" + c.portsDir};
        const Run english = runCli(c.args, extra, c.input);
        const Run translated = runCli(option + c.args, env + extra, c.input);
        const QByteArray what = c.args.join(u' ').toUtf8();
        QVERIFY2(english.status >= 0, what);
        QVERIFY2(translated.status == english.status,
                 what + ": " + QByteArray::number(translated.status) + " against " + QByteArray::number(english.status));
        if (c.output) {
            QVERIFY2(!english.out.isEmpty(), what + "\n" + english.err);
            QVERIFY2(translated.out == english.out, what + "\n" + translated.out + "\nagainst\n" + english.out);
        } else {
            // The words are the other language's: what is compared is not the same text twice.
            QVERIFY2(translated.err != english.err || translated.err.isEmpty(), what + "\n" + translated.err);
        }
    }

    // A workshop's report: its header and every column of a row but the time, the port's path
    // and the copy's (a run of its own each, in folders of their own).
    auto workshop = [&](const QStringList &language, const QStringList &languageEnv) -> QList<QByteArrayList> {
        QTemporaryDir place;
        QDir plugged(place.filePath("ports"));
        if (!plugged.mkpath(".") || !writeFile(place.filePath("boards.csv"), "callsign,ssid,comment\r\nPY2AAA,1,Board 1\r\n"))
            return {};
        QProcess cli;
        cli.setProcessEnvironment(cliEnvironment(languageEnv + QStringList{"QUORVEX_TEST_PORTS_DIR=" + plugged.path()}));
        const QString report = place.filePath("report.csv");
        cli.start(QStringLiteral(QUORVEX_CLI), language + QStringList{"restore", "--each", file, "--table",
                                                                       place.filePath("boards.csv"), "--report", report});
        if (!cli.waitForStarted())
            return {};
        // Plugged in once the workshop waits for trackers ("... (Ctrl+C ...)" in every language): a
        // port there before is left alone.
        QByteArray err;
        BoardSimulator tracker;
        const bool waiting = QTest::qWaitFor([&] {
            cli.waitForReadyRead(50);
            err += cli.readAllStandardError();
            return err.contains("(Ctrl+C");
        }, 10000);
        if (!waiting || !tracker.start() || !QFile::link(tracker.devicePath(), plugged.filePath("ttyUSB0")))
            return {};
        QList<QByteArrayList> rows;
        const bool reported = QTest::qWaitFor([&] {
            cli.waitForReadyRead(50);
            err += cli.readAllStandardError();
            QFile read(report);
            if (!read.open(QIODevice::ReadOnly))
                return false;
            rows.clear();
            for (const QByteArray &line : read.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    rows.append(line.trimmed().split(','));
            return rows.size() >= 2;
        }, 30000);
        if (cli.state() == QProcess::Running && cli.processId() > 0)
            ::kill(pid_t(cli.processId()), SIGINT);
        cli.waitForFinished(10000);
        err += cli.readAllStandardError();
        if (!reported)
            qWarning("%s", err.constData());
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QByteArrayList &row = rows[i];
            if (row.size() == 7) {
                row[0].clear(); // time
                row[1].clear(); // port
                row[6].clear(); // copy
            }
        }
        return rows;
    };
    static const QList<QByteArrayList> englishReport = workshop({}, {});
    const QList<QByteArrayList> report = workshop(option, env);
    QCOMPARE(englishReport.size(), 2);
    QCOMPARE(englishReport.value(0), QByteArrayList({"time", "port", "row", "callsign", "result", "detail", "copy"}));
    QCOMPARE(englishReport.value(1).value(4), QByteArray("verified"));
    QCOMPARE(report, englishReport);
}

// The bash completion offers --language and its three names, wherever it stands, and still finds
// the command after it. bash-completion's own helpers are stood in for by the least they do.
void TestCli::completionKnowsTheLanguageOption_data()
{
    QTest::addColumn<QStringList>("words"); // the last one is the word being completed
    QTest::addColumn<QString>("offered");

    QTest::newRow("first word") << QStringList{"quorvex-cli", "--l"} << "--language";
    QTest::newRow("the names") << QStringList{"quorvex-cli", "--language", ""} << "pt en es";
    QTest::newRow("a name begun") << QStringList{"quorvex-cli", "--language", "e"} << "en es";
    QTest::newRow("the command after it") << QStringList{"quorvex-cli", "--language", "es", "re"} << "read restore";
    QTest::newRow("the command after --language=") << QStringList{"quorvex-cli", "--language=pt", "co"} << "copies";
    QTest::newRow("the command's options after it")
        << QStringList{"quorvex-cli", "--language", "en", "read", "--"} << "--port --json --line --language";
    QTest::newRow("after the command") << QStringList{"quorvex-cli", "read", "--l"} << "--line --language";
}

void TestCli::completionKnowsTheLanguageOption()
{
    QFETCH(QStringList, words);
    QFETCH(QString, offered);

    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        QSKIP("bash is not installed");
    QString script = QStringLiteral(
        "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${words[cword]};"
        " prev=${words[cword-1]}; }\n"
        "_filedir() { :; }\ncompopt() { :; }\n"
        "source \"$1\" || exit 3\nshift\nCOMP_WORDS=(\"$@\")\nCOMP_CWORD=$(($# - 1))\n"
        "_quorvex_cli\necho \"${COMPREPLY[*]}\"\n");
    QProcess run;
    run.start(bash, QStringList{"-c", script, "bash", QStringLiteral(QUORVEX_SOURCE_DIR "/cli/quorvex-cli.bash-completion")}
                        + words);
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).trimmed(), offered);
}

void TestCli::restoreEachTakesBoardsOneAfterTheOther()
{
    QTemporaryDir dir;
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    // A port that is there before the start (a built-in serial port that answers nothing) is
    // not a board to serve.
    BoardSimulator builtIn({"--mode", "silent"});
    QVERIFY(builtIn.start());
    QVERIFY(QFile::link(builtIn.devicePath(), ports.filePath("board0")));

    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment({"QUORVEX_TEST_PORTS_DIR=" + ports.path()}));
    cli.start(QStringLiteral(QUORVEX_CLI), {"restore", "--each", file});
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    auto waitFor = [&](const QByteArray &text, int count) {
        return QTest::qWaitFor([&] {
            cli.waitForReadyRead(50);
            err += cli.readAllStandardError();
            return err.count(text) >= count;
        }, 30000);
    };
    const QByteArray pieces = golden::clubPieces().join();

    QVERIFY(waitFor("Waiting for a tracker", 1));
    BoardSimulator first;
    QVERIFY(first.start());
    QVERIFY(QFile::link(first.devicePath(), ports.filePath("board1")));
    QVERIFY2(waitFor("done", 1), err);
    QVERIFY(first.received().contains(pieces));
    QVERIFY2(err.contains("Tracker 1, on " + ports.filePath("board1").toUtf8() + ": done."), err);
    QVERIFY(waitFor("\a", 1));
    QVERIFY(waitFor("Unplug", 1));
    // Unplugged: the device goes, and so does its node, as udev removes it. A link left behind
    // would come alive again with the next pseudo-terminal to take the same number, whoever's.
    first.command("vanish");
    QVERIFY(QFile::remove(ports.filePath("board1")));
    QVERIFY2(waitFor("Waiting for a tracker", 2), err);

    BoardSimulator second({"--mode", "corrupt"});
    QVERIFY(second.start());
    QVERIFY(QFile::link(second.devicePath(), ports.filePath("board2")));
    QVERIFY2(waitFor("FAILED", 1), err);
    QVERIFY2(err.contains("Tracker 2, on " + ports.filePath("board2").toUtf8() + ": FAILED"), err);
    QVERIFY2(second.received().contains(pieces), err + "\nboard got: " + second.received().toHex());
    QVERIFY2(waitFor("\a", 4), err); // a failure rings three times, a success once
    QVERIFY(waitFor("Unplug", 2));
    second.command("vanish");
    QVERIFY(QFile::remove(ports.filePath("board2")));
    QVERIFY2(waitFor("Waiting for a tracker", 3), err);

    ::kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(10000));
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 8);
    QVERIFY2(err.contains("1 tracker(s) restored, 1 failed."), err);
    QVERIFY2(err.contains("Left alone, as they were there before: " + ports.filePath("board0").toUtf8()), err);
    QVERIFY(builtIn.waitForEvent("ready"));
    QCOMPARE(builtIn.eventCount("open"), 0);
}

// The system gives a freed name to the next adapter: a board unplugged from ttyUSB0 while the one
// on ttyUSB1 is served, and another plugged in and given ttyUSB0, is a board to serve too.
void TestCli::restoreEachServesANameThatComesBack()
{
    QTemporaryDir dir;
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    const QByteArray usb0 = ports.filePath("ttyUSB0").toUtf8();
    const QByteArray usb1 = ports.filePath("ttyUSB1").toUtf8();
    // Plugging in is making the link: the boards are all there from the start.
    BoardSimulator first;
    BoardSimulator second;
    BoardSimulator third;
    BoardSimulator fourth({"--mode", "silent"});
    for (BoardSimulator *board : {&first, &second, &third, &fourth})
        QVERIFY(board->start());

    // Pieces 50 ms apart: the second board's verify, which follows its last piece by one
    // interval, lasts long enough for the test to plug the next two boards meanwhile.
    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment({"QUORVEX_TEST_PORTS_DIR=" + ports.path(),
                                              "QUORVEX_TEST_INTERVALS=reply=400,pulse=10,piece=50"}));
    cli.start(QStringLiteral(QUORVEX_CLI), {"restore", "--each", file});
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    auto waitFor = [&](const QByteArray &text, int count = 1) {
        return QTest::qWaitFor(
            [&] {
                cli.waitForReadyRead(50);
                err += cli.readAllStandardError();
                return err.count(text) >= count;
            },
            30000);
    };
    const QByteArray pieces = golden::clubPieces().join();

    QVERIFY(waitFor("Waiting for a tracker"));
    QVERIFY(QFile::link(first.devicePath(), ports.filePath("ttyUSB0")));
    QVERIFY2(waitFor("Tracker 1, on " + usb0 + ": done."), err);
    QVERIFY(waitFor("Unplug it"));

    // The next board goes in beside the first one, which is unplugged while it is served.
    QVERIFY(QFile::link(second.devicePath(), ports.filePath("ttyUSB1")));
    QVERIFY2(waitFor("Tracker 2, on " + usb1 + ":\n"), err);
    first.command("vanish");
    QVERIFY(QFile::remove(ports.filePath("ttyUSB0")));
    QVERIFY(second.waitForEvent("stored"));
    // Still during the second board's verify: a third board gets the freed name, and a fourth
    // one comes and will go again before its turn.
    QVERIFY(QFile::link(third.devicePath(), ports.filePath("ttyUSB0")));
    QVERIFY(QFile::link(fourth.devicePath(), ports.filePath("ttyUSB2")));
    QVERIFY2(waitFor("Tracker 2, on " + usb1 + ": done."), err);

    QVERIFY2(waitFor("Tracker 3, on " + usb0 + ":\n"), err);
    fourth.command("vanish");
    QVERIFY(QFile::remove(ports.filePath("ttyUSB2")));
    QVERIFY2(waitFor("Tracker 3, on " + usb0 + ": done."), err);
    QVERIFY2(third.received().contains(pieces), err);
    QVERIFY2(waitFor("Waiting for a tracker", 3), err);

    ::kill(pid_t(cli.processId()), SIGINT);
    QVERIFY(cli.waitForFinished(10000));
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY2(err.contains("3 tracker(s) restored, 0 failed.\n1 tracker(s) plugged in and never served."), err);
    QVERIFY2(!err.contains("Tracker 4"), err);
    QCOMPARE(fourth.eventCount("open"), 0);
    QCOMPARE(first.received().count(pieces), 1);
    QCOMPARE(second.received().count(pieces), 1);
}

namespace {

// The rows of the workshop tests' table, over the club's settings (validSettings()).
const QByteArray kClubTable = "callsign,ssid,comment\r\n"
                              "PY2AAA,1,Board 1\r\n"
                              "PY2BBB,2,\"Board 2, the second\"\r\n"
                              "PY2CCC,3,Board 3\r\n"
                              "PY2DDD,4,Board 4\r\n";

// Row 0: the template as it is, as a workshop without a table gives it to every board.
quorvex::Settings clubRow(int row)
{
    quorvex::Settings settings = validAsSettings();
    if (row == 0)
        return settings;
    const QByteArray letter(3, char('A' + row - 1));
    settings.callsign = "PY2" + letter;
    settings.ssid = row;
    settings.comment = row == 2 ? QByteArray("Board 2, the second") : "Board " + QByteArray::number(row);
    return settings;
}

QStringList reportRows(const QByteArray &text, const QString &portsDir, bool *wellFormed)
{
    std::vector<cli::CsvRecord> records;
    *wellFormed = !cli::parseCsv(text, records) && !records.empty()
                  && records.front().cells == QByteArrayList{"time", "port", "row", "callsign", "result", "detail", "copy"};
    QStringList rows;
    for (std::size_t i = 1; *wellFormed && i < records.size(); ++i) {
        const QByteArrayList &cells = records[i].cells;
        if (cells.size() != 7 || !QDateTime::fromString(QString::fromUtf8(cells[0]), Qt::ISODate).isValid()) {
            *wellFormed = false;
            break;
        }
        // The copy kept before the write is where the report says.
        if (cells[4] == "verified" && !QFileInfo(QString::fromUtf8(cells[6])).isFile()) {
            *wellFormed = false;
            break;
        }
        rows << QFileInfo(QString::fromUtf8(cells[1])).fileName() + u',' + QString::fromUtf8(cells[2]) + u','
                    + QString::fromUtf8(cells[3]) + u',' + QString::fromUtf8(cells[4]);
        Q_UNUSED(portsDir);
    }
    return rows;
}

} // namespace

// A workshop as a script: the steps plug boards in (several at once), unplug them, wait for what
// the program says, press Ctrl+C, start it again with the same table and report, and check what
// each board got. The report it leaves is compared at the end, row for row.
//
//   start [OPTION...]          quorvex-cli restore --each club.json --table boards.csv --report report.csv
//                              (no --table when the row's table is empty), and the options given;
//                              piece=MS: the pieces MS apart instead of 20 (time to act mid-write);
//                              reply=MS: reply ticks MS apart instead of 400 (a silent board fails sooner)
//   second N TEXT              a second workshop on the same files ends at once with status N,
//                              saying TEXT
//   table R R ...              the table becomes these rows of clubRow(), in this order
//   plug A B:silent X=A ...    boards plugged in at once; BOARD=PORT puts a board on a port's name,
//                              BOARD:MODE gives it a simulator mode (vanish60: gone at its 60th byte;
//                              rowN: it holds row N already; rowNchanged: row N's callsign and SSID,
//                              another comment)
//   unplug A                   the board goes, and its port with it
//   replug A B                 the boards' ports go and come back (a hub that lost power): the
//                              same boards, holding what they were written
//   wait N TEXT                until the program has said TEXT N times since its start
//   interrupt / terminate / hangup   SIGINT (Ctrl+C) / SIGTERM / SIGHUP (the terminal closed)
//   exit N                     the program ends by itself with status N
//   received A ROW             board A was sent the six pieces of ROW over the template, once
//   notreceived A ROW          board A was never sent them
//   untouched A                board A was sent no piece
//   receivedtext A TEXT        board A was sent TEXT's UTF-8 bytes
//   pinned                     the copies folder keeps what the report names
//   copiesagree                quorvex-cli copies lists every copy the report names
//   ordered R1 R2              every row of result R1 is in the report before any of result R2
//   says TEXT / noreport       the program said TEXT / left no report
//   before TEXT1|TEXT2         the program said TEXT1 before TEXT2
//   bells N                    the terminal bell rang N times in all
void TestCli::workshopServesBoardsSideBySide_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("report");
    // The report of a run that served the four rows, one board each.
    const QStringList kFourVerified{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified", "C,3,PY2CCC-3,verified",
                                    "D,4,PY2DDD-4,verified"};

    QTest::newRow("four at once") << kClubTable
                                  << QStringList{"start", "wait 1 Waiting for trackers", "plug A B C D", "exit 0",
                                                 "received A 1", "received B 2", "received C 3", "received D 4",
                                                 "says 4 of 4 rows are done.", "bells 4"}
                                  << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified",
                                                 "C,3,PY2CCC-3,verified", "D,4,PY2DDD-4,verified"};
    // The silent board fails after nine reply ticks, 200 ms apart: still well after the other
    // three are verified, which "ordered" checks.
    QTest::newRow("a silent one among them")
        << kClubTable
        << QStringList{"start reply=200", "wait 1 Waiting for trackers", "plug A B:silent C D", "wait 1 FAILED",
                       "ordered verified failed", "untouched B", "unplug B", "plug E", "exit 8", "received E 2",
                       "says *** FAILED. Set it apart; its row stays to do. ***", "bells 7"}
        << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,failed", "C,3,PY2CCC-3,verified",
                       "D,4,PY2DDD-4,verified", "E,2,PY2BBB-2,verified"};
    QTest::newRow("unplugged mid-write")
        << kClubTable
        << QStringList{"start", "wait 1 Waiting for trackers", "plug A:vanish60 B C D", "wait 1 FAILED",
                       // Its link goes too: left behind, it would lead to the next board's pseudo-terminal.
                       "unplug A", "wait 3 Done; unplug it.", "plug E", "exit 8", "received E 1",
                       "says the connection to the tracker failed after"}
        << QStringList{"A,1,PY2AAA-1,failed", "B,2,PY2BBB-2,verified", "C,3,PY2CCC-3,verified",
                       "D,4,PY2DDD-4,verified", "E,1,PY2AAA-1,verified"};
    // The system gives a freed name to the next adapter plugged in, while others are served.
    QTest::newRow("port name reused while others run")
        << kClubTable
        << QStringList{"start piece=100", "wait 1 Waiting for trackers", "plug A", "wait 1 Done; unplug it.", "plug B",
                       "wait 1 PY2BBB-2] Writing", "unplug A", "wait 1 Unplugged", "plug X=A", "wait 3 Done; unplug it.",
                       "plug D", "exit 0", "received X 3", "received B 2"}
        << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified", "A,3,PY2CCC-3,verified",
                       "D,4,PY2DDD-4,verified"};
    QTest::newRow("resume after Ctrl+C")
        << kClubTable
        << QStringList{"start piece=100", "wait 1 Waiting for trackers", "plug A", "wait 1 Done; unplug it.", "plug B",
                       "wait 1 PY2BBB-2] Writing", "interrupt", "exit 9", "says Interrupted",
                       "start", "wait 1 1 of 4 rows are done already", "plug C D E", "exit 0", "received C 2",
                       "received D 3", "received E 4", "received A 1"}
        << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,interrupted", "C,2,PY2BBB-2,verified",
                       "D,3,PY2CCC-3,verified", "E,4,PY2DDD-4,verified"};
    // The same with SIGTERM, and a board done before the interrupted one: tst_plan
    // interruptMidWriteSaysWhatTheBoardMayHold(SIGTERM), on its in-process hub.
    // The hub loses power: the boards done come back, and are never given the next rows.
    QTest::newRow("finished boards plugged in again")
        << kClubTable
        << QStringList{"start",
                       "wait 1 Waiting for trackers",
                       "plug A B",
                       "wait 2 Done; unplug it.",
                       "replug A B",
                       "wait 2 which is done; unplug it.",
                       "says Already holds row 1 (PY2AAA-1), which is done; unplug it.",
                       "says Already holds row 2 (PY2BBB-2), which is done; unplug it.",
                       "plug C D",
                       "exit 0",
                       "received A 1",
                       "received B 2",
                       "notreceived A 3",
                       "notreceived A 4",
                       "notreceived B 3",
                       "notreceived B 4",
                       "received C 3",
                       "received D 4",
                       "says 2 tracker(s) left alone",
                       "says 4 of 4 rows are done.",
                       "pinned"}
        << kFourVerified;
    // A board the report holds as done, plugged in in a later run, is left alone too.
    QTest::newRow("a board done in an earlier run")
        << kClubTable << QStringList{"start",        "wait 1 Waiting for trackers",
                                     "plug A",       "wait 1 Done; unplug it.",
                                     "interrupt",    "exit 0",
                                     "start",        "wait 1 1 of 4 rows are done already",
                                     "plug X:row1",  "wait 1 Already holds row 1 (PY2AAA-1), which is done; unplug it.",
                                     "untouched X",  "plug B C D",
                                     "exit 0",       "received B 2",
                                     "received C 3", "received D 4"}
        << kFourVerified;
    // A done row's callsign with other settings: maybe that row's board changed since; only the
    // user's word has it written.
    QTest::newRow("a done row's callsign, other settings")
        << kClubTable
        << QStringList{"start",
                       "wait 1 Waiting for trackers",
                       "plug A",
                       "wait 1 Done; unplug it.",
                       "plug X:row1changed",
                       "wait 1 Holds PY2AAA-1, the callsign and SSID of row 1, which is done, with other settings",
                       "untouched X",
                       "plug B C D",
                       "exit 0",
                       "received B 2"}
        << kFourVerified;
    QTest::newRow("a done row's callsign, written with --overwrite-done")
        << kClubTable
        << QStringList{"start --overwrite-done",
                       "wait 1 Waiting for trackers",
                       "plug A",
                       "wait 1 Done; unplug it.",
                       "plug X:row1changed",
                       "wait 2 Done; unplug it.",
                       "received X 2",
                       "plug C D",
                       "exit 0"}
        << QStringList{"A,1,PY2AAA-1,verified", "X,2,PY2BBB-2,verified", "C,3,PY2CCC-3,verified",
                       "D,4,PY2DDD-4,verified"};
    QTest::newRow("two workshops on one report")
        << kClubTable << QStringList{"start",        "wait 1 Waiting for trackers",
                                     "plug A",       "second 2 is the report of a workshop running now",
                                     "plug B C D",   "exit 0",
                                     "received A 1", "received B 2",
                                     "received C 3", "received D 4"}
        << kFourVerified;
    // Rows are the report's by callsign and SSID: a table sorted anew, cut and extended goes on
    // with the rows not done, wherever they are now.
    QTest::newRow("a table sorted anew") << kClubTable
                                         << QStringList{"start",
                                                        "wait 1 Waiting for trackers",
                                                        "plug A B",
                                                        "wait 2 Done; unplug it.",
                                                        "interrupt",
                                                        "exit 0",
                                                        "table 2 5 1 3",
                                                        "start",
                                                        "wait 1 2 of 4 rows are done already",
                                                        "plug C",
                                                        "wait 1 Done; unplug it.",
                                                        "plug D",
                                                        "exit 0",
                                                        "received C 5",
                                                        "received D 3"}
                                         << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified",
                                                        "C,2,PY2EEE-5,verified", "D,4,PY2CCC-3,verified"};
    // The terminal closed mid-write: the boards being written get all six pieces and their
    // verify, their rows are written, and no board plugged in after is taken.
    QTest::newRow("the terminal closed mid-write") << kClubTable
                                                   << QStringList{"start piece=200",
                                                                  "wait 1 Waiting for trackers",
                                                                  "plug A B",
                                                                  "wait 1 PY2AAA-1] Writing",
                                                                  "wait 1 PY2BBB-2] Writing",
                                                                  "hangup",
                                                                  "wait 1 The terminal was closed",
                                                                  "plug C",
                                                                  "exit 0",
                                                                  "before The terminal was closed|PY2AAA-1] Verified",
                                                                  "before The terminal was closed|PY2BBB-2] Verified",
                                                                  "received A 1",
                                                                  "received B 2",
                                                                  "untouched C"}
                                                   << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified"};
    // The user guide's table as a spreadsheet in Brazil saves it: ";" between cells, Windows-1252,
    // the window's names in the header, a decimal comma in the latitude.
    QTest::newRow("the guide's table from a Brazilian spreadsheet")
        << QByteArray("Indicativo;SSID;Coment\xE1rio da Esta\xE7\xE3o;Latitude\r\n"
                      "PY2AAA;9;R\xE1\x64io, Jo\xE3o;-22,9\r\n"
                      "PY2BBB;9;Esta\xE7\xE3o da Maria;-22,8\r\n"
                      "PY2CCC;7;Clube, sede;-22,7\r\n")
        << QStringList{"start", "wait 1 Waiting for trackers", "plug A B C", "exit 0",
                       QStringLiteral("receivedtext A Rádio, João"), QStringLiteral("receivedtext B Estação da Maria"),
                       "receivedtext C Clube, sede", "says 3 of 3 rows are done."}
        << QStringList{"A,1,PY2AAA-9,verified", "B,2,PY2BBB-9,verified", "C,3,PY2CCC-7,verified"};
    // A spreadsheet's "Unicode text": UTF-16 with its byte order mark, TAB between the cells.
    const QString unicode = QStringLiteral("callsign\tssid\tcomment\r\nPY2AAA\t1\tBoard 1\r\n"
                                           "PY2BBB\t2\tBoard 2, the second\r\n");
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(unicode.utf16()), unicode.size() * 2);
    QTest::newRow("a UTF-16 table with TABs")
        << utf16
        << QStringList{"start", "wait 1 Waiting for trackers", "plug A B", "exit 0", "received A 1", "received B 2",
                       "copiesagree"}
        << QStringList{"A,1,PY2AAA-1,verified", "B,2,PY2BBB-2,verified"};
    // Without a table every board gets the template, and Ctrl+C with none being served just ends.
    QTest::newRow("a report without a table")
        << QByteArray()
        << QStringList{"start", "wait 1 Waiting for trackers", "plug A B", "wait 2 Done; unplug it.", "interrupt",
                       "exit 0", "received A 0", "received B 0", "says 2 tracker(s) restored, 0 failed.", "bells 2"}
        << QStringList{"A,,PY2XYZ-9,verified", "B,,PY2XYZ-9,verified"};
    QTest::newRow("a row with a bad value")
        << QByteArray("callsign,ssid\nPY2AAA,1\nPY2BBB,20\n")
        << QStringList{"plug A", "start", "exit 2", "says row 2 (line 3), column ssid: ssid: 20 is out of range",
                       "says Nothing was sent to any tracker.", "untouched A", "noreport"}
        << QStringList{};
}

void TestCli::workshopServesBoardsSideBySide()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, report);

    QTemporaryDir dir;
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    const QString file = dir.filePath("club.json");
    const QString tableFile = dir.filePath("boards.csv");
    const QString reportFile = dir.filePath("report.csv");
    QVERIFY(writeFile(file, document(validSettings())));
    QVERIFY(writeFile(tableFile, table));

    std::map<QString, std::unique_ptr<BoardSimulator>> boards;
    std::map<QString, QString> portOf;
    QProcess cli;
    QByteArray err;
    QByteArray allErr;
    auto collect = [&] {
        cli.waitForReadyRead(50);
        const QByteArray more = cli.readAllStandardError();
        err += more;
        allErr += more;
    };

    for (const QString &step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        QStringList args{"restore", "--each", file, "--report", reportFile};
        if (!table.isEmpty())
            args << "--table" << tableFile;
        if (verb == "start") {
            if (cli.state() != QProcess::NotRunning)
                QFAIL("start while running");
            err.clear();
            QStringList env{"QUORVEX_TEST_PORTS_DIR=" + ports.path()};
            QString reply = QStringLiteral("reply=400"), piece = QStringLiteral("piece=20");
            for (const QString &option : rest.split(u' ', Qt::SkipEmptyParts)) {
                if (option.startsWith("piece="))
                    piece = option;
                else if (option.startsWith("reply="))
                    reply = option;
                else
                    args << option;
            }
            env << "QUORVEX_TEST_INTERVALS=" + reply + ",pulse=10," + piece;
            cli.setProcessEnvironment(cliEnvironment(env));
            cli.start(QStringLiteral(QUORVEX_CLI), args);
            QVERIFY(cli.waitForStarted());
        } else if (verb == "second") {
            const Run second = runCli(args, {"QUORVEX_TEST_PORTS_DIR=" + ports.path()});
            QVERIFY2(second.status == rest.section(u' ', 0, 0).toInt(), second.err);
            QVERIFY2(second.err.contains(rest.section(u' ', 1).toUtf8()), second.err);
        } else if (verb == "table") {
            QByteArray text = "callsign,ssid,comment\r\n";
            for (const QString &number : rest.split(u' ')) {
                const quorvex::Settings row = clubRow(number.toInt());
                text += row.callsign + ',' + QByteArray::number(row.ssid) + ',' + cli::csvField(row.comment) + "\r\n";
            }
            QVERIFY(writeFile(tableFile, text));
        } else if (verb == "replug") {
            const QStringList names = rest.split(u' ');
            const qsizetype unplugged = err.count("Unplugged");
            for (const QString &name : names)
                QVERIFY(QFile::remove(ports.filePath(portOf[name])));
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             collect();
                             return err.count("Unplugged") >= unplugged + names.size();
                         },
                         30000),
                     step.toUtf8() + "\n" + err);
            for (const QString &name : names)
                QVERIFY(QFile::link(boards[name]->devicePath(), ports.filePath(portOf[name])));
        } else if (verb == "plug") {
            QStringList names;
            for (const QString &item : rest.split(u' ')) {
                QString name = item.section(u':', 0, 0);
                const QString mode = item.section(u':', 1);
                QString port = name;
                if (name.contains(u'=')) {
                    port = name.section(u'=', 1);
                    name = name.section(u'=', 0, 0);
                }
                QStringList args;
                if (mode == "silent")
                    args = {"--mode", "silent"};
                else if (mode == "vanish60")
                    args = {"--mode", "vanish-after", "--vanish-after", "60"};
                else if (mode.startsWith("row")) {
                    const int row = mode.mid(3, 1).toInt();
                    const QByteArray held = mode.endsWith("changed") ? golden::clubRowLine(row, "Changed since")
                                                                     : golden::clubRowLine(row);
                    args = {"--line-hex", QString::fromLatin1(held.toHex())};
                }
                boards[name] = std::make_unique<BoardSimulator>(args);
                QVERIFY(boards[name]->start());
                portOf[name] = port;
                names << name;
            }
            // Started first, then plugged in together: the program finds them in one look.
            for (const QString &name : names)
                QVERIFY(QFile::link(boards[name]->devicePath(), ports.filePath(portOf[name])));
        } else if (verb == "unplug") {
            boards[rest]->command("vanish");
            QVERIFY(QFile::remove(ports.filePath(portOf[rest])));
        } else if (verb == "wait") {
            const int count = rest.section(u' ', 0, 0).toInt();
            const QByteArray text = rest.section(u' ', 1).toUtf8();
            QVERIFY2(QTest::qWaitFor([&] {
                collect();
                return err.count(text) >= count;
            }, 30000), step.toUtf8() + "\n" + err);
        } else if (verb == "interrupt" || verb == "terminate" || verb == "hangup") {
            ::kill(pid_t(cli.processId()), verb == "interrupt" ? SIGINT : verb == "terminate" ? SIGTERM : SIGHUP);
        } else if (verb == "exit") {
            QVERIFY2(QTest::qWaitFor([&] {
                collect();
                return cli.state() == QProcess::NotRunning;
            }, 30000), step.toUtf8() + "\n" + err);
            collect();
            QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
            QVERIFY2(cli.exitCode() == rest.toInt(), QByteArray::number(cli.exitCode()) + "\n" + err);
        } else if (verb == "received") {
            const QString name = rest.section(u' ', 0, 0);
            const QByteArray pieces = golden::clubRowPieces(rest.section(u' ', 1).toInt()).join();
            QVERIFY2(boards[name]->received().count(pieces) == 1, step.toUtf8() + "\n" + boards[name]->received());
        } else if (verb == "notreceived") {
            const QString name = rest.section(u' ', 0, 0);
            const QByteArray pieces = golden::clubRowPieces(rest.section(u' ', 1).toInt()).join();
            QVERIFY2(!boards[name]->received().contains(pieces), step.toUtf8() + "\n" + boards[name]->received());
        } else if (verb == "receivedtext") {
            // As UTF-8, whatever the table's encoding.
            const QString name = rest.section(u' ', 0, 0);
            QVERIFY2(boards[name]->received().contains(rest.section(u' ', 1).toUtf8()),
                     step.toUtf8() + "\n" + boards[name]->received());
        } else if (verb == "untouched") {
            const QByteArray got = boards[rest]->received();
            QVERIFY2(got.count('Z') == got.size(), step.toUtf8() + "\n" + got);
        } else if (verb == "ordered") {
            bool good = false;
            QFile reportIn(reportFile);
            QVERIFY(reportIn.open(QIODevice::ReadOnly));
            const QStringList rows = reportRows(reportIn.readAll(), ports.path(), &good);
            QVERIFY(good);
            const auto lastFirst = std::find_if(rows.rbegin(), rows.rend(), [&](const QString &row) {
                return row.endsWith(u',' + rest.section(u' ', 0, 0));
            });
            const auto firstSecond = std::find_if(rows.begin(), rows.end(), [&](const QString &row) {
                return row.endsWith(u',' + rest.section(u' ', 1, 1));
            });
            QVERIFY2(lastFirst != rows.rend() && firstSecond != rows.end()
                         && (rows.rend() - lastFirst) - 1 < (firstSecond - rows.begin()),
                     rows.join(u'\n').toUtf8());
        } else if (verb == "before") {
            const qsizetype first = allErr.indexOf(rest.section(u'|', 0, 0).toUtf8());
            const qsizetype second = allErr.indexOf(rest.section(u'|', 1).toUtf8());
            QVERIFY2(first >= 0 && second > first, step.toUtf8() + "\n" + allErr);
        } else if (verb == "says") {
            QVERIFY2(allErr.contains(rest.toUtf8()), step.toUtf8() + "\n" + allErr);
        } else if (verb == "bells") {
            // One for a board done, three for a board failed.
            QVERIFY2(allErr.count('\a') == rest.toInt(), step.toUtf8() + "\n" + allErr);
        } else if (verb == "pinned") {
            // The copies the report names are kept while it is there.
            QFile reports(backupsFolder() + "/.reports");
            QVERIFY(reports.open(QIODevice::ReadOnly));
            QVERIFY(reports.readAll().split('\n').contains(QFileInfo(reportFile).absoluteFilePath().toUtf8()));
        } else if (verb == "copiesagree") {
            // Every copy the report names is one quorvex-cli copies lists.
            QFile reportIn(reportFile);
            QVERIFY(reportIn.open(QIODevice::ReadOnly));
            std::vector<cli::CsvRecord> records;
            QVERIFY(!cli::parseCsv(reportIn.readAll(), records));
            const Run listed = runCli({"copies", "--json"});
            QCOMPARE(listed.status, 0);
            QStringList paths;
            for (const QJsonValue &copy : QJsonDocument::fromJson(listed.out).object().value("copies").toArray())
                paths << copy.toObject().value("path").toString();
            for (std::size_t i = 1; i < records.size(); ++i)
                QVERIFY2(paths.contains(QString::fromUtf8(records[i].cells.value(6))), records[i].cells.join(','));
        } else if (verb == "noreport") {
            QVERIFY(!QFile::exists(reportFile));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    if (cli.state() != QProcess::NotRunning) {
        cli.kill();
        cli.waitForFinished();
        QFAIL("the workshop did not end");
    }
    if (report.isEmpty())
        return;
    QFile reportIn(reportFile);
    QVERIFY(reportIn.open(QIODevice::ReadOnly));
    bool good = false;
    QStringList rows = reportRows(reportIn.readAll(), ports.path(), &good);
    QVERIFY(good);
    // Boards served side by side end in any order.
    rows.sort();
    report.sort();
    QCOMPARE(rows, report);
}

void TestCli::workshopReportOnAFullDisk_data()
{
    // A file-size limit sends SIGXFSZ, which ends a program by default: the workshop takes it as
    // the full disk it is, whether whoever started it ignored the signal or not.
    QTest::addColumn<bool>("signalIgnored");
    QTest::newRow("SIGXFSZ ignored by the parent") << true;
    QTest::newRow("SIGXFSZ as the system sets it") << false;
}

// A report the disk stops taking: the row it took in part is cut off again, what was there stays,
// no new board is taken and the boards being served are finished, each said on the terminal.
void TestCli::workshopReportOnAFullDisk()
{
    QFETCH(bool, signalIgnored);
    QTemporaryDir dir;
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    const QString file = dir.filePath("club.json");
    const QString tableFile = dir.filePath("boards.csv");
    const QString reportFile = dir.filePath("report.csv");
    QVERIFY(writeFile(file, document(validSettings())));
    QVERIFY(writeFile(tableFile, kClubTable));
    // Rows 3 and 4 were done in an earlier run.
    const QByteArray earlier = "time,port,row,callsign,result,detail,copy\n"
                               "2026-12-16T10:00:00Z,/dev/ttyUSB0,3,PY2CCC-3,verified,,/copies/a.json\n"
                               "2026-12-16T10:00:01Z,/dev/ttyUSB1,4,PY2DDD-4,verified,,/copies/b.json\n"
                               "2026-12-16T10:00:02Z,/dev/ttyUSB2,1,PY2AAA-1,failed,\"Verify FAILED, see\",\n";
    QVERIFY(writeFile(reportFile, earlier));
    BoardSimulator a;
    BoardSimulator b;
    QVERIFY(a.start());
    QVERIFY(b.start());

    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment({"QUORVEX_TEST_PORTS_DIR=" + ports.path()}));
    // Room for 40 bytes more than the report holds: a row goes in part, then the disk is full.
    const rlimit limit{rlim_t(earlier.size() + 40), rlim_t(earlier.size() + 40)};
    cli.setChildProcessModifier([limit, signalIgnored] {
        ::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    cli.start(QStringLiteral(QUORVEX_CLI),
              {"restore", "--each", "--no-backup", file, "--table", tableFile, "--report", reportFile});
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    QVERIFY2(QTest::qWaitFor([&] {
        cli.waitForReadyRead(50);
        err += cli.readAllStandardError();
        return err.contains("Waiting for trackers");
    }, 30000), err);
    QVERIFY2(err.contains("2 of 4 rows are done already"), err);
    QVERIFY(QFile::link(a.devicePath(), ports.filePath("A")));
    QVERIFY(QFile::link(b.devicePath(), ports.filePath("B")));
    QVERIFY2(QTest::qWaitFor([&] {
        cli.waitForReadyRead(50);
        err += cli.readAllStandardError();
        return cli.state() == QProcess::NotRunning;
    }, 30000), err);
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 2, err);
    QVERIFY2(err.contains("Cannot write " + reportFile.toUtf8()), err);
    QVERIFY2(err.contains("The report cannot be written: no new tracker is taken"), err);
    // Both boards were finished, and each row left out is said whole.
    QVERIFY2(err.count(",verified,") + err.count("verified Verified") == 2, err);
    for (int row : {1, 2}) {
        const QByteArray pieces = golden::clubRowPieces(row).join();
        QCOMPARE(a.received().count(pieces) + b.received().count(pieces), 1);
    }
    QFile reportIn(reportFile);
    QVERIFY(reportIn.open(QIODevice::ReadOnly));
    QCOMPARE(reportIn.readAll(), earlier);
}

void TestCli::workshopRefusesBeforeAnyBoard_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("special"); // what the table or report is instead of a plain file
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("unknown column") << QByteArray("callsign,colour\nPY2AAA,red\n") << QString() << 2
                                    << QByteArray("line 1: column 2, \"colour\", is no setting");
    QTest::newRow("column twice") << QByteArray("callsign,ssid,Callsign\nPY2AAA,1,PY2BBB\n") << QString() << 2
                                  << QByteArray("column 3, \"Callsign\", names a setting a column before it names");
    QTest::newRow("too few fields") << QByteArray("callsign,ssid\nPY2AAA,1\nPY2BBB\n") << QString() << 2
                                    << QByteArray("row 2 (line 3): 1 fields, but the header names 2 columns");
    QTest::newRow("quote never closed") << QByteArray("callsign,comment\nPY2AAA,\"open\n") << QString() << 2
                                        << QByteArray("line 2: not a CSV table: a quoted field is never closed");
    QTest::newRow("header only") << QByteArray("callsign\n\n\n") << QString() << 2
                                 << QByteArray("has a header and no row");
    QTest::newRow("empty") << QByteArray("\xEF\xBB\xBF\r\n,,\r\n") << QString() << 2 << QByteArray("is empty");
    QTest::newRow("one address twice") << QByteArray("callsign,ssid\nPY2AAA,1\npy2aaa,1\n") << QString() << 2
                                       << QByteArray("row 2 (line 3): py2aaa-1 is the callsign and SSID of row 1 too");
    QTest::newRow("not a number") << QByteArray("callsign,interval\nPY2AAA,soon\n") << QString() << 2
                                  << QByteArray("row 1 (line 2), column interval: interval: must be a whole number");
    QTest::newRow("callsign with a blank") << QByteArray("callsign\n\"PY2 AA\"\n") << QString() << 2
                                           << QByteArray("row 1 (line 2), column callsign: callsign:");
    // Windows-1252's "é" is two bytes of UTF-8 on the board.
    QTest::newRow("comment not UTF-8, too long") << QByteArray("comment\n" + QByteArray(49, '\xE9') + "\n") << QString()
                                                 << 2 << QByteArray("column comment: comment: 98 bytes is too long");
    QTest::newRow("every bad field of every row")
        << QByteArray("callsign;ssid;interval;comment\n\"PY2 A\";20;soon;x\nPY2BBB;1\nPY2CCC;30;99999;\x01\n")
        << QString() << 2
        << QByteArray("row 1 (line 2), column callsign: callsign:|row 1 (line 2), column ssid: ssid: 20 is out of "
                      "range|row 1 (line 2), column interval: interval: must be a whole number|row 2 (line 3): 2 "
                      "fields, but the header names 4 columns|row 3 (line 4), column ssid: ssid: 30|row 3 (line 4), "
                      "column interval: interval: 99999|row 3 (line 4), column comment: comment:");
    QTest::newRow("every unknown column, and how the table was read")
        << QByteArray("Indicativo;Coment\xE1rio;Cor;Tamanho\nPY2AAA;x;azul;1\n") << QString() << 2
        << QByteArray("column 3, \"Cor\", is no setting|column 4, \"Tamanho\", is no setting|read as "
                      "Windows-1252 (it is not UTF-8) text with \";\" (semicolon) between the fields");
    QTest::newRow("a separator the header does not show")
        << QByteArray("callsign|ssid\nPY2AAA|1\n") << QString() << 2
        << QByteArray("column 1, \"callsign|ssid\", is no setting|read as UTF-8 text with \",\" (comma) between");
    QTest::newRow("more than 20 problems") << QByteArray("ssid\n" + QByteArray("99\n").repeated(25)) << QString() << 2
                                           << QByteArray("row 20 (line 21), column ssid|... and 5 more.");
    QTest::newRow("report of a workshop running now")
        << kClubTable << QStringLiteral("report-locked") << 2 << QByteArray("is the report of a workshop running now");
    QTest::newRow("--overwrite-done without a table") << QByteArray() << QStringLiteral("overwrite-no-table") << 1
                                                      << QByteArray("--overwrite-done is for a workshop with a table");
    QTest::newRow("table too large") << QByteArray("callsign,comment\n" + QByteArray(70 * 1024, ',')) << QString() << 2
                                     << QByteArray("is larger than 64 KiB: a table of boards is smaller");
    QTest::newRow("table is a FIFO") << QByteArray() << QStringLiteral("table-fifo") << 2 << QByteArray("is not a regular file");
    QTest::newRow("report is a FIFO") << kClubTable << QStringLiteral("report-fifo") << 2 << QByteArray("report.csv");
    QTest::newRow("report is a link") << kClubTable << QStringLiteral("report-link") << 2 << QByteArray("report.csv");
    QTest::newRow("report is a folder") << kClubTable << QStringLiteral("report-folder") << 2 << QByteArray("report.csv");
    QTest::newRow("report is another file") << kClubTable << QStringLiteral("report-other") << 2
                                            << QByteArray("is not a report of restore --each");
    QTest::newRow("table as report") << kClubTable << QStringLiteral("report-is-table") << 2
                                     << QByteArray("is not a report of restore --each");
    QTest::newRow("table without --each") << kClubTable << QStringLiteral("no-each") << 1
                                          << QByteArray("--table and --report are for a workshop");
}

void TestCli::workshopRefusesBeforeAnyBoard()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, special);
    QFETCH(int, status);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    QDir ports(dir.filePath("ports"));
    QVERIFY(ports.mkpath("."));
    const QString file = dir.filePath("club.json");
    QString tableFile = dir.filePath("boards.csv");
    QString reportFile = dir.filePath("report.csv");
    QVERIFY(writeFile(file, document(validSettings())));
    if (special == "table-fifo")
        QCOMPARE(::mkfifo(tableFile.toLocal8Bit().constData(), 0600), 0);
    else
        QVERIFY(writeFile(tableFile, table));
    const QByteArray other = "some notes\nnot a report\n";
    if (special == "report-fifo") {
        QCOMPARE(::mkfifo(reportFile.toLocal8Bit().constData(), 0600), 0);
    } else if (special == "report-link") {
        QVERIFY(writeFile(dir.filePath("elsewhere.csv"), other));
        QVERIFY(QFile::link(dir.filePath("elsewhere.csv"), reportFile));
    } else if (special == "report-folder") {
        QVERIFY(QDir(dir.path()).mkdir("report.csv"));
    } else if (special == "report-other") {
        QVERIFY(writeFile(reportFile, other));
    } else if (special == "report-is-table") {
        reportFile = tableFile;
    }
    // A board plugged in is never touched: nothing starts.
    BoardSimulator board;
    QVERIFY(board.start());
    QStringList args{"restore", file, "--table", tableFile, "--report", reportFile};
    if (special == "overwrite-no-table")
        args = QStringList{"restore", file, "--report", reportFile, "--overwrite-done"};
    if (special != "no-each")
        args.insert(1, "--each");
    QVERIFY(QFile::link(board.devicePath(), ports.filePath("A")));
    std::unique_ptr<QFile> held;
    if (special == "report-locked") {
        // Another workshop's lock, as it holds it for its whole run.
        QVERIFY(writeFile(reportFile, "time,port,row,callsign,result,detail,copy\n"));
        held = std::make_unique<QFile>(reportFile);
        QVERIFY(held->open(QIODevice::ReadWrite));
        QCOMPARE(::flock(held->handle(), LOCK_EX | LOCK_NB), 0);
    }
    const Run run = runCli(args, {"QUORVEX_TEST_PORTS_DIR=" + ports.path()});
    QCOMPARE(run.status, status);
    // Every part of the message: a table's problems are said all at once.
    for (const QByteArray &part : message.split('|'))
        QVERIFY2(run.err.contains(part), run.err);
    if (status == 2)
        QVERIFY2(run.err.contains("Nothing was sent to any tracker."), run.err);
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), 0);
    // What was there is as it was.
    if (special == "report-link" || special == "report-other") {
        QFile kept(special == "report-link" ? dir.filePath("elsewhere.csv") : reportFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), other);
    }
    if (special == "report-is-table") {
        QFile kept(tableFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), table);
    }
    if (special.isEmpty() || special == "table-fifo")
        QVERIFY(!QFile::exists(reportFile));
    if (special == "report-locked") {
        QVERIFY(held->seek(0));
        QCOMPARE(held->readAll(), QByteArray("time,port,row,callsign,result,detail,copy\n"));
    }
}

void TestCli::boardTableReadsSpreadsheetCsv_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows"); // each row as KEY=VALUE;KEY=VALUE, values in hex when not printable

    QTest::newRow("plain") << QByteArray("callsign,ssid\nPY2AAA,1\nPY2BBB,2\n")
                           << QStringList{"callsign=PY2AAA;ssid=1", "callsign=PY2BBB;ssid=2"};
    QTest::newRow("spreadsheet export: BOM, CRLF, no last line end")
        << QByteArray("\xEF\xBB\xBF" "Callsign,SSID\r\nPY2AAA,1\r\nPY2BBB,2")
        << QStringList{"callsign=PY2AAA;ssid=1", "callsign=PY2BBB;ssid=2"};
    QTest::newRow("quotes, commas and doubled quotes")
        << QByteArray("callsign,comment\nPY2AAA,\"Rua 1, \"\"casa\"\"\"\nPY2BBB,\"\"\n")
        << QStringList{"callsign=PY2AAA;comment=Rua 1, \"casa\"", "callsign=PY2BBB"};
    QTest::newRow("empty lines and rows of commas are no rows")
        << QByteArray("\n\ncallsign,ssid\n\n,\nPY2AAA,1\n\r\n,\n")
        << QStringList{"callsign=PY2AAA;ssid=1"};
    QTest::newRow("blanks around numbers, not around texts")
        << QByteArray(" callsign , ssid \nPY2AAA, 7 \n") << QStringList{"callsign=PY2AAA;ssid=7"};
    // Text that is not UTF-8 is a Windows spreadsheet's: Windows-1252, sent as UTF-8.
    QTest::newRow("not UTF-8: Windows-1252")
        << QByteArray("comment\n\xE9t\xE9 \x80\x93\n") << QStringList{"comment=hex:c3a974c3a920e282ace2809c"};
    QTest::newRow("UTF-8 kept as it is") << QByteArray("comment\n\xC3\xA9t\xC3\xA9\n")
                                         << QStringList{"comment=hex:c3a974c3a9"};
    QTest::newRow("a line end inside quotes") << QByteArray("comment\n\"a\r\nb\"\n")
                                              << QStringList{"comment=hex:610d0a62"};
    QTest::newRow("an empty cell keeps the template's value")
        << QByteArray("callsign,comment\nPY2AAA,\n,x\n") << QStringList{"callsign=PY2AAA", "comment=x"};
    // As a spreadsheet in Brazil saves CSV: ";" between cells, as "," is the decimal point there
    // (a coordinate's decimal comma is the board's point).
    QTest::newRow("semicolons, Windows-1252")
        << QByteArray("callsign;ssid;comment;latitude\r\nPY2AAA;1;R\xE1\x64io, Jo\xE3o;-22,9\r\n")
        << QStringList{"callsign=PY2AAA;ssid=1;comment=hex:52c3a164696f2c204a6fc3a36f;latitude=-22.9"};
    QTest::newRow("semicolons, CSV UTF-8 with a BOM, every text quoted")
        << QByteArray("\xEF\xBB\xBF\"callsign\";\"ssid\";\"comment\"\r\n\"PY2AAA\";1;\"a;b \"\"c\"\"\"\r\n")
        << QStringList{"callsign=PY2AAA;ssid=1;comment=a;b \"c\""};
    QTest::newRow("TAB between cells") << QByteArray("callsign\tssid\tcomment\nPY2AAA\t1\tx, y\n")
                                       << QStringList{"callsign=PY2AAA;ssid=1;comment=x, y"};
    QTest::newRow("one column: no separator") << QByteArray("callsign\nPY2AAA\n") << QStringList{"callsign=PY2AAA"};
    QTest::newRow("rows of separators before the header")
        << QByteArray(";;\r\ncallsign;ssid\r\nPY2AAA;1\r\n") << QStringList{"callsign=PY2AAA;ssid=1"};
    QTest::newRow("the window's Portuguese names, any case and accents")
        << QByteArray("Indicativo;SSID;Comentário da Estação;intervalo;SIMBOLO;qth fixo\nPY2AAA;1;x;60;>;1\n")
        << QStringList{"callsign=PY2AAA;ssid=1;comment=x;interval=60;symbol=>;fixedPosition=1"};
    // "Unicode text": UTF-16 with its byte order mark, TAB between cells.
    const QString unicode = QStringLiteral("callsign\tcomment\r\nPY2AAA\tRádio ☺\r\n");
    QByteArray little("\xFF\xFE");
    little.append(reinterpret_cast<const char *>(unicode.utf16()), unicode.size() * 2);
    QTest::newRow("UTF-16 little-endian, TAB")
        << little << QStringList{"callsign=PY2AAA;comment=hex:52c3a164696f20e298ba"};
    QByteArray big("\xFE\xFF");
    for (const QChar c : unicode)
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    QTest::newRow("UTF-16 big-endian, TAB") << big << QStringList{"callsign=PY2AAA;comment=hex:52c3a164696f20e298ba"};
}

void TestCli::boardTableReadsSpreadsheetCsv()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    cli::BoardTable table;
    const std::vector<cli::BoardTableProblem> problems = cli::readBoardTable(text, table);
    QVERIFY(problems.empty());
    QStringList got;
    for (const cli::BoardRow &row : table.rows) {
        QStringList values;
        for (const auto &[field, value] : row.values) {
            const bool printable = QString::fromUtf8(value).toUtf8() == value && !quorvex::hasControlByte(value)
                                   && std::all_of(value.begin(), value.end(), [](char c) { return uchar(c) < 0x80; });
            values << QLatin1String(quorvex::fieldInfo(field).key) + u'='
                          + (printable ? QString::fromUtf8(value) : "hex:" + QString::fromLatin1(value.toHex()));
        }
        got << values.join(u';');
    }
    QCOMPARE(got, rows);
}

// The board answers at once; a read takes its line then, without waiting for a reply tick.
void TestCli::readTakesTheLineOnceWhole()
{
    BoardSimulator board;
    QVERIFY(board.start());
    const Run run = runCli({"read", "--port", board.devicePath(), "--line"},
                           {"QUORVEX_TEST_INTERVALS=reply=3000,pulse=10,piece=50"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, BoardSimulator::exampleReceivedLine() + '\n');
    QVERIFY(settle(board));
    QCOMPARE(board.received(), QByteArray()); // no "Z": the first tick never came
}

// A board whose stored line does not decode is the one most in need of a restore.
void TestCli::restoreRepairsABoardWhoseLineDoesNotDecode_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("why");
    QByteArray ssid = BoardSimulator::exampleReceivedLine();
    ssid.replace(10, 2, "AB");
    QTest::newRow("SSID AB") << ssid << QByteArray("\"AB\" is an invalid integer");
    // A board that echoes each byte answers the read's "Z" with "Z" and its line: 147 bytes.
    QTest::newRow("an echoing board") << "Z" + BoardSimulator::exampleReceivedLine()
                                      << QByteArray("\" \" is an invalid integer");
}

void TestCli::restoreRepairsABoardWhoseLineDoesNotDecode()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, why);
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex())});
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    QDir(backupsFolder()).removeRecursively();

    const Run read = runCli({"read", "--port", board.devicePath()});
    QCOMPARE(read.status, 4);
    const Run restore = runCli({"restore", "--port", board.devicePath(), file});
    QVERIFY2(restore.status == 0, restore.err);
    QVERIFY2(restore.err.contains("The tracker's line cannot be read (" + why + "); the file's "
                                  "settings are written all the same."),
             restore.err);
    QVERIFY(restore.err.contains("Verified"));
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, golden::clubLine() + '\n');

    // The line was kept as it came, before the first piece, and gives another board its columns.
    const QStringList copies = QDir(backupsFolder()).entryList({"*.json"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = QDir(backupsFolder()).filePath(copies.first());
    QVERIFY2(restore.err.contains("The tracker's line before the write is kept as it came, undecoded, in "
                                  + copy.toUtf8()),
             restore.err);
    QVERIFY(restore.err.indexOf("kept as it came") < restore.err.indexOf("Piece 1 of 6"));
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(kept.readAll()).object();
    QCOMPARE(SchemaCheck(schema()).check(json), QStringList());
    QCOMPARE(json.value("receivedLine").toString().toLatin1(), line.toHex());
    QVERIFY(!json.contains("settings"));

    const Run encoded = runCli({"encode", copy});
    QVERIFY2(encoded.status == 0, encoded.err);
    QCOMPARE(encoded.out, golden::piecesOfLine(line.left(146)).join('\n') + '\n');
    BoardSimulator other;
    QVERIFY(other.start());
    const Run again = runCli({"restore", "--no-backup", "--port", other.devicePath(), copy});
    QVERIFY2(again.status == 0, again.err);
    QVERIFY(other.received().contains(golden::piecesOfLine(line.left(146)).join()));
    const Run otherBack = runCli({"read", "--port", other.devicePath(), "--line"});
    QCOMPARE(otherBack.out, line.left(146) + '\n');

    // A kept line too short to give back is refused before anything is sent.
    const QString shortCopy = dir.filePath("short.json");
    QVERIFY(writeFile(shortCopy, QJsonDocument(QJsonObject{{"format", "quorvex-settings"}, {"version", 1},
                                                           {"receivedLine", QString::fromLatin1(line.left(140).toHex())}})
                                     .toJson()));
    const qsizetype before = other.received().size();
    const Run refused = runCli({"restore", "--port", other.devicePath(), shortCopy});
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains("receivedLine: 140 bytes; a tracker's line has at least 146"), refused.err);
    QVERIFY(refused.err.contains("Nothing was sent"));
    QCOMPARE(other.received().size(), before);
}

// A board that never sends a line the read takes: restarted, given its start-up time, written.
void TestCli::restoreWithoutReadingWritesABoardThatNeverAnswers()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));

    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment());
    cli.start(QStringLiteral(QUORVEX_CLI), {"restore", "--without-read", "--port", board.devicePath(), file});
    QVERIFY(cli.waitForStarted());
    // Once the board has taken the write it answers again, as a repaired board would: the verify
    // takes its line at the next reply tick, if its restart came before this.
    QVERIFY(board.waitForEvent("stored", 1, std::chrono::seconds(20)));
    board.command("mode normal");
    QVERIFY(cli.waitForFinished(30000));
    const QByteArray err = cli.readAllStandardError();
    QVERIFY2(cli.exitCode() == 0, err);
    QVERIFY2(err.contains("Restarting the tracker on " + board.devicePath().toUtf8() + " without reading it"), err);
    QVERIFY(err.contains("Verified"));
    // Nothing but the six pieces: no reply tick was needed before them.
    QVERIFY(board.received().startsWith(golden::clubPieces().join()));
}

// The verify's restart must not come while the board may still be storing the last piece.
void TestCli::verifyWaitsForTheBoardToStore()
{
    BoardSimulator board;
    QVERIFY(board.start());
    const Run run = runCli({"write", "--port", board.devicePath(), "comment=Novo"},
                           {"QUORVEX_TEST_INTERVALS=reply=400,pulse=10,piece=300"});
    QVERIFY2(run.status == 0, run.err);
    QVERIFY(settle(board));
    const auto chunks = board.receivedChunks();
    QVERIFY(!chunks.isEmpty());
    const QList<qint64> opens = board.eventTimes("open");
    QCOMPARE(opens.size(), 2); // the read, then the verify's restart
    const qint64 lastPiece = chunks.last().first;
    // At least one piece interval; the simulator sees the piece a little after it was sent and
    // the open a little after it happened, so allow it that.
    QVERIFY2(opens.last() - lastPiece >= 300 - 50,
             qPrintable(QStringLiteral("restart %1 ms after the last piece").arg(opens.last() - lastPiece)));
}

void TestCli::backupNeverReplacesUnasked()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("tracker.json");
    QVERIFY(writeFile(file, "the first board's copy"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    const Run refused = runCli({"backup", "--port", board.devicePath(), file});
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains("already exists; give --force to replace it"), refused.err);
    QVERIFY(settle(board));
    QCOMPARE(board.eventCount("open"), 0); // refused before the board is read
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the first board's copy"));
    kept.close();

    const Run forced = runCli({"backup", "--force", "--port", board.devicePath(), file});
    QVERIFY2(forced.status == 0, forced.err);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(kept.readAll()).object().value("receivedLine").toString().toLatin1(),
             BoardSimulator::exampleReceivedLine().toHex());
    struct stat mode {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &mode), 0);
    QCOMPARE(mode.st_mode & 0777, 0640u); // the replaced file's own permissions

    // Only a regular file is ever replaced: a FIFO or a folder stays what it is, --force or not.
    const QString fifo = dir.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &target : {fifo, dir.path()}) {
        const Run run = runCli({"backup", "--force", "--port", board.devicePath(), target});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("is not a regular file"), run.err);
    }
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));

    const Run toOutput = runCli({"backup", "--port", board.devicePath(), "-"});
    QCOMPARE(toOutput.status, 0);
    QCOMPARE(QJsonDocument::fromJson(toOutput.out).object().value("receivedLine").toString().toLatin1(),
             BoardSimulator::exampleReceivedLine().toHex());
}

// A disk that fills up (here a file size limit, which fails a write the same way) must fail the
// command and leave the earlier copy whole.
void TestCli::backupNeverWritesAPartialCopy()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("tracker.json");
    QVERIFY(writeFile(file, "the earlier copy"));
    const Run run = runCli({"backup", "--force", "--port", board.devicePath(), file}, {}, {}, [](QProcess &process) {
        process.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{256, 256}; // room for the port's lock file, not for the copy
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    QVERIFY2(run.status == 2, run.err);
    QVERIFY2(run.err.contains("Cannot write " + file.toUtf8()), run.err);
    QVERIFY(!run.err.contains("written to"));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the earlier copy"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tracker.json"}); // no leftovers
}

void TestCli::standardOutputErrorsFail_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("read --json") << QStringList{"read", "--json"};
    QTest::newRow("backup to -") << QStringList{"backup", "-"};
    QTest::newRow("encode") << QStringList{"encode", "FILE"};
    QTest::newRow("diff") << QStringList{"diff", "FILE", "board"};
    QTest::newRow("diff --json") << QStringList{"diff", "--json", "FILE", "FILE"};
    QTest::newRow("write --dry-run") << QStringList{"write", "--dry-run", "ssid=3"};
    QTest::newRow("copies --json") << QStringList{"copies", "--json"};
}

void TestCli::standardOutputErrorsFail()
{
    QFETCH(QStringList, args);
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString file = dir.filePath("club.json");
    QVERIFY(writeFile(file, document(validSettings())));
    args.replaceInStrings(QRegularExpression("^FILE$"), file);
    if (args.contains("board") || args.first() == QLatin1String("read") || args.first() == QLatin1String("backup")
        || args.first() == QLatin1String("write"))
        args << "--port" << board.devicePath();
    const Run run = runCli(args, {}, {}, [](QProcess &process) { process.setStandardOutputFile("/dev/full"); });
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("Cannot write to standard output"), run.err);
    QVERIFY2(!run.err.contains("written to"), run.err);
}

// Boards may hold values the window's controls would not take; their backups are still backups.
void TestCli::backupOfAnyBoardRestoresByteForByte_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("SSID 20") << 11 << QByteArray("20");
    QTest::newRow("interval 005") << 117 << QByteArray("005");
    QTest::newRow("blank table") << 113 << QByteArray(" ");
    QTest::newRow("height 9") << 112 << QByteArray("9");
    QTest::newRow("lower-case callsign") << 1 << QByteArray("py2xyz    ");
}

void TestCli::backupOfAnyBoardRestoresByteForByte()
{
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QByteArray original = BoardSimulator::exampleReceivedLine();
    original.replace(column - 1, value.size(), value);
    BoardSimulator board({"--line-hex", QString::fromLatin1(original.toHex())});
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.json");
    const QString other = dir.filePath("other.json");
    QVERIFY(writeFile(other, document(validSettings())));

    const Run saved = runCli({"backup", "--port", board.devicePath(), backup});
    QVERIFY2(saved.status == 0, saved.err);
    QFile file(backup);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(SchemaCheck(schema()).check(QJsonDocument::fromJson(file.readAll()).object()), QStringList());

    const Run changed = runCli({"restore", "--port", board.devicePath(), other});
    QVERIFY2(changed.status == 0, changed.err);
    const Run restored = runCli({"restore", "--port", board.devicePath(), backup});
    QVERIFY2(restored.status == 0, restored.err);
    QVERIFY(restored.err.contains("Verified"));
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, original + '\n');
}

void TestCli::inputFilesAreBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("endless device") << "/dev/zero" << QByteArray("/dev/zero is not a regular file");
    QTest::newRow("FIFO with no writer") << "fifo" << QByteArray("is not a regular file");
    QTest::newRow("folder") << "folder" << QByteArray("is not a regular file");
    QTest::newRow("200 KiB file") << "big" << QByteArray("is larger than 64 KiB: not a settings file");
}

void TestCli::inputFilesAreBounded()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    QString path = kind;
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        path = dir.path();
    } else if (kind == QLatin1String("big")) {
        path = dir.filePath("big.json");
        QVERIFY(writeFile(path, QByteArray(200 * 1024, ' ')));
    }
    for (const QStringList &args : {QStringList{"restore", "--port", "/nonexistent/tty", path}, QStringList{"encode", path}}) {
        const Run run = runCli(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), run.err);
    }
    if (kind == QLatin1String("big")) {
        const Run decode = runCli({"decode"}, {}, QByteArray(200 * 1024, 'x'));
        QCOMPARE(decode.status, 2);
        QVERIFY2(decode.err.contains("standard input is larger than 64 KiB"), decode.err);
    }
}

void TestCli::interruptedCommandsSayWhatTheBoardHolds_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("after"); // sent once this is on stderr
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("pieceMs");
    // The signal must come before the third piece: the pieces are 1500 ms apart, time enough.
    QTest::newRow("Ctrl+C in the write") << SIGINT << "normal" << QStringList{"write", "comment=Novo"}
                                         << QByteArray("Piece 2 of 6 sent.")
                                         << QByteArray("Interrupted after 2 of 6 pieces: the tracker may hold part of the new settings.")
                                         << 1500;
    // A silent board keeps the read waiting for its answer, whatever the timings.
    QTest::newRow("SIGTERM in the read") << SIGTERM << "silent" << QStringList{"read"} << QByteArray("Reading the tracker on")
                                         << QByteArray("Interrupted during the read; nothing was written to the tracker.")
                                         << 50;
    // A board silent once it has stored the write keeps the verify waiting for its answer (eight
    // reply ticks before it gives up), so the pieces need not be slow for the signal to find it there.
    QTest::newRow("Ctrl+C in the verify") << SIGINT << "silent-after-write" << QStringList{"write", "comment=Novo"}
                                          << QByteArray("Piece 6 of 6 sent.")
                                          << QByteArray("Interrupted while verifying: all six pieces were sent")
                                          << 50;
}

void TestCli::interruptedCommandsSayWhatTheBoardHolds()
{
    QFETCH(int, signal);
    QFETCH(QString, mode);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, message);
    QFETCH(int, pieceMs);
    BoardSimulator board({"--mode", mode});
    QVERIFY(board.start());
    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment({"QUORVEX_TEST_INTERVALS=reply=400,pulse=10,piece=" + QString::number(pieceMs)}));
    cli.start(QStringLiteral(QUORVEX_CLI), args << "--port" << board.devicePath());
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    QVERIFY2(QTest::qWaitFor([&] {
                 cli.waitForReadyRead(20);
                 err += cli.readAllStandardError();
                 return err.contains(after);
             }, 30000),
             err);
    // The read names the port just before it opens it: the board has seen the open first, so
    // that the close it sees is this one's.
    QVERIFY(board.waitForEvent("open"));
    ::kill(pid_t(cli.processId()), signal);
    QVERIFY(cli.waitForFinished(10000));
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit); // it ended itself, saying so
    QCOMPARE(cli.exitCode(), 9);
    QVERIFY2(err.contains(message), err);
    // The port is free again: another program (here a read) can take it at once.
    QVERIFY(board.waitForEvent("close"));
    board.command("mode normal");
    const Run read = runCli({"read", "--port", board.devicePath()});
    QVERIFY2(read.status == 0, read.err);
}

// Timings and port folders are for the tests' own build: the program users run takes neither.
void TestCli::shippedProgramReadsNoTestHook()
{
    QTemporaryDir dir;
    BoardSimulator board;
    QVERIFY(board.start());
    QVERIFY(QFile::link(board.devicePath(), dir.filePath("ttyHook")));
    QProcess shipped;
    QProcessEnvironment env = cliEnvironment();
    for (const char *name : {"QUORVEX_TEST_PORTS_DIR", "QUORVEX_CLI_PORTS_DIR"})
        env.insert(QLatin1String(name), dir.path());
    env.insert(QStringLiteral("QUORVEX_CLI_INTERVALS"), QStringLiteral("piece=0"));
    shipped.setProcessEnvironment(env);
    shipped.start(QStringLiteral(QUORVEX_SHIPPED_CLI), {"ports"});
    QVERIFY(shipped.waitForFinished(30000));
    QCOMPARE(shipped.exitCode(), 0);
    QVERIFY2(!shipped.readAllStandardOutput().contains("ttyHook"), "the shipped program listed the test's port");

    QFile binary(QStringLiteral(QUORVEX_SHIPPED_CLI));
    QVERIFY(binary.open(QIODevice::ReadOnly));
    const QByteArray bytes = binary.readAll();
    for (const char *hook : {"QUORVEX_CLI_INTERVALS", "QUORVEX_TEST_INTERVALS", "QUORVEX_CLI_PORTS_DIR",
                             "QUORVEX_TEST_PORTS_DIR", "QUORVEX_TEST_SYSTEM_ROOT", "QUORVEX_TEST_DENIED"})
        QVERIFY2(!bytes.contains(hook), hook);
}

// A name that is not UTF-8 is the file the user means, not a look-alike with U+FFFD in it.
void TestCli::fileNamesAreTheBytesGiven()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.setProcessEnvironment(cliEnvironment());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c", "name=$(printf 'bord\\377.json') && \"$0\" backup --port \"$1\" \"$name\" && test -f \"$name\" "
                       "&& \"$0\" encode \"$name\"",
                 QStringLiteral(QUORVEX_CLI), board.devicePath()});
    QVERIFY(shell.waitForFinished(30000));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError());
    QCOMPARE(shell.readAllStandardOutput(), golden::piecesOfLine(BoardSimulator::exampleReceivedLine()).join('\n') + '\n');
}

void TestCli::unknownFieldIsACommandLineError()
{
    const Run run = runCli({"write", "--port", "/nonexistent/tty", "foo=bar"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("foo=bar: not FIELD=VALUE with a known field"), run.err);
    const Run value = runCli({"write", "--port", "/nonexistent/tty", "ssid=abc"});
    QCOMPARE(value.status, 2); // a known field with a value refused
}

// What the board had before a write is kept, and restoring that copy gives it back byte for byte.
void TestCli::everyWriteKeepsACopyFirst()
{
    const QByteArray original = lineWithComment("Esta\xe7\xe3o Norte"); // Latin-1, as another tool left it
    BoardSimulator board({"--line-hex", QString::fromLatin1(original.toHex())});
    QVERIFY(board.start());
    QDir(backupsFolder()).removeRecursively();

    const Run write = runCli({"write", "--port", board.devicePath(), "comment=Outra coisa", "callsign=PY2QQ"});
    QVERIFY2(write.status == 0, write.err);
    const QStringList copies = QDir(backupsFolder()).entryList({"*.json"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY2(QRegularExpression("^N0CALL-\\d{8}-\\d{6}\\.quorvex\\.json$").match(copies.first()).hasMatch(), qPrintable(copies.first()));
    const QString copy = QDir(backupsFolder()).filePath(copies.first());
    QVERIFY2(write.err.contains("The tracker's settings before the write are kept in " + copy.toUtf8()), write.err);
    // Kept before the first piece went out.
    QVERIFY(write.err.indexOf("kept in") < write.err.indexOf("Piece 1 of 6"));

    const Run restore = runCli({"restore", "--no-backup", "--port", board.devicePath(), copy});
    QVERIFY2(restore.status == 0, restore.err);
    QVERIFY(!restore.err.contains("kept in"));
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, original + '\n');
    QCOMPARE(QDir(backupsFolder()).entryList({"*.json"}, QDir::Files).size(), 1); // --no-backup kept none
}

// A copy that cannot be kept stops the write before anything is sent, unless the user says so.
void TestCli::noCopyNoWrite()
{
    BoardSimulator board;
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("file");
    QVERIFY(writeFile(notAFolder, "a file where the data folder should be"));
    const Run refused = runCli({"write", "--port", board.devicePath(), "comment=Novo"}, {"XDG_DATA_HOME=" + notAFolder});
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains("Cannot keep a copy of the tracker's settings before the write"), refused.err);
    QVERIFY(refused.err.contains("give --no-backup"));
    QVERIFY(settle(board));
    QCOMPARE(board.received().count('Z'), board.received().size()); // the read's ticks, no piece

    const Run forced = runCli({"write", "--no-backup", "--port", board.devicePath(), "comment=Novo"},
                              {"XDG_DATA_HOME=" + notAFolder});
    QVERIFY2(forced.status == 0, forced.err);
    QVERIFY(board.received().contains(golden::piecesOfLine(lineWithComment("Novo")).join()));
}

// A write changes the columns of the fields given and sends every other byte back as the board
// sent it: a board holding odd values keeps them, and one holding SSID 20 can have its comment
// changed.
void TestCli::writeChangesOnlyTheFieldsGiven_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("comment") << "comment=Novo" << 13 << QByteArray("Novo").leftJustified(96, ' ');
    QTest::newRow("ssid") << "ssid=7" << 11 << QByteArray("07");
    QTest::newRow("callsign") << "callsign=py2abc" << 1 << QByteArray("PY2ABC    ");
    QTest::newRow("latitude") << "latitude=-22.9" << 121 << QByteArray("-22.900000");
    // Positions as people write them reach the board as the decimal form would.
    QTest::newRow("latitude, decimal comma") << "latitude=-22,9" << 121 << QByteArray("-22.900000");
    QTest::newRow("latitude, degrees minutes seconds") << "latitude=23°33'01.8\"S" << 121 << QByteArray("-23.550500");
    QTest::newRow("latitude, degrees and minutes, S before")
        << "latitude=S 23 33.03" << 121 << QByteArray("-23.550500");
    QTest::newRow("longitude, APRS form") << "longitude=04637.99W" << 131 << QByteArray("-46.633167");
    QTest::newRow("a pair in the longitude") << "longitude=-22.9, -43.2" << 121 << QByteArray("-22.900000-43.200000");
    QTest::newRow("direction") << "direction=3" << 110 << QByteArray("3");
    QTest::newRow("digipeater") << "digipeater=off" << 146 << QByteArray("0");
}

void TestCli::writeChangesOnlyTheFieldsGiven()
{
    QFETCH(QString, assignment);
    QFETCH(int, first);
    QFETCH(QByteArray, encoded);
    // Lower-case callsign, SSID 20, blanks in front of the comment, direction 9, a blank symbol,
    // " 60" for the interval, coordinates without their padding.
    const QByteArray original = "py2xyz    20" + QByteArray("  Esta\xe7\xe3o").leftJustified(96, ' ') + "2910"
                                + "/ 01 600" + "-23.5     " + "-46.6     " + "0350" + "11";
    QCOMPARE(original.size(), 146);
    BoardSimulator board({"--line-hex", QString::fromLatin1(original.toHex())});
    QVERIFY(board.start());
    const Run write = runCli({"write", "--port", board.devicePath(), assignment});
    QVERIFY2(write.status == 0, write.err);
    QVERIFY2(write.err.contains("Verified"), write.err);
    const Run back = runCli({"read", "--port", board.devicePath(), "--line"});
    QCOMPARE(back.out, QByteArray(original).replace(first - 1, encoded.size(), encoded) + '\n');
}

// A board may send 147 to 149 bytes; its backup gives it back its first 146, unchanged and
// unchecked.
void TestCli::backupOfALongerLineRestoresTheBoardsColumns_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray example = BoardSimulator::exampleReceivedLine();
    QTest::newRow("147 bytes") << example + "x";
    QTest::newRow("148 bytes, lower-case callsign") << QByteArray(example).replace(0, 6, "py2xyz") + "\xff\x01";
    QTest::newRow("149 bytes, SSID 20, coordinates unpadded")
        << QByteArray(example).replace(10, 2, "20").replace(120, 20, "-23.5     -46.6     ") + "abc";
}

void TestCli::backupOfALongerLineRestoresTheBoardsColumns()
{
    QFETCH(QByteArray, line);
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex())});
    QVERIFY(board.start());
    QTemporaryDir dir;
    const QString backup = dir.filePath("backup.json");
    const Run saved = runCli({"backup", "--port", board.devicePath(), backup});
    QVERIFY2(saved.status == 0, saved.err);

    BoardSimulator other;
    QVERIFY(other.start());
    const Run restored = runCli({"restore", "--port", other.devicePath(), backup});
    QVERIFY2(restored.status == 0, restored.err);
    QVERIFY(restored.err.contains("Verified"));
    QVERIFY(other.received().contains(golden::piecesOfLine(line.left(146)).join()));
    const Run back = runCli({"read", "--port", other.devicePath(), "--line"});
    QCOMPARE(back.out, line.left(146) + '\n');
    const Run encoded = runCli({"encode", backup});
    QCOMPARE(encoded.out, golden::piecesOfLine(line.left(146)).join('\n') + '\n');
}

namespace {

// `line` with `bytes` from column `column` (1-based) on.
QByteArray placed(QByteArray line, int column, const QByteArray &bytes)
{
    return line.replace(column - 1, bytes.size(), bytes);
}

// The bytes from `low` to `high`, CR and LF left out (they end a line).
QByteArray byteRun(int low, int high)
{
    QByteArray bytes;
    for (int c = low; c <= high; ++c)
        if (c != '\r' && c != '\n')
            bytes += char(c);
    return bytes;
}

} // namespace

// Board lines chosen to be hostile: every byte value but CR and LF in the texts, blank fields,
// lower case, NUL and 0xFF in columns nothing reads, values past their bounds, lines longer than
// 146 bytes, and lines that do not decode. A line that decodes is backed up from one board and
// restored to another, byte for byte; then one field is written, and the board must send the line
// given here, which differs only in that field's columns. A line that does not decode is kept as
// it came before a restore, and that copy gives another board the same bytes.
// bench/boardlines runs the same property over hundreds of lines from a seed.
void TestCli::boardLinesComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QByteArray>("written"); // what the board sends after the write
    const QByteArray example = BoardSimulator::exampleReceivedLine();

    const QByteArray low = placed(example, 13, byteRun(0x00, 0x5f) + "  ");
    QTest::newRow("bytes 00-5f in the comment, SSID written")
        << low << true << "ssid=7" << placed(low, 11, "07");
    const QByteArray middle = placed(example, 13, byteRun(0x60, 0xbf));
    QTest::newRow("bytes 60-bf in the comment, latitude written")
        << middle << true << "latitude=-22.5" << placed(middle, 121, "-22.500000");
    const QByteArray high = placed(placed(example, 1, "py2xyz    "), 13, byteRun(0xc0, 0xff));
    QTest::newRow("bytes c0-ff in the comment, lower case, 149 bytes, power written")
        << high + QByteArray("\xff\x00\x7f", 3) << true << "power=3" << placed(high, 109, "3");
    const QByteArray blank = placed(placed(placed(example, 11, " 7"), 13, QByteArray(96, ' ')), 121, QByteArray(20, ' '));
    QTest::newRow("blank comment, coordinates and SSID digit, comment written")
        << blank << true << "comment=Novo" << placed(blank, 13, QByteArray("Novo").leftJustified(96, ' '));
    const QByteArray unread = placed(placed(placed(example, 1, QByteArray("N\x00\x01\x7f\xff", 5)), 114, "\xff"), 146,
                                     QByteArray(1, '\0'));
    QTest::newRow("NUL and 0xFF in the callsign, symbol and digipeater flag, interval written")
        << unread << true << "interval=120" << placed(unread, 117, "120");
    const QByteArray bounds = placed(placed(placed(placed(placed(example, 11, "99"), 110, "9"), 115, "9"), 117, "999"), 141,
                                     "9999");
    QTest::newRow("values past their bounds, callsign written")
        << bounds + "x" << true << "callsign=PY2ABC" << placed(bounds, 1, "PY2ABC    ");
    QTest::newRow("a letter in the SSID, Latin-1 comment: does not decode")
        << placed(placed(example, 11, "1X"), 13, "Esta\xe7\xe3o") << false << QString() << QByteArray();
    QTest::newRow("a blank PHG digit, 148 bytes: does not decode")
        << placed(example, 109, " ") + "\x01\xfe" << false << QString() << QByteArray();
}

void TestCli::boardLinesComeBackByteForByte()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, decodes);
    QFETCH(QString, assignment);
    QFETCH(QByteArray, written);
    const QByteArray first = line.left(146);
    QCOMPARE(quorvex::settingsOfKeptLine(line).has_value(), decodes);
    QTemporaryDir dir;
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex())});
    QVERIFY(board.start());
    BoardSimulator other;
    QVERIFY(other.start());
    const QString file = dir.filePath(QStringLiteral("line.json"));
    if (decodes) {
        const Run saved = runCli({"backup", "--port", board.devicePath(), file});
        QVERIFY2(saved.status == 0, saved.err);
    } else {
        const QString club = dir.filePath("club.json");
        QVERIFY(writeFile(club, document(validSettings())));
        QDir(backupsFolder()).removeRecursively();
        const Run repaired = runCli({"restore", "--port", board.devicePath(), club});
        QVERIFY2(repaired.status == 0, repaired.err);
        const QStringList copies = QDir(backupsFolder()).entryList({"*.json"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(QFile::copy(QDir(backupsFolder()).filePath(copies.first()), file));
    }
    const Run restored = runCli({"restore", "--no-backup", "--port", other.devicePath(), file});
    QVERIFY2(restored.status == 0, restored.err);
    QVERIFY2(other.received().contains(golden::piecesOfLine(first).join()), other.received().toHex());
    const Run back = runCli({"read", "--port", other.devicePath(), "--line"});
    QVERIFY2(back.out == first + '\n', "got " + back.out.toHex());
    if (!decodes)
        return;

    // One field written; every other column stays the board's.
    QCOMPARE(written.size(), 146);
    const Run write = runCli({"write", "--no-backup", "--port", other.devicePath(), assignment});
    QVERIFY2(write.status == 0, write.err);
    const Run read = runCli({"read", "--port", other.devicePath(), "--line"});
    QVERIFY2(read.status == 0, read.err);
    QVERIFY2(read.out == written + '\n', "got      " + read.out.toHex() + "\nexpected " + written.toHex());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
