#include "symbolpicture.h"

#include "chartlayout.h"

#include <QImage>

#include <cstring>

namespace symbols {

namespace {

// The icon's square of the chart. The chart is decoded for it and let go at once: kept, its
// 1.6 MB of pixels would stay for the whole run for one icon of 400 bytes; decoding it again
// when the symbol changes takes a few milliseconds.
QImage chartPart(const QRect &place)
{
    return QImage(QStringLiteral(":/chart/aprs-symbol-chart.png")).copy(place);
}

// Codes no symbol is assigned to. The chart shows the symbol set's placeholder in their places (a
// red dot on a black cross); beside the field it would pass for a symbol the board shows on maps.
bool unassigned(chart::Row row, char symbol)
{
    const char *codes = row == chart::Row::Primary ? "\"DJ{}" : "\"%12345678=MYZ\\]lqx}";
    return symbol != '\0' && std::strchr(codes, symbol) != nullptr;
}

} // namespace

QPixmap symbolPicture(const QString &table, const QString &symbol)
{
    chart::Row row;
    if (table == QLatin1String("/"))
        row = chart::Row::Primary;
    else if (table == QLatin1String("\\"))
        row = chart::Row::Alternate;
    else
        return {};
    if (symbol.size() != 1 || symbol.front().unicode() > 0x7e)
        return {};
    if (unassigned(row, char(symbol.front().unicode())))
        return {};
    const std::optional<QRect> place = chart::iconRect(row, char(symbol.front().unicode()));
    if (!place)
        return {};
    QPixmap picture = QPixmap::fromImage(chartPart(*place));
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace symbols
