#pragma once

// The picture of an APRS symbol as the symbol chart shows it, so that the main window can show
// the chosen symbol beside its field. The pictures are cut from the chart by the chart composer
// (tools/chartcomposer), one small file per icon, so that they cannot drift from the chart.

#include <QPixmap>
#include <QString>

namespace symbols {

// The icon of `symbol` in `table` ("/" primary, "\" alternate), the same pixels as its square
// of the chart picture (chart::iconRect); a null pixmap when the pair has no icon on the chart
// (another table, not one character, a character the chart leaves blank) or no symbol is
// assigned to it (the chart's placeholder cross, as for "/"" and "\1", chart::placeholder).
QPixmap symbolPicture(const QString &table, const QString &symbol);

} // namespace symbols
