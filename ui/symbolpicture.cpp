#include "symbolpicture.h"

#include "chartcomposition.h"

#include <QImage>

namespace symbols {

namespace {

const QImage &chartImage()
{
    static const QImage chart(QStringLiteral(":/chart/aprs-symbol-chart.png"));
    return chart;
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
    const std::optional<QRect> place = chart::iconRect(row, char(symbol.front().unicode()));
    if (!place)
        return {};
    QPixmap picture = QPixmap::fromImage(chartImage().copy(*place));
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace symbols
