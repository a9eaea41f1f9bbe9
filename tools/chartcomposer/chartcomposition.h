// Lays out the APRS symbol chart that the chart window shows: six bands of sixteen symbol
// characters, each band a header row of the characters over one row of primary-table icons
// ("/") and one row of alternate-table icons ("\").
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace chart {

// The window sizes itself to the picture, so these figures are the window's client area.
inline constexpr int kWidth = 616;
inline constexpr int kHeight = 644;

inline constexpr int kLabelWidth = 40;
inline constexpr int kColumnWidth = 36;
inline constexpr int kColumns = 16;
inline constexpr int kHeaderHeight = 35;
inline constexpr int kIconRowHeight = 36;
inline constexpr int kBandHeight = kHeaderHeight + 2 * kIconRowHeight;
inline constexpr int kBands = 6;
// One frame line above the first band and one below the last: the two pixels that the
// bands leave over.
inline constexpr int kTopFrame = 1;
inline constexpr int kBottomFrame = 1;

// The icons are drawn at the sheet's own size; a 36 px cell leaves a 6 px margin round them.
inline constexpr int kIconSize = 24;

static_assert(kLabelWidth + kColumns * kColumnWidth == kWidth);
static_assert(kTopFrame + kBands * kBandHeight + kBottomFrame == kHeight);

enum class Row { Header, Primary, Alternate };

// The symbol character shown in a column of a band, or nothing where the chart stays blank
// ("|" is reserved, and the last band ends at "}").
std::optional<char> symbolAt(int band, int column);

// A cell of the chart; column -1 is the label column on the left.
QRect cellRect(int band, Row row, int column);

// Where the icon of a symbol character sits in the chart: the kIconSize square in the middle of
// its cell in the row of the given table (Row::Primary or Row::Alternate), or nothing where the
// chart has no icon (a blank place, a character outside the chart, the header row).
std::optional<QRect> iconRect(Row table, char symbol);

// Where the icon of a symbol character sits in a sprite sheet whose cells are cellSize
// pixels square: sixteen to a row, in ASCII order from "!".
QRect sheetCell(char symbol, int cellSize);

// Loads a font file for the chart text. Returns the font, or an empty optional with the
// reason in *error.
std::optional<QFont> loadChartFont(const QString &fontFile, int pixelSize, QString *error);

// Draws the whole chart. The sheets are the 24 px primary ("/") and alternate ("\") sprite
// sheets; the labels and the header characters use the given font. Every pixel of the result
// is opaque; the format is ARGB32 so that the PNG is written with an alpha channel.
QImage composeChart(const QImage &primarySheet, const QImage &alternateSheet,
                    const QFont &headerFont, const QFont &labelFont);

} // namespace chart
