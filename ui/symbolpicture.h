#pragma once

// The picture of an APRS symbol as the symbol chart shows it, so that the main window can show
// the chosen symbol beside its field without a second set of icons to keep in step with the chart.

#include <QPixmap>
#include <QString>

namespace symbols {

// The icon of `symbol` in `table` ("/" primary, "\" alternate), cut from the chart picture; a
// null pixmap when the pair has no icon on the chart (another table, not one character, a
// character the chart leaves blank) or no symbol is assigned to it (the chart's placeholder
// cross, as for "/"" and "\1").
QPixmap symbolPicture(const QString &table, const QString &symbol);

} // namespace symbols
