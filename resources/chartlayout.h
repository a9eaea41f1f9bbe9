// Where everything sits in the APRS symbol chart picture (resources/chart/aprs-symbol-chart.png):
// six bands of sixteen symbol characters, each band a header row of the characters over one row
// of primary-table icons ("/") and one row of alternate-table icons ("\"). The chart window and
// the symbol beside the main window's field cut the picture along these lines; the chart composer
// (tools/chartcomposer) draws the picture along them.
#pragma once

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

// The first and the last character the chart shows, and the one it leaves blank between them.
inline constexpr char kFirstSymbol = '!';
inline constexpr char kLastSymbol = '}';
inline constexpr char kReserved = '|';

enum class Row { Header, Primary, Alternate };

// The symbol character shown in a column of a band, or nothing where the chart stays blank
// ("|" is reserved, and the last band ends at "}").
std::optional<char> symbolAt(int band, int column);

// A cell of the chart; column -1 is the label column on the left.
QRect cellRect(int band, Row row, int column);

// The top of a band: the row of pixels its header starts on.
int bandTop(int band);

// Where the icon of a symbol character sits in the chart: the kIconSize square in the middle of
// its cell in the row of the given table (Row::Primary or Row::Alternate), or nothing where the
// chart has no icon (a blank place, a character outside the chart, the header row).
std::optional<QRect> iconRect(Row table, char symbol);

// Codes of a table that no symbol is assigned to. The symbol set draws its placeholder in their
// places on the chart (a red dot on a black cross); beside the symbol field it would pass for a
// symbol the board shows on maps.
bool placeholder(Row table, char symbol);

// The name of one icon's own small picture, its kIconSize square cut out of the chart by the
// chart composer: "primary-3e.png" for ">" in the primary table, "alternate-3e.png" in the
// alternate one. The main window shows these, so that it never decodes the whole chart for one
// icon. Only the places with a symbol have one (iconRect, and not a placeholder); an empty
// name for the others.
QString iconFileName(Row table, char symbol);

} // namespace chart
