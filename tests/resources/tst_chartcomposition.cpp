// The composed symbol chart: every sheet icon, unscaled and with its transparency, in the right
// cell of the chart's layout (tested on its own in tst_chartlayout).
#include "chartcomposition.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <vector>

using chart::Row;

namespace {

// A stand-in sheet whose every cell is one solid colour that encodes the table and the cell
// index, so that a pixel of the chart tells which icon landed there. The top-left 4 x 4
// pixels of each cell are fully transparent.
QImage syntheticSheet(int table)
{
    // The grid is 16 cells wide and 6 high, 96 in all, as sheetCell lays them out from '!' on. The
    // format needs an alpha channel for the transparent corners.
    QImage sheet(16 * chart::kIconSize, 6 * chart::kIconSize, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    // Source mode overwrites pixels together with their alpha. Under the default mode, painting a
    // transparent colour changes nothing, and the corners would stay solid.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = 0; index < 96; ++index) {
        const QRect cell = chart::sheetCell(char('!' + index), chart::kIconSize);
        // Red grows by 2 per cell, from 40 to 230, so it stays within a byte and differs for each
        // index; green and blue tell the table. The icon of 'a', index 64, is 168, 30, 90 in table
        // 0 and 168, 200, 150 in table 1.
        p.fillRect(cell, QColor(40 + index * 2, table == 0 ? 30 : 200, 90 + table * 60));
        p.fillRect(QRect(cell.topLeft(), QSize(4, 4)), Qt::transparent);
    }
    return sheet;
}

// Repeats the colour formula of syntheticSheet, and the two must change together. qRgb sets the
// alpha to 255, so the result compares directly with an opaque pixel.
QRgb cellColour(int table, char symbol)
{
    const int index = symbol - '!';
    return qRgb(40 + index * 2, table == 0 ? 30 : 200, 90 + table * 60);
}

// The inside of a cell, without the grid line on its first row and column.
QRect interior(const QRect &cell)
{
    // Moves only the left and top edges in; the right and bottom ones stay.
    return cell.adjusted(1, 1, 0, 0);
}

// Compares each pixel with the top-left one. The area must lie within the image; right() and
// bottom() are its last pixels, hence the <= in the loops.
bool isUniform(const QImage &image, const QRect &area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

// Most tests look at one chart, composed in initTestCase from two synthetic sheets, and find their
// pixels through symbolAt and cellRect. The colour of an icon then tells its table and symbol
// without a reference picture. sheetCell needs no chart, and committedChartIsUpToDate composes its
// own from the real sheets.
class tst_chartcomposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sheetCell_data();
    void sheetCell();

    void pictureFormat();
    void iconsLandInTheirCells();
    void iconTransparencyShowsTheRowBehind();
    void blankPlacesStayEmpty();
    void headerCharactersAreDrawnAndDistinct();
    void tableLabelsLeanTheirWay();
    void committedChartIsUpToDate();

private:
    // Composed once by initTestCase; the tests only read it, so their order does not matter.
    QImage m_chart;
};

// QTest runs this before the other tests. A skip or failure here keeps them from running, so none
// of them meets an empty m_chart.
void tst_chartcomposition::initTestCase()
{
    const QString fontFile = QStringLiteral(QUORVEX_CHART_FONT);
    if (!QFileInfo::exists(fontFile))
        QSKIP(qPrintable(QStringLiteral("the chart font %1 is not installed (fonts-dejavu-core)")
                             .arg(fontFile)));
    QString error;
    const std::optional<QFont> header = chart::loadChartFont(fontFile, 20, &error);
    const std::optional<QFont> label = chart::loadChartFont(fontFile, 22, &error);
    QVERIFY2(header && label, qPrintable(error));
    m_chart = chart::composeChart(syntheticSheet(0), syntheticSheet(1), *header, *label);
}

void tst_chartcomposition::sheetCell_data()
{
    QTest::addColumn<char>("symbol");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("! top left") << '!' << 24 << QRect(0, 0, 24, 24);
    QTest::newRow("0 ends the first row") << '0' << 24 << QRect(360, 0, 24, 24);
    QTest::newRow("1 starts the second row") << '1' << 24 << QRect(0, 24, 24, 24);
    // The cell follows from the distance to '!': backslash is 92 - 33 = 59 = 3 * 16 + 11, so row 3
    // and column 11, at x 11 * 24 = 264 and y 3 * 24 = 72.
    QTest::newRow("backslash in the fourth row") << '\\' << 24 << QRect(264, 72, 24, 24);
    QTest::newRow("~ in the last row") << '~' << 24 << QRect(312, 120, 24, 24);
    QTest::newRow("32 px sheet") << 'a' << 32 << QRect(0, 128, 32, 32);
}

void tst_chartcomposition::sheetCell()
{
    QFETCH(char, symbol);
    QFETCH(int, cellSize);
    QFETCH(QRect, expected);

    QCOMPARE(chart::sheetCell(symbol, cellSize), expected);
}

void tst_chartcomposition::pictureFormat()
{
    QCOMPARE(m_chart.size(), QSize(616, 644));
    QCOMPARE(m_chart.format(), QImage::Format_ARGB32);
    // The sheets have transparent corners, so an opaque chart shows that the icons were blended
    // onto a filled background and not copied with their alpha.
    for (int y = 0; y < m_chart.height(); ++y)
        for (int x = 0; x < m_chart.width(); ++x)
            if (qAlpha(m_chart.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not opaque").arg(x).arg(y)));
}

void tst_chartcomposition::iconsLandInTheirCells()
{
    // What the column leaves free beside the icon is split evenly; the same distance is expected
    // above it.
    const int inset = (chart::kColumnWidth - chart::kIconSize) / 2;
    int checked = 0;
    for (int band = 0; band < chart::kBands; ++band) {
        for (int column = 0; column < chart::kColumns; ++column) {
            const std::optional<char> symbol = chart::symbolAt(band, column);
            if (!symbol)
                continue;
            for (int table : {0, 1}) {
                const QRect cell = chart::cellRect(band, table == 0 ? Row::Primary : Row::Alternate, column);
                const QRect icon(cell.topLeft() + QPoint(inset, inset), QSize(chart::kIconSize, chart::kIconSize));
                const QRgb want = cellColour(table, *symbol);
                // The opaque part of the icon, at 1:1: every pixel but the transparent corner.
                for (int y = icon.top(); y <= icon.bottom(); ++y) {
                    for (int x = icon.left(); x <= icon.right(); ++x) {
                        // The 4 x 4 corner shows the background here, which
                        // iconTransparencyShowsTheRowBehind checks.
                        if (x < icon.left() + 4 && y < icon.top() + 4)
                            continue;
                        if (m_chart.pixel(x, y) != want)
                            QFAIL(qPrintable(QStringLiteral("%1%2: pixel %3,%4 is not its icon")
                                                 .arg(table == 0 ? '/' : '\\').arg(*symbol).arg(x).arg(y)));
                    }
                }
                // Nothing of the icon spills past its 24 x 24 square.
                QVERIFY(m_chart.pixel(icon.right() + 1, icon.bottom()) != want);
                // right() and bottom() are the last pixels inside the icon, so one more is the
                // first outside. Neighbouring icons have other colours and cannot be taken for a
                // spill.
                QVERIFY(m_chart.pixel(icon.right(), icon.bottom() + 1) != want);
                ++checked;
            }
        }
    }
    // Guards against loops that pass because they skipped: 92 symbols in two tables make 184
    // icons, and a layout that lost a symbol would fall short.
    QCOMPARE(checked, 2 * 92);
}

void tst_chartcomposition::iconTransparencyShowsTheRowBehind()
{
    const int inset = (chart::kColumnWidth - chart::kIconSize) / 2;
    for (Row row : {Row::Primary, Row::Alternate}) {
        const QRect cell = chart::cellRect(2, row, 4);
        // The expected colour is sampled from the same cell, so the test holds whatever background
        // each row has. Two pixels in is past the grid line on the cell's first row and column.
        const QRgb background = m_chart.pixel(cell.topLeft() + QPoint(2, 2));
        const QRect corner(cell.topLeft() + QPoint(inset, inset), QSize(4, 4));
        QVERIFY(isUniform(m_chart, corner));
        QCOMPARE(m_chart.pixel(corner.topLeft()), background);
    }
}

void tst_chartcomposition::blankPlacesStayEmpty()
{
    // These four places of band 5 have no symbol, so neither a character nor an icon may appear in
    // their three rows.
    for (int column : {11, 13, 14, 15}) {
        for (Row row : {Row::Header, Row::Primary, Row::Alternate}) {
            // Less the last pixel column, where the right frame line runs.
            const QRect inside = interior(chart::cellRect(5, row, column)).adjusted(0, 0, -1, 0);
            QVERIFY2(isUniform(m_chart, inside),
                     qPrintable(QStringLiteral("column %1 of the last band is not blank").arg(column)));
        }
    }
}

void tst_chartcomposition::headerCharactersAreDrawnAndDistinct()
{
    QSet<QByteArray> seen;
    for (int band = 0; band < chart::kBands; ++band) {
        for (int column = 0; column < chart::kColumns; ++column) {
            const std::optional<char> symbol = chart::symbolAt(band, column);
            if (!symbol)
                continue;
            // The grid lines must be left out: with them, an empty cell would not be uniform and
            // the check for a drawn character could not fail.
            const QImage glyph = m_chart.copy(interior(chart::cellRect(band, Row::Header, column)));
            QVERIFY2(!isUniform(glyph, glyph.rect()),
                     qPrintable(QStringLiteral("no character drawn for %1").arg(*symbol)));
            // The chart has four bytes per pixel, so the rows of the copy carry no padding and
            // equal pictures give equal bytes. The array copies them and stays valid in the set
            // after glyph is gone.
            const QByteArray pixels(reinterpret_cast<const char *>(glyph.constBits()), glyph.sizeInBytes());
            // A font without some characters may draw the same box for them. That box is not
            // uniform and passes the check above, but its second appearance is caught here.
            QVERIFY2(!seen.contains(pixels),
                     qPrintable(QStringLiteral("%1 looks like another character").arg(*symbol)));
            seen.insert(pixels);
        }
    }
}

void tst_chartcomposition::tableLabelsLeanTheirWay()
{
    // "/" has its ink high on the right, "\" high on the left: compare the dark pixels of the
    // upper right and upper left quarters of the label cells.
    auto upperInk = [this](const QRect &cell, bool right) {
        // In a cell 40 wide, the right quarter covers offsets 19 to 38 and the left one 1 to 20.
        // Both have the same size, so their ink counts compare directly, and both keep off the
        // grid line at the left and top.
        const QRect quarter(right ? cell.center().x() : cell.left() + 1, cell.top() + 1,
                            cell.width() / 2, cell.height() / 2);
        int ink = 0;
        for (int y = quarter.top(); y <= quarter.bottom(); ++y)
            for (int x = quarter.left(); x <= quarter.right(); ++x)
                ink += qGray(m_chart.pixel(x, y)) < 128;
        return ink;
    };
    for (int band = 0; band < chart::kBands; ++band) {
        // Column -1 is the label column in front of the symbols.
        const QRect slash = chart::cellRect(band, Row::Primary, -1);
        const QRect backslash = chart::cellRect(band, Row::Alternate, -1);
        QVERIFY(upperInk(slash, true) > upperInk(slash, false));
        QVERIFY(upperInk(backslash, false) > upperInk(backslash, true));
    }
}

void tst_chartcomposition::committedChartIsUpToDate()
{
    // The picture in the resources is generated, not drawn by hand: composing it again from
    // the same sheets must give the same pixels, or the layout changed without a new picture.
    const QDir sheets(QStringLiteral(QUORVEX_SYMBOL_SHEETS_DIR));
    const QString primaryFile = sheets.filePath(QStringLiteral("aprs-symbols-24-0.png"));
    const QString alternateFile = sheets.filePath(QStringLiteral("aprs-symbols-24-1.png"));
    if (sheets.path().isEmpty() || !QFileInfo::exists(primaryFile) || !QFileInfo::exists(alternateFile))
        QSKIP("the symbol sheets are not here: configure with -DQUORVEX_SYMBOL_SHEETS_DIR=<dir>");

    QString error;
    const QString fontFile = QStringLiteral(QUORVEX_CHART_FONT);
    const std::optional<QFont> header = chart::loadChartFont(fontFile, 20, &error);
    const std::optional<QFont> label = chart::loadChartFont(fontFile, 22, &error);
    QVERIFY2(header && label, qPrintable(error));
    // The sizes 20 and 22 are those of initTestCase, but the sheets are the real ones. The
    // comparison is exact, so a change in how the font is drawn counts as a difference too.
    const QImage fresh = chart::composeChart(QImage(primaryFile), QImage(alternateFile), *header, *label);
    const QImage committed = QImage(QStringLiteral(QUORVEX_SOURCE_DIR "/resources/chart/aprs-symbol-chart.png"))
                                 .convertToFormat(QImage::Format_ARGB32);
    // Equal sizes keep the loop below inside both pictures. A committed picture that could not be
    // loaded has size 0 x 0 and fails here.
    QCOMPARE(committed.size(), fresh.size());
    // Counts on past the first difference, so the message tells a few stray pixels from a moved
    // layout.
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            differing += fresh.pixel(x, y) != committed.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ: run quorvex-chartcomposer again")
                                            .arg(differing)));
}

// Loading fonts and drawing text need a GUI application object, which this macro creates before
// the tests run.
QTEST_MAIN(tst_chartcomposition)
#include "tst_chartcomposition.moc"
