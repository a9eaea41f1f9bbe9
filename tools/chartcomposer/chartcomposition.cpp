#include "chartcomposition.h"

#include <QFontDatabase>
#include <QPainter>

namespace chart {

namespace {

// Colours: a pale chart with a tinted header, so that the character row stands out from the
// two icon rows below it. The alternate row is a shade darker than the primary one, which
// keeps the two tables apart at a glance without hiding light icons.
const QColor kHeaderFill(0xdc, 0xe5, 0xf0);
const QColor kLabelFill(0xe8, 0xed, 0xf4);
const QColor kPrimaryFill(0xff, 0xff, 0xff);
const QColor kAlternateFill(0xf2, 0xf4, 0xf7);
const QColor kBlankFill(0xe4, 0xe4, 0xe4);
const QColor kGrid(0xb4, 0xbe, 0xcb);
const QColor kBandRule(0x56, 0x66, 0x7a);
const QColor kText(0x12, 0x26, 0x44);

QImage sheetIcon(const QImage &sheet, char symbol)
{
    return sheet.copy(sheetCell(symbol, kIconSize));
}

} // namespace

QRect sheetCell(char symbol, int cellSize)
{
    const int index = symbol - kFirstSymbol;
    return QRect((index % kColumns) * cellSize, (index / kColumns) * cellSize, cellSize, cellSize);
}

std::optional<QFont> loadChartFont(const QString &fontFile, int pixelSize, QString *error)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot load the font file %1").arg(fontFile);
        return std::nullopt;
    }
    const QStringList styles = QFontDatabase::styles(families.first());
    QFont font = QFontDatabase::font(families.first(), styles.value(0), pixelSize);
    font.setPixelSize(pixelSize);
    // Full hinting puts the stems on whole pixels, and greyscale smoothing keeps the picture
    // free of colour fringes; neither is left to the machine's font configuration.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias
                                               | QFont::NoFontMerging));
    font.setKerning(false);
    return font;
}

QImage composeChart(const QImage &primarySheet, const QImage &alternateSheet,
                    const QFont &headerFont, const QFont &labelFont)
{
    const QImage primary = primarySheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage alternate = alternateSheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPrimaryFill);

    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Icons are copied pixel for pixel; nothing is scaled, so no smoothing is wanted.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);

    for (int band = 0; band < kBands; ++band) {
        p.fillRect(cellRect(band, Row::Header, -1), kHeaderFill);
        p.fillRect(cellRect(band, Row::Primary, -1), kLabelFill);
        p.fillRect(cellRect(band, Row::Alternate, -1), kLabelFill);

        p.setPen(kText);
        p.setFont(labelFont);
        p.drawText(cellRect(band, Row::Primary, -1), Qt::AlignCenter, QStringLiteral("/"));
        p.drawText(cellRect(band, Row::Alternate, -1), Qt::AlignCenter, QStringLiteral("\\"));

        p.setFont(headerFont);
        for (int column = 0; column < kColumns; ++column) {
            const QRect header = cellRect(band, Row::Header, column);
            const QRect first = cellRect(band, Row::Primary, column);
            const QRect second = cellRect(band, Row::Alternate, column);
            const std::optional<char> symbol = symbolAt(band, column);
            if (!symbol) {
                p.fillRect(header.united(first).united(second), kBlankFill);
                continue;
            }
            p.fillRect(header, kHeaderFill);
            p.fillRect(second, kAlternateFill);
            p.drawText(header, Qt::AlignCenter, QString(QLatin1Char(*symbol)));

            p.drawImage(iconRect(Row::Primary, *symbol)->topLeft(), sheetIcon(primary, *symbol));
            p.drawImage(iconRect(Row::Alternate, *symbol)->topLeft(), sheetIcon(alternate, *symbol));
        }
    }

    // Grid: one line on the first pixel row and column of every cell. The header row of each
    // band gets the darker rule, which separates the bands; the first band's rule is the frame.
    p.setPen(Qt::NoPen);
    for (int band = 0; band < kBands; ++band) {
        const int top = bandTop(band);
        if (band > 0)
            p.fillRect(QRect(0, top, kWidth, 1), kBandRule);
        p.fillRect(QRect(0, top + kHeaderHeight, kWidth, 1), kGrid);
        p.fillRect(QRect(0, top + kHeaderHeight + kIconRowHeight, kWidth, 1), kGrid);
    }
    const int gridTop = kTopFrame;
    const int gridHeight = kBands * kBandHeight;
    for (int column = 1; column < kColumns; ++column)
        p.fillRect(QRect(kLabelWidth + column * kColumnWidth, gridTop, 1, gridHeight), kGrid);
    p.fillRect(QRect(kLabelWidth, gridTop, 1, gridHeight), kBandRule);
    for (int band = 1; band < kBands; ++band)
        p.fillRect(QRect(0, bandTop(band), kWidth, 1), kBandRule);

    // The frame: outside the bands at the top and the bottom, on the outermost pixel column
    // of the label column and of the last symbol column at the sides.
    p.fillRect(QRect(0, 0, kWidth, kTopFrame), kBandRule);
    p.fillRect(QRect(0, kHeight - kBottomFrame, kWidth, kBottomFrame), kBandRule);
    p.fillRect(QRect(0, 0, 1, kHeight), kBandRule);
    p.fillRect(QRect(kWidth - 1, 0, 1, kHeight), kBandRule);
    p.end();

    return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<std::pair<QString, QImage>> cutIcons(const QImage &chart)
{
    std::vector<std::pair<QString, QImage>> icons;
    for (Row table : {Row::Primary, Row::Alternate}) {
        for (char symbol = kFirstSymbol; symbol <= kLastSymbol; ++symbol) {
            const QString name = iconFileName(table, symbol);
            if (name.isEmpty())
                continue;
            // Every pixel of the chart is opaque: without the alpha channel the file is smaller
            // and the window's pixmap the same. The pixels alone, not the chart's text fields.
            const QImage cut = chart.copy(*iconRect(table, symbol)).convertToFormat(QImage::Format_RGB32);
            icons.emplace_back(
                name, QImage(cut.constBits(), cut.width(), cut.height(), cut.bytesPerLine(), cut.format()).copy());
        }
    }
    return icons;
}

} // namespace chart
