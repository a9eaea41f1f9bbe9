/*
 * Table-driven checks of the plain rules for port names and board replies: splitting and ordering
 * names, finding the first line of a buffer, judging its length, stripping noise, deciding at a
 * tick, and capping the buffer. Except for the cap test, each test has a _data slot that fills a
 * table; Qt Test then runs the test slot once per row, which fetches the row and compares it with
 * the rule's result. The tests share no state, so rows and tests can be added or reordered freely.
 * The reply tables use one length window, 146 to 149 bytes.
 */
#include "readrules.h"

#include <QTest>

using namespace quorvex;

namespace {

// A run of one letter is enough, because the rows built on it depend on length alone. No line end
// is included, so a row that needs one appends it and the count stays readable.
QByteArray configLikeLine(qsizetype length)
{
    return QByteArray(length, 'A');
}

} // namespace

class tst_readrules : public QObject
{
    Q_OBJECT

private slots:
    void splitPortList_data();
    void splitPortList();
    void portNameOrder_data();
    void portNameOrder();
    void sortPortNames_data();
    void sortPortNames();
    void firstLine_data();
    void firstLine();
    void isAcceptableReply_data();
    void isAcceptableReply();
    void stripLeadingNoise_data();
    void stripLeadingNoise();
    void judgeReply_data();
    void judgeReply();
    void appendCapped();
};

void tst_readrules::splitPortList_data()
{
    // The column names and types have to match the QFETCH calls in splitPortList(). A mismatch
    // compiles and only fails when the test runs.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("empty list gives no item") << "" << QStringList{};
    QTest::newRow("blanks only give no item") << "  " << QStringList{};
    // Trimming takes control characters along with blanks: 0x01 goes like the space does. The last
    // row marks the border, since 0x21, the first code above the space, stays.
    QTest::newRow("control characters only give no item") << "\t\r\n \x01" << QStringList{};
    QTest::newRow("one name is one item") << "COM3" << QStringList{"COM3"};
    QTest::newRow("two names are two items") << "COM3,COM7" << QStringList{"COM3", "COM7"};
    QTest::newRow("trailing comma adds no item") << "COM3," << QStringList{"COM3"};
    QTest::newRow("leading comma adds an empty item") << ",COM3" << QStringList{"", "COM3"};
    QTest::newRow("doubled comma adds an empty item") << "A,,B" << QStringList{"A", "", "B"};
    // One comma is dropped before the cut: "A,B,," becomes "A,B,", which splits into A, B and an
    // empty piece.
    QTest::newRow("only the last trailing comma is dropped") << "A,B,," << QStringList{"A", "B", ""};
    // Dropping the comma leaves an empty text, yet one empty item is expected, while an empty list
    // gives none. So the check for an empty list has to come before the comma is removed.
    QTest::newRow("a lone comma is one empty item") << "," << QStringList{""};
    // Trimming leaves "COM3 , COM7", and the cut at the comma then keeps the blank on either side
    // of it.
    QTest::newRow("ends are trimmed, pieces are not") << "\t COM3 , COM7 \r\n"
                                                       << QStringList{"COM3 ", " COM7"};
    // With the two steps swapped, the blank would hide the comma from the trailing-comma rule, and
    // an empty second item would remain.
    QTest::newRow("trimming happens before the trailing comma rule") << "COM3, " << QStringList{"COM3"};
    QTest::newRow("quotes stay") << "\"COM3\",COM7" << QStringList{"\"COM3\"", "COM7"};
    QTest::newRow("full device paths") << "/dev/ttyS0,/dev/ttyUSB0"
                                       << QStringList{"/dev/ttyS0", "/dev/ttyUSB0"};
    QTest::newRow("0x21 is not trimmed") << "!COM3!" << QStringList{"!COM3!"};
}

void tst_readrules::splitPortList()
{
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    // The quorvex:: prefix is needed in spite of the using directive: inside the class the plain
    // name finds the test slot itself. The same holds for the other calls here.
    QCOMPARE(quorvex::splitPortList(list), items);
}

void tst_readrules::portNameOrder_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");

    // Plain text order would put COM10 first, because '1' is below '7'. The digits have to be
    // compared as the numbers 7 and 10.
    QTest::newRow("one digit before two") << "COM7"
                                          << "COM10";
    QTest::newRow("same length by value") << "COM10"
                                          << "COM12";
    QTest::newRow("device paths") << "/dev/ttyUSB2"
                                  << "/dev/ttyUSB10";
    // The names part at 'S' against 'U', so 10 against 0 is never reached.
    QTest::newRow("text before the number decides first") << "/dev/ttyS10"
                                                          << "/dev/ttyUSB0";
    QTest::newRow("acm before s before usb") << "/dev/ttyACM9"
                                             << "/dev/ttyS0";
    QTest::newRow("a prefix comes first") << "COM"
                                          << "COM1";
    QTest::newRow("a number ends before more text") << "COM1"
                                                    << "COM1a";
    QTest::newRow("second number decides after an equal first") << "/dev/pts/1/2"
                                                                << "/dev/pts/1/10";
    QTest::newRow("leading zeros do not count") << "COM09"
                                                << "COM10";
    // Both numbers are 7, so without a fallback neither name would be less and their order after
    // sorting would be open. As text, '0' against '7' puts COM07 first.
    QTest::newRow("equal numbers fall back to the text") << "COM07"
                                                         << "COM7";
    // Both values are beyond an unsigned 64-bit integer, which ends near 1.8e19, so converting the
    // digits to a number would fail. The order has to come from the digits themselves, where the
    // longer run is the larger number.
    QTest::newRow("a number longer than any integer") << "COM99999999999999999999"
                                                      << "COM100000000000000000000";
    QTest::newRow("a digit against a letter as characters") << "COM1"
                                                            << "COMA";
    // 'C' is 0x43 and 'c' is 0x63, so the order is by character code, without case folding.
    QTest::newRow("case counts as in text") << "COM3"
                                            << "com3";
}

void tst_readrules::portNameOrder()
{
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    // Sorting needs a strict order: if one name is less, the other way round must be false, and no
    // name may be less than itself. A comparison that broke this would make std::sort undefined.
    QVERIFY(quorvex::portNameLess(lower, higher));
    QVERIFY(!quorvex::portNameLess(higher, lower));
    QVERIFY(!quorvex::portNameLess(lower, lower));
    QVERIFY(!quorvex::portNameLess(higher, higher));
}

void tst_readrules::sortPortNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("nothing") << QStringList{} << QStringList{};
    // Qt's list, sorted as text, and the registry's order.
    QTest::newRow("windows names") << QStringList{"COM10", "COM3", "COM7"} << QStringList{"COM3", "COM7", "COM10"};
    QTest::newRow("linux device paths") << QStringList{"/dev/ttyUSB10", "/dev/ttyS1",  "/dev/ttyUSB2",
                                                       "/dev/ttyACM0",  "/dev/ttyS10", "/dev/ttyS2"}
                                        << QStringList{"/dev/ttyACM0", "/dev/ttyS1",   "/dev/ttyS2",
                                                       "/dev/ttyS10",  "/dev/ttyUSB2", "/dev/ttyUSB10"};
    QTest::newRow("already in order stays")
        << QStringList{"COM1", "COM2", "COM30"} << QStringList{"COM1", "COM2", "COM30"};
    // The empty name comes first, 9 goes before 10 by value, digits go before the letter C, and
    // the duplicate COM2 is kept, not merged.
    QTest::newRow("empty and odd names") << QStringList{"COM2", "", "10", "9", "COM2"}
                                         << QStringList{"", "9", "10", "COM2", "COM2"};
}

void tst_readrules::sortPortNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    // The sort works in place, on the copy that QFETCH made of the row's list.
    quorvex::sortPortNames(names);
    QCOMPARE(names, sorted);
}

void tst_readrules::firstLine_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("hasLines");
    QTest::addColumn<QByteArray>("first");

    // The first line is empty both here and for a lone line end further down; only hasLines tells
    // "nothing came" from "an empty line came".
    QTest::newRow("empty buffer has no lines") << QByteArray() << false << QByteArray();
    QTest::newRow("text without line end is one line") << QByteArray("abc") << true << QByteArray("abc");
    QTest::newRow("CR ends the line") << QByteArray("abc\rdef") << true << QByteArray("abc");
    QTest::newRow("LF ends the line") << QByteArray("abc\ndef") << true << QByteArray("abc");
    QTest::newRow("CR LF ends the line") << QByteArray("abc\r\ndef") << true << QByteArray("abc");
    QTest::newRow("LF CR ends the line") << QByteArray("abc\n\rdef") << true << QByteArray("abc");
    QTest::newRow("a lone line end is one empty line") << QByteArray("\r\n") << true << QByteArray();
    // The length 5 is given because QByteArray stops at the first NUL when it is built from a bare
    // literal, which would leave only "a".
    QTest::newRow("NUL does not end a line") << QByteArray("a\0b\nc", 5) << true << QByteArray("a\0b", 3);
    QTest::newRow("high bytes do not end a line") << QByteArray("\x80\xff\rx") << true << QByteArray("\x80\xff");
}

void tst_readrules::firstLine()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, hasLines);
    QFETCH(QByteArray, first);
    QCOMPARE(quorvex::hasLines(buffer), hasLines);
    QCOMPARE(quorvex::firstLine(buffer).toByteArray(), first);
}

void tst_readrules::isAcceptableReply_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("accepted");

    const QByteArray crlf = "\r\n";
    QTest::newRow("empty buffer refused") << QByteArray() << false;
    // The window is closed at both ends: 146 and 149 pass, 145 and 150 do not. The line end is not
    // counted, or 149 + 2 = 151 bytes would be refused.
    QTest::newRow("145 bytes refused") << configLikeLine(145) + crlf << false;
    QTest::newRow("146 bytes accepted") << configLikeLine(146) + crlf << true;
    QTest::newRow("149 bytes accepted") << configLikeLine(149) + crlf << true;
    QTest::newRow("150 bytes refused") << configLikeLine(150) + crlf << false;
    QTest::newRow("146 bytes without a line end accepted") << configLikeLine(146) << true;
    // Noise in front counts towards the length, so acceptance is judged on the unstripped line: 2
    // + 146 = 148 passes, while the four bytes of the next row make 150 and fail.
    QTest::newRow("two NULs before a 146-byte line make 148, accepted")
        << QByteArray(2, '\0') + configLikeLine(146) + crlf << true;
    QTest::newRow("four noise bytes before a 146-byte line make 150, refused")
        << QByteArray("--;.") + configLikeLine(146) + crlf << false;
    QTest::newRow("short noise line before the line refused")
        << QByteArray("--;") + crlf + configLikeLine(146) + crlf << false;
    QTest::newRow("lone line end before the line refused") << crlf + configLikeLine(146) << false;
    QTest::newRow("only the first line counts") << configLikeLine(146) + crlf + "short" << true;
    // The two-byte UTF-8 letter makes 2 + 144 = 146 bytes but only 145 characters, which would be
    // too short.
    QTest::newRow("bytes, not characters, are counted")
        << QByteArray("\xc3\xa7") + configLikeLine(144) + crlf << true;
}

void tst_readrules::isAcceptableReply()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, accepted);
    QCOMPARE(quorvex::isAcceptableReply(buffer), accepted);
}

void tst_readrules::stripLeadingNoise_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stripped");

    QTest::newRow("hyphens and semicolon go") << QByteArray("--;AB1") << QByteArray("AB1");
    QTest::newRow("line ends go") << QByteArray("\r\n\r\nX") << QByteArray("X");
    QTest::newRow("no letter or digit gives empty") << QByteArray("...!") << QByteArray();
    QTest::newRow("empty stays empty") << QByteArray() << QByteArray();
    QTest::newRow("one letter stays") << QByteArray("A") << QByteArray("A");
    QTest::newRow("last byte stays") << QByteArray("AB") << QByteArray("AB");
    QTest::newRow("a digit starts the text") << QByteArray(" 7x") << QByteArray("7x");
    QTest::newRow("NULs go") << QByteArray("\0\0N0CALL", 8) << QByteArray("N0CALL");
    // Only ASCII letters and digits can start the text. The four bytes of the two accented letters
    // are skipped one by one, up to the 'o'.
    QTest::newRow("UTF-8 letters before count as noise") << QByteArray("\xc3\xa7\xc3\xa3o1") << QByteArray("o1");
    QTest::newRow("everything after the first letter stays")
        << QByteArray("\x01Z\0\r\n\xff-", 7) << QByteArray("Z\0\r\n\xff-", 6);
    // These are the direct neighbours of the three accepted ranges: '@' and '[' around A to Z, '`'
    // and '{' around a to z, '/' and ':' around 0 to 9. An off-by-one at a range's end would keep
    // one of them.
    QTest::newRow("bytes just around the letters are noise") << QByteArray("@[`{/:z") << QByteArray("z");
}

void tst_readrules::stripLeadingNoise()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stripped);
    QCOMPARE(quorvex::stripLeadingNoise(text), stripped);
}

void tst_readrules::judgeReply_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("ticks");
    // The verdict travels as an int, so the enum needs no metatype declaration to be a column; the
    // test casts the result the same way.
    QTest::addColumn<int>("verdict");
    const QByteArray line = configLikeLine(146) + "\r\n";
    QTest::newRow("line at the first tick") << line << 1 << int(quorvex::ReplyVerdict::Accept);
    // An acceptable line wins even at the tick that would otherwise give up, so the buffer has to
    // be judged before the tick count.
    QTest::newRow("line at the last tick") << line << 9 << int(quorvex::ReplyVerdict::Accept);
    QTest::newRow("nothing at the first tick") << QByteArray() << 1 << int(quorvex::ReplyVerdict::Wait);
    QTest::newRow("noise at the eighth tick") << QByteArray("--;\r\n") << 8 << int(quorvex::ReplyVerdict::Wait);
    // Ticks 1 to 8 wait and tick 9 gives up.
    QTest::newRow("nothing at the ninth tick") << QByteArray() << 9 << int(quorvex::ReplyVerdict::GiveUp);
    QTest::newRow("a 150-byte line at the ninth tick") << configLikeLine(150) << 9 << int(quorvex::ReplyVerdict::GiveUp);
}

void tst_readrules::judgeReply()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, ticks);
    QFETCH(int, verdict);
    QCOMPARE(int(quorvex::judgeReply(buffer, ticks)), verdict);
}

void tst_readrules::appendCapped()
{
    QByteArray buffer("start");
    // 5 + kReceiveBufferCap bytes are offered and the buffer stops at the cap. The front is kept
    // and the tail of the new bytes is cut, so "start" survives.
    quorvex::appendCapped(buffer, QByteArray(quorvex::kReceiveBufferCap, 'x'));
    QCOMPARE(buffer.size(), quorvex::kReceiveBufferCap);
    QVERIFY(buffer.startsWith("startxx"));
    // A full buffer takes nothing more. That it still ends in x shows that old bytes are not
    // pushed out to make room.
    quorvex::appendCapped(buffer, "more");
    QCOMPARE(buffer.size(), quorvex::kReceiveBufferCap);
    QVERIFY(buffer.endsWith("xxx"));

    QByteArray small;
    // The explicit length carries the leading NUL along; below the cap the bytes arrive unchanged.
    quorvex::appendCapped(small, QByteArray("\0\r\n\xff", 4));
    QCOMPARE(small, QByteArray("\0\r\n\xff", 4));
}

// No application object is created, since nothing here needs an event loop. The .moc include below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_readrules)
#include "tst_readrules.moc"
