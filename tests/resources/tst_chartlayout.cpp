// The symbol chart's layout: which character sits where, where its icons are cut from, and that
// the cells tile the picture.
#include "chartlayout.h"

#include <QRect>
#include <QTest>

#include <vector>

using chart::Row;

// The expected values are written out as plain numbers and names, so a changed layout constant
// shows up as a failing row. Three table-driven tests check the lookups and fold "no answer" into
// an empty value before comparing, which lets one column describe both outcomes. The tiling test
// has no table; it walks the geometry cell by cell.
class tst_chartlayout : public QObject
{
    Q_OBJECT

private slots:
    void symbolAt_data();
    void symbolAt();
    void iconRect_data();
    void iconRect();
    void cellsTileThePicture();
    void iconFileName_data();
    void iconFileName();
};

// The places follow the character codes, 16 to a band, starting at 33, the code of '!'. Band 3,
// column 15 is 33 + 3 * 16 + 15 = 96, the backquote. Most rows sit at the edges of bands, where a
// shift by one place would show.
void tst_chartlayout::symbolAt_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected"); // empty: the place stays blank

    QTest::newRow("first place is !") << 0 << 0 << "!";
    QTest::newRow("first band ends at 0") << 0 << 15 << "0";
    QTest::newRow("second band starts at 1") << 1 << 0 << "1";
    QTest::newRow("second band ends at @") << 1 << 15 << "@";
    QTest::newRow("third band A to P") << 2 << 15 << "P";
    QTest::newRow("fourth band starts at Q") << 3 << 0 << "Q";
    QTest::newRow("fourth band ends at backquote") << 3 << 15 << "`";
    QTest::newRow("fifth band starts at a") << 4 << 0 << "a";
    QTest::newRow("fifth band ends at p") << 4 << 15 << "p";
    QTest::newRow("sixth band starts at q") << 5 << 0 << "q";
    QTest::newRow("{ before the gap") << 5 << 10 << "{";
    QTest::newRow("| left blank") << 5 << 11 << "";
    QTest::newRow("} after the gap") << 5 << 12 << "}";
    QTest::newRow("~ not shown") << 5 << 13 << "";
    QTest::newRow("last place blank") << 5 << 15 << "";
    QTest::newRow("no seventh band") << 6 << 0 << "";
    // The column needs a range check of its own: carried on by arithmetic alone, 33 + 16 gives 49,
    // the '1' that belongs to band 1, column 0.
    QTest::newRow("no column 16") << 0 << 16 << "";
    QTest::newRow("no column -1") << 0 << -1 << "";
}

void tst_chartlayout::symbolAt()
{
    QFETCH(int, band);
    QFETCH(int, column);
    QFETCH(QString, expected);

    const std::optional<char> symbol = chart::symbolAt(band, column);
    // A missing symbol becomes a null QString, which compares equal to the empty string in the
    // table.
    QCOMPARE(symbol ? QString(QLatin1Char(*symbol)) : QString(), expected);
}

void tst_chartlayout::iconRect_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<char>("symbol");
    QTest::addColumn<QRect>("expected"); // empty: no icon there

    // A 24 px square 6 px inside its 36 px cell; the cells start right of the 40 px label column
    // and under the 1 px frame, each band 35 px of header and two 36 px rows of icons.
    const int primary = int(Row::Primary);
    const int alternate = int(Row::Alternate);
    QTest::newRow("! primary, first cell") << primary << '!' << QRect(46, 42, 24, 24);
    QTest::newRow("! alternate, the row below") << alternate << '!' << QRect(46, 78, 24, 24);
    QTest::newRow("0 ends the first band") << primary << '0' << QRect(586, 42, 24, 24);
    QTest::newRow("1 starts the second band") << primary << '1' << QRect(46, 149, 24, 24);
    // '}' has code 125, which is 92 places after '!', so it falls in band 5, column 12. With 107
    // px to a whole band, x is 40 + 12 * 36 + 6 = 478 and y is 1 + 5 * 107 + 35 + 36 + 6 = 613.
    QTest::newRow("} in the last band") << alternate << '}' << QRect(478, 613, 24, 24);
    QTest::newRow("| left blank") << primary << '|' << QRect();
    QTest::newRow("~ not on the chart") << primary << '~' << QRect();
    QTest::newRow("space not on the chart") << alternate << ' ' << QRect();
    QTest::newRow("header row holds no icon") << int(Row::Header) << 'A' << QRect();
}

void tst_chartlayout::iconRect()
{
    QFETCH(int, row);
    QFETCH(char, symbol);
    QFETCH(QRect, expected);

    const std::optional<QRect> place = chart::iconRect(Row(row), symbol);
    QCOMPARE(place.value_or(QRect()), expected);
}

// Counts how many cells cover each pixel, then compares the count with what the pixel's line calls
// for: a gap between cells leaves 0, an overlap leaves 2 or more.
void tst_chartlayout::cellsTileThePicture()
{
    // Every pixel between the top and bottom frame lines belongs to exactly one cell.
    std::vector<int> hits(std::size_t(chart::kWidth) * chart::kHeight, 0);
    for (int band = 0; band < chart::kBands; ++band) {
        for (Row row : {Row::Header, Row::Primary, Row::Alternate}) {
            // Column -1 stands for the label column at the left, which has a width of its own.
            for (int column = -1; column < chart::kColumns; ++column) {
                const QRect cell = chart::cellRect(band, row, column);
                // Has to come before the counting loops: a cell reaching past the picture would
                // index outside hits.
                QVERIFY(QRect(0, 0, chart::kWidth, chart::kHeight).contains(cell));
                QCOMPARE(cell.width(), column < 0 ? chart::kLabelWidth : chart::kColumnWidth);
                QCOMPARE(cell.height(), row == Row::Header ? chart::kHeaderHeight : chart::kIconRowHeight);
                // QRect::bottom() and right() name the last pixel inside the rectangle, not the
                // one after it, hence <= in both loops.
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x)
                        ++hits[y * chart::kWidth + x];
            }
        }
    }
    for (int y = 0; y < chart::kHeight; ++y) {
        // The frame is a matter of y alone. At the left and right the cells must reach the very
        // edge of the picture, so the first and last x are expected to be covered once like the
        // others.
        const bool frame = y < chart::kTopFrame || y >= chart::kHeight - chart::kBottomFrame;
        for (int x = 0; x < chart::kWidth; ++x) {
            if (hits[y * chart::kWidth + x] != (frame ? 0 : 1))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is in %3 cells")
                                     .arg(x).arg(y).arg(hits[y * chart::kWidth + x])));
        }
    }
}

// A name is the row's word and the character's code in two hex digits, '>' being 0x3e. The empty
// name covers two cases, a place filled by a placeholder and no place at all, which the test
// function tells apart.
void tst_chartlayout::iconFileName_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<char>("symbol");
    QTest::addColumn<QString>("expected"); // empty: no picture of its own

    const int primary = int(Row::Primary);
    const int alternate = int(Row::Alternate);
    QTest::newRow("> primary") << primary << '>' << "primary-3e.png";
    QTest::newRow("> alternate") << alternate << '>' << "alternate-3e.png";
    QTest::newRow("! primary, the first") << primary << '!' << "primary-21.png";
    QTest::newRow("{ alternate, the last with a symbol") << alternate << '{' << "alternate-7b.png";
    QTest::newRow("backslash primary") << primary << '\\' << "primary-5c.png";
    QTest::newRow("D primary is a placeholder") << primary << 'D' << "";
    QTest::newRow("D alternate is a symbol") << alternate << 'D' << "alternate-44.png";
    QTest::newRow("\" primary is a placeholder") << primary << '"' << "";
    QTest::newRow("} primary is a placeholder") << primary << '}' << "";
    QTest::newRow("1 alternate is a placeholder") << alternate << '1' << "";
    QTest::newRow("9 alternate beside the placeholders") << alternate << '9' << "alternate-39.png";
    QTest::newRow("backslash alternate is a placeholder") << alternate << '\\' << "";
    QTest::newRow("x alternate is a placeholder") << alternate << 'x' << "";
    QTest::newRow("| left blank") << primary << '|' << "";
    QTest::newRow("~ not on the chart") << alternate << '~' << "";
    QTest::newRow("space not on the chart") << primary << ' ' << "";
    QTest::newRow("NUL") << primary << '\0' << "";
    // Where char is signed this value is negative, so it also covers codes below the chart's
    // range, not just above it.
    QTest::newRow("a byte past ASCII") << alternate << char(0xe7) << "";
    QTest::newRow("header row") << int(Row::Header) << 'A' << "";
}

void tst_chartlayout::iconFileName()
{
    QFETCH(int, row);
    QFETCH(char, symbol);
    QFETCH(QString, expected);

    QCOMPARE(chart::iconFileName(Row(row), symbol), expected);
    // A placeholder has a place on the chart but no picture of its own. 'D' in the primary row has
    // a rectangle and no name, so true is expected; '|' and the header row have neither, so false.
    QCOMPARE(chart::placeholder(Row(row), symbol), expected.isEmpty() && chart::iconRect(Row(row), symbol).has_value());
}

QTEST_APPLESS_MAIN(tst_chartlayout)
#include "tst_chartlayout.moc"
