// The checks every settings record passes before anything is sent: above all, no text may leave
// the board with a line that the next read cannot take back.

#include "configline.h"
#include "readrules.h"
#include "settingscheck.h"
#include "writesession.h"

#include <QTest>

using quorvex::Field;
using quorvex::Settings;
using quorvex::SettingsProblem;

Q_DECLARE_METATYPE(quorvex::Field)

class TestSettingsCheck : public QObject
{
    Q_OBJECT

private slots:
    void unreadableTextsAreRefused_data();
    void unreadableTextsAreRefused();
    void whatTheBoardSentGoesBackAsItIs();
    void refusedTextsWouldNotComeBack_data();
    void refusedTextsWouldNotComeBack();
    void aFileIsCheckedUnlessItIsTheBoardsOwn();
};

namespace {

Settings with(Field field, const QByteArray &text)
{
    Settings s;
    switch (field) {
    case Field::Callsign: s.callsign = text; break;
    case Field::Comment: s.comment = text; break;
    case Field::Symbol: s.symbol = text; break;
    case Field::Latitude: s.latitude = text; break;
    case Field::Longitude: s.longitude = text; break;
    default: break;
    }
    return s;
}

} // namespace

void TestSettingsCheck::unreadableTextsAreRefused_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind"); // -1: accepted
    const int control = SettingsProblem::ControlByte;
    const int start = SettingsProblem::CallsignStart;
    const int letters = SettingsProblem::CallsignLetters;
    const int coordinate = SettingsProblem::BadCoordinate;
    QTest::newRow("callsign with a hyphen first") << Field::Callsign << QByteArray("-PY2") << start;
    QTest::newRow("callsign with a blank first") << Field::Callsign << QByteArray(" N0CALL") << start;
    QTest::newRow("empty callsign") << Field::Callsign << QByteArray() << start;
    QTest::newRow("callsign with an accent first") << Field::Callsign << QByteArray("\xc3\x89PY") << start;
    QTest::newRow("callsign with a digit first") << Field::Callsign << QByteArray("2E0ABC") << -1;
    QTest::newRow("callsign with a hyphen inside") << Field::Callsign << QByteArray("PY2-X") << letters;
    QTest::newRow("lower-case callsign") << Field::Callsign << QByteArray("py2xyz") << -1;
    QTest::newRow("callsign with accents inside") << Field::Callsign << QByteArray("pu2\xc3\xa7\xc3\xa3o") << letters;
    QTest::newRow("callsign with a Latin-1 letter inside") << Field::Callsign << QByteArray("PY2\xc7") << letters;
    QTest::newRow("callsign with a blank inside") << Field::Callsign << QByteArray("PY2 AB") << letters;
    QTest::newRow("callsign with a trailing blank") << Field::Callsign << QByteArray("PY2AB ") << letters;
    QTest::newRow("callsign with an underscore") << Field::Callsign << QByteArray("PY2_AB") << letters;
    QTest::newRow("comment with LF") << Field::Comment << QByteArray("a\nb") << control;
    QTest::newRow("comment with CR LF") << Field::Comment << QByteArray("x\r\ny") << control;
    QTest::newRow("comment with NUL") << Field::Comment << QByteArray("a\0b", 3) << control;
    QTest::newRow("comment with TAB") << Field::Comment << QByteArray("a\tb") << control;
    QTest::newRow("comment with DEL") << Field::Comment << QByteArray("a\x7f") << control;
    QTest::newRow("comment with accents and blanks") << Field::Comment << QByteArray("Esta\xc3\xa7\xc3\xa3o  m\xc3\xb3vel ") << -1;
    QTest::newRow("symbol CR") << Field::Symbol << QByteArray("\r") << control;
    QTest::newRow("latitude with ESC") << Field::Latitude << QByteArray("-23\x1b") << control;
    QTest::newRow("longitude with LF") << Field::Longitude << QByteArray("\n") << control;
    // A coordinate is a decimal number with a point: the padding to 10 columns appends zeros.
    QTest::newRow("latitude -23.558") << Field::Latitude << QByteArray("-23.558") << -1;
    QTest::newRow("latitude 0.5") << Field::Latitude << QByteArray("0.5") << -1;
    QTest::newRow("latitude filling its 10 bytes") << Field::Latitude << QByteArray("-23.558000") << -1;
    QTest::newRow("empty latitude, sent as zeros") << Field::Latitude << QByteArray() << -1;
    QTest::newRow("latitude with a blank inside") << Field::Latitude << QByteArray("-23 33.48") << coordinate;
    QTest::newRow("latitude with a leading blank") << Field::Latitude << QByteArray(" -23.5") << coordinate;
    QTest::newRow("latitude with a trailing blank") << Field::Latitude << QByteArray("-23.5 ") << coordinate;
    QTest::newRow("latitude without a point") << Field::Latitude << QByteArray("-23") << coordinate;
    QTest::newRow("latitude ending in a point") << Field::Latitude << QByteArray("23.") << coordinate;
    QTest::newRow("latitude beginning with a point") << Field::Latitude << QByteArray(".5") << coordinate;
    QTest::newRow("latitude with two points") << Field::Latitude << QByteArray("1.2.3") << coordinate;
    QTest::newRow("latitude with a plus") << Field::Latitude << QByteArray("+23.5") << coordinate;
    QTest::newRow("latitude with two signs") << Field::Latitude << QByteArray("--23.5") << coordinate;
    QTest::newRow("latitude of a sign alone") << Field::Latitude << QByteArray("-") << coordinate;
    QTest::newRow("latitude with a comma") << Field::Latitude << QByteArray("-23,5") << coordinate;
    QTest::newRow("latitude with a degree sign") << Field::Latitude << QByteArray("-23.5\xc2\xb0") << coordinate;
    QTest::newRow("latitude with an exponent") << Field::Latitude << QByteArray("2.3e1") << coordinate;
    QTest::newRow("longitude with a blank inside") << Field::Longitude << QByteArray("-46 38.1") << coordinate;
    QTest::newRow("longitude in words") << Field::Longitude << QByteArray("W46.6") << coordinate;
}

void TestSettingsCheck::unreadableTextsAreRefused()
{
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    const auto problem = quorvex::findSettingsProblem(with(field, text));
    if (kind < 0) {
        QVERIFY(!problem);
        return;
    }
    QVERIFY(problem);
    QCOMPARE(int(problem->kind), kind);
    QCOMPARE(problem->field, field);
}

// A board may hold control bytes in its comment (another tool put them there); a read that took
// them and a write that sends them unedited do no harm the board has not already done.
void TestSettingsCheck::whatTheBoardSentGoesBackAsItIs()
{
    Settings board;
    board.comment = QByteArray("a\x01", 2);
    board.latitude = "-23\x7f";
    QVERIFY(quorvex::findSettingsProblem(board));
    QVERIFY(!quorvex::findSettingsProblem(board, &board));

    Settings edited = board;
    edited.symbol = "\r"; // the user's own
    const auto problem = quorvex::findSettingsProblem(edited, &board);
    QVERIFY(problem);
    QCOMPARE(problem->field, Field::Symbol);
    edited.symbol = ">";
    edited.callsign = "-PY2"; // the board's was readable; this one is the user's
    QCOMPARE(quorvex::findSettingsProblem(edited, &board)->kind, SettingsProblem::CallsignStart);

    // A callsign and coordinates no user could give, sent back unedited; the same texts given by
    // the user are refused.
    Settings odd;
    odd.callsign = "pu2\xe7\xe3o";
    odd.latitude = "-23 33.48";
    odd.longitude = "0000000000";
    QVERIFY(!quorvex::findSettingsProblem(odd, &odd));
    QVERIFY(!quorvex::findTextProblem(odd, &odd));
    QCOMPARE(quorvex::findTextProblem(odd)->kind, SettingsProblem::CallsignLetters);
    Settings typed = odd;
    typed.callsign = "PY2ABC";
    QVERIFY(!quorvex::findTextProblem(typed, &odd));
    typed.latitude = "-23 33.5";
    const auto latitude = quorvex::findTextProblem(typed, &odd);
    QVERIFY(latitude);
    QCOMPARE(latitude->kind, SettingsProblem::BadCoordinate);
    QCOMPARE(latitude->field, Field::Latitude);
}

// What the rules stand for: each refused value, written, gives a line the read misreads.
void TestSettingsCheck::refusedTextsWouldNotComeBack_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("callsign -PY2") << Field::Callsign << QByteArray("-PY2");
    QTest::newRow("callsign blank first") << Field::Callsign << QByteArray(" N0CALL");
    QTest::newRow("empty callsign") << Field::Callsign << QByteArray();
    QTest::newRow("comment a LF b") << Field::Comment << QByteArray("a\nb");
    QTest::newRow("symbol CR") << Field::Symbol << QByteArray("\r");
}

void TestSettingsCheck::refusedTextsWouldNotComeBack()
{
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    const Settings sent = with(field, text);
    QVERIFY(quorvex::findSettingsProblem(sent));
    // The line as the board would send it back, then as a read prepares it.
    const QByteArray back = quorvex::expectedReceivedLine(sent) + "\r\n";
    bool readBack = quorvex::isAcceptableReply(back);
    if (readBack) {
        try {
            const Settings got = quorvex::settingsFromReceivedLine(
                quorvex::firstLine(quorvex::stripLeadingNoise(back)).toByteArray());
            readBack = got.callsign == sent.callsign.toUpper() && got.ssid == sent.ssid && got.preamble == sent.preamble;
        } catch (const quorvex::ConversionError &) {
            readBack = false;
        }
    }
    QVERIFY2(!readBack, "the read would have got this value back: the rule refuses too much");
}

// A board holding SSID 20 and a control byte in its comment: its unedited backup goes back as it
// is; the same file edited is held to every check.
void TestSettingsCheck::aFileIsCheckedUnlessItIsTheBoardsOwn()
{
    Settings board;
    board.comment = QByteArray("a\x01" "b");
    QByteArray line = quorvex::expectedReceivedLine(board);
    line.replace(10, 2, "20");
    const std::optional<Settings> kept = quorvex::settingsOfKeptLine(line);
    QVERIFY(kept);
    QCOMPARE(kept->ssid, 20);
    QCOMPARE(kept->comment, board.comment);
    QVERIFY(quorvex::isUneditedBackup(*kept, line));
    QVERIFY(!quorvex::findFileSettingsProblem(*kept, line));

    Settings edited = *kept;
    edited.symbol = ">";
    QVERIFY(!quorvex::isUneditedBackup(edited, line));
    QCOMPARE(quorvex::findFileSettingsProblem(edited, line)->field, Field::Ssid); // the board's comment stays exempt
    edited.ssid = 9;
    QVERIFY(!quorvex::findFileSettingsProblem(edited, line));

    // A line of 147 to 149 bytes, as the read accepts it: its first 146 columns are the settings.
    for (const QByteArray &tail : {QByteArray("x"), QByteArray("\r\0", 2), QByteArray("abc")}) {
        const std::optional<Settings> longer = quorvex::settingsOfKeptLine(line + tail);
        QVERIFY(longer);
        QCOMPARE(*longer, *kept);
        QVERIFY(quorvex::isUneditedBackup(*kept, line + tail));
    }

    // A kept line that is not a line the read accepts, or does not decode, keeps nothing and
    // exempts nothing.
    for (const QByteArray &broken : {line.left(145), line + "abcd", QByteArray(line).replace(10, 2, "AB")}) {
        QVERIFY(!quorvex::settingsOfKeptLine(broken));
        const auto problem = quorvex::findFileSettingsProblem(edited, broken);
        QVERIFY(problem);
        QCOMPARE(problem->field, Field::Comment);
    }
}

QTEST_APPLESS_MAIN(TestSettingsCheck)
#include "tst_settingscheck.moc"
