#include "symbolpicture.h"

#include "chartlayout.h"
#include "fields.h"
#include "pictures.h"

namespace symbols {

QPixmap symbolPicture(const QString &table, const QString &symbol)
{
    chart::Row row;
    // The chart's rows in the order of the board's tables: primary, then alternate.
    if (table == QLatin1String(quorvex::kSymbolTables[0]))
        row = chart::Row::Primary;
    else if (table == QLatin1String(quorvex::kSymbolTables[1]))
        row = chart::Row::Alternate;
    else
        return {};
    if (symbol.size() != 1 || symbol.front().unicode() > 0x7e)
        return {};
    // Each icon has its own small picture, cut from the chart by the chart composer: the window
    // decodes 24 x 24 pixels for it, never the chart's 616 x 644, whose decoding would stay in the
    // program's peak memory for the rest of the run.
    const QString name = chart::iconFileName(row, char(symbol.front().unicode()));
    if (name.isEmpty())
        return {};
    QPixmap picture = QPixmap::fromImage(toolkit::pngResource(QStringLiteral(":/chart/symbols/") + name));
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace symbols
