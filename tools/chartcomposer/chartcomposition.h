// Draws the APRS symbol chart picture from the symbol sprite sheets, along the chart's layout
// (resources/chartlayout.h), which the program itself cuts the picture by.
#pragma once

#include "chartlayout.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace chart {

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

// The small picture of every icon that is a symbol, cut from a chart drawn by composeChart: its
// kIconSize square (iconRect), opaque RGB, named by iconFileName; both tables, in the chart's
// order. The main window shows these beside the symbol field instead of the whole chart.
std::vector<std::pair<QString, QImage>> cutIcons(const QImage &chart);

} // namespace chart
