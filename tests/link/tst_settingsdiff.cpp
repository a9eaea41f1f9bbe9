// What differs between two sides (settings, the line the board sent): the fields whose values
// differ, and the columns of the lines that differ where no field does.

#include "exampleline.h"
#include "settingscheck.h"
#include "settingsdiff.h"

#include <QTest>

using quorvex::SettingsSide;

// Makes SettingsSide known to Qt's metatype system, through which addColumn<SettingsSide> and
// QFETCH store and fetch the two sides of a row.
Q_DECLARE_METATYPE(quorvex::SettingsSide)

namespace {

QByteArray example()
{
    return fixtures::exampleReceivedLine();
}

// The example line with `bytes` put in from column `first` (1-based) on.
QByteArray exampleWith(int first, const QByteArray &bytes)
{
    QByteArray line = example();
    // Columns count from 1 and byte positions from 0, so column 117 is position 116. Replacing as
    // many bytes as are put in keeps the length of the line, and with it the place of the columns
    // behind, as long as the new bytes end within the line.
    line.replace(first - 1, bytes.size(), bytes);
    return line;
}

QByteArray exampleWithComment(const QByteArray &comment)
{
    // The comment fills columns 13 to 108. Padding to the full 96 bytes wipes the old text:
    // without it, "Novo" put over "Teste" would read "Novoe". The width counts bytes, so an
    // accented letter in UTF-8 takes two of them.
    return exampleWith(13, comment.leftJustified(96, ' '));
}

// A board's line and the settings it decodes to, taken apart here by the settings check's own
// decoding rather than by the side helpers under test.
SettingsSide board(const QByteArray &line)
{
    // The decoder takes lines of 146 to 149 bytes and reads the first 146, so a line with two
    // bytes added still gets its settings.
    return SettingsSide{quorvex::settingsOfKeptLine(line), line};
}

// Leaves the settings out even where the line would decode, which forces the comparison onto the
// columns. The row whose line ends first uses this with the example line.
SettingsSide lineAlone(const QByteArray &line)
{
    return SettingsSide{std::nullopt, line};
}

// A side as a file gives it when it holds settings but no received line.
SettingsSide settingsAlone(const quorvex::Settings &settings)
{
    return SettingsSide{settings, {}};
}

// Relies on the example line decoding, which the first row of sidesOfWhatWasRead asserts.
quorvex::Settings exampleSettings()
{
    return *quorvex::settingsOfKeptLine(example());
}

// Writes the field differences as text, such as "ssid: 7 -> 12", so that one QCOMPARE covers the
// fields, their values and their order.
QByteArrayList fieldLines(const quorvex::SettingsDifference &difference)
{
    QByteArrayList lines;
    for (const quorvex::FieldDifference &field : difference.fields)
        lines << QByteArray(quorvex::fieldInfo(field.field).key) + ": " + field.before + " -> " + field.after;
    return lines;
}

// Both ends of a run belong to it, so a single column prints as "117-117". Blanks are kept: in
// "117-117 interval:   -> 0" the middle one of the three spaces is the value itself.
QByteArrayList columnLines(const quorvex::SettingsDifference &difference)
{
    QByteArrayList lines;
    for (const quorvex::LineDifference &run : difference.columns)
        lines << QByteArray::number(run.first) + '-' + QByteArray::number(run.last) + ' '
                     + quorvex::fieldInfo(run.field).key + ": " + run.before + " -> " + run.after;
    return lines;
}

} // namespace

// Tests how a side is built from a read or a file, and how diffSettings compares two sides. Where
// both sides have settings, fields are compared by value, and columns are reported only for fields
// whose values agree. Where a side has no settings, only the columns can tell the difference.
class TestSettingsDiff : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void sidesOfWhatWasRead_data();
    void sidesOfWhatWasRead();
};

void TestSettingsDiff::pairs_data()
{
    QTest::addColumn<SettingsSide>("before");
    QTest::addColumn<SettingsSide>("after");
    QTest::addColumn<bool>("settingsCompared");
    QTest::addColumn<bool>("linesCompared");
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QByteArrayList>("columns");

    const QByteArrayList none;
    QTest::newRow("the same line") << board(example()) << board(example()) << true << true << none << none;
    QTest::newRow("one field: its columns are not repeated")
        << board(example()) << board(exampleWithComment("Novo")) << true << true
        << QByteArrayList{"comment: Teste -> Novo"} << none;
    QTest::newRow("texts that are not UTF-8")
        << board(exampleWithComment("Esta\xe7\xe3o")) << board(exampleWithComment("Estação")) << true << true
        << QByteArrayList{"comment: Esta\xe7\xe3o -> Estação"} << none;
    // The edits are made out of order, telemetry first, yet the differences must come in column
    // order. The chained replace calls count from 0, so position 108 is the power in column 109.
    QTest::newRow("several fields, in the line's order")
        << board(example()) << board(exampleWith(145, "0").replace(0, 6, "PY2ABC").replace(108, 1, "5")) << true << true
        << QByteArrayList{"callsign: N0CALL -> PY2ABC", "power: 2 -> 5", "telemetry: 1 -> 0"} << none;
    // " 60" and "060" decode to the same interval, so no field differs, and only the first of the
    // three bytes does.
    QTest::newRow("the same interval sent as other bytes")
        << board(exampleWith(117, " 60")) << board(example()) << true << true << none
        << QByteArrayList{"117-117 interval:   -> 0"};
    // Hex 3C is 3 * 16 + 12 = 60, the same value as "060". No byte matches its counterpart, so the
    // run covers all three columns.
    QTest::newRow("the same interval in hex and in decimal")
        << board(exampleWith(117, "$3C")) << board(example()) << true << true << none
        << QByteArrayList{"117-119 interval: $3C -> 060"};
    // "Teste" and two blanks against two blanks and "Teste": the seven bytes differ at every
    // position, which makes one run from 13 to 19, while the decoded comments are equal.
    QTest::newRow("blanks in front of the comment")
        << board(example()) << board(exampleWithComment("  Teste")) << true << true << none
        << QByteArrayList{"13-19 comment: Teste   ->   Teste"};
    QTest::newRow("a digipeater flag that is off either way")
        << board(exampleWith(146, "2")) << board(exampleWith(146, "0")) << true << true << none
        << QByteArrayList{"146-146 digipeater: 2 -> 0"};
    QTest::newRow("a field and a same-valued field's bytes")
        << board(exampleWith(117, " 60")) << board(exampleWithComment("Novo")) << true << true
        << QByteArrayList{"comment: Teste -> Novo"} << QByteArrayList{"117-117 interval:   -> 0"};
    QTest::newRow("bytes after column 146 are no setting")
        << board(example()) << board(example() + "\x01\x02") << true << true << none << none;
    QTest::newRow("a file without a line, against the board that holds it")
        << settingsAlone(exampleSettings()) << board(example()) << true << false << none << none;
    // The settings say SSID 7 while the line kept beside them still says 12. The fields come from
    // the settings, and the equal lines add no columns.
    QTest::newRow("an edited backup: its settings, not its line") <<
        [] {
            SettingsSide side = board(example());
            side.settings->ssid = 7;
            return side;
        }() << board(example()) << true << true << QByteArrayList{"ssid: 7 -> 12"}
                                                                  << none;
    QTest::newRow("a line that does not decode: columns only")
        << lineAlone(exampleWith(11, "?1")) << board(example()) << false << true << none
        << QByteArrayList{"11-12 ssid: ?1 -> 12"};
    // With no settings on the right, those on the left are turned into a line, where SSID 7 is
    // written "07". Where both sides have settings, as in the row of the file without a line, no
    // such line is compared.
    QTest::newRow("settings alone against a line that does not decode: the line they would leave") << [] {
        quorvex::Settings settings = exampleSettings();
        settings.ssid = 7;
        return settingsAlone(settings);
    }() << lineAlone(exampleWith(11, "?1")) << false << true << none << QByteArrayList{"11-12 ssid: 07 -> ?1"};
    // Cut after column 141, the second line lacks five columns. The gap is one stretch but is
    // reported per field, each time with an empty value on the short side.
    QTest::newRow("a line that ends first")
        << lineAlone(example()) << lineAlone(example().left(141)) << false << true << none
        << QByteArrayList{"142-144 preamble: 350 -> ", "145-145 telemetry: 1 -> ", "146-146 digipeater: 1 -> "};
}

void TestSettingsDiff::pairs()
{
    QFETCH(SettingsSide, before);
    QFETCH(SettingsSide, after);
    QFETCH(bool, settingsCompared);
    QFETCH(bool, linesCompared);
    QFETCH(QByteArrayList, fields);
    QFETCH(QByteArrayList, columns);

    const quorvex::SettingsDifference difference = quorvex::diffSettings(before, after);
    QCOMPARE(difference.settingsCompared, settingsCompared);
    QCOMPARE(difference.linesCompared, linesCompared);
    QCOMPARE(fieldLines(difference), fields);
    QCOMPARE(columnLines(difference), columns);
    QCOMPARE(difference.same(), fields.isEmpty() && columns.isEmpty());

    // The other way round, the same differences with before and after swapped.
    const quorvex::SettingsDifference back = quorvex::diffSettings(after, before);
    // A failed QCOMPARE leaves the test function, so the sizes are known to be equal before the
    // loops use one index for both lists.
    QCOMPARE(back.fields.size(), difference.fields.size());
    QCOMPARE(back.columns.size(), difference.columns.size());
    for (std::size_t i = 0; i < back.fields.size(); ++i) {
        QCOMPARE(back.fields[i].before, difference.fields[i].after);
        QCOMPARE(back.fields[i].after, difference.fields[i].before);
    }
    for (std::size_t i = 0; i < back.columns.size(); ++i) {
        QCOMPARE(back.columns[i].first, difference.columns[i].first);
        QCOMPARE(back.columns[i].before, difference.columns[i].after);
    }
}

// What a read or a file gives a side: the settings a line decodes to, only when it decodes.
void TestSettingsDiff::sidesOfWhatWasRead_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("a board's line") << false << example() << true;
    // The example has 146 bytes: three more reach the 149 a read still takes, a fourth goes past
    // it.
    QTest::newRow("149 bytes") << false << QByteArray(example() + "abc") << true;
    QTest::newRow("150 bytes: no line the read takes") << false << QByteArray(example() + "abcd") << false;
    // A blank before the digits of the interval decodes, as the rows of pairs show; a blank
    // between them does not.
    QTest::newRow("a column that does not convert") << false << exampleWith(117, "6 0") << false;
    QTest::newRow("a file holding the line alone") << true << example() << true;
    QTest::newRow("a file holding a line that does not decode") << true << exampleWith(109, " ") << false;
}

void TestSettingsDiff::sidesOfWhatWasRead()
{
    QFETCH(bool, document);
    QFETCH(QByteArray, line);
    QFETCH(bool, decodes);
    // The document is given no settings of its own here, so both ways have to get them from the
    // line.
    const SettingsSide side =
        document ? quorvex::sideOfDocument(std::nullopt, line) : quorvex::sideOfReceivedLine(line);
    // The line is kept whole, with the bytes after column 146, and also when it does not decode.
    QCOMPARE(side.receivedLine, line);
    QCOMPARE(side.settings.has_value(), decodes);
    // The optional is read only where settings are expected. Those rows have 146 or 149 bytes, so
    // the first 146 exist.
    if (decodes)
        QCOMPARE(*side.settings, quorvex::settingsFromReceivedLine(line.first(146)));

    // A file's own settings stand, whatever its line holds.
    quorvex::Settings edited = exampleSettings();
    edited.comment = "Editado";
    QCOMPARE(*quorvex::sideOfDocument(edited, line).settings, edited);
}

QTEST_GUILESS_MAIN(TestSettingsDiff)
#include "tst_settingsdiff.moc"
