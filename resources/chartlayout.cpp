#include "chartlayout.h"

#include <QPoint>
#include <QSize>

namespace chart {

namespace {

QRect labelOrColumn(int column, int top, int height)
{
    if (column < 0)
        return QRect(0, top, kLabelWidth, height);
    return QRect(kLabelWidth + column * kColumnWidth, top, kColumnWidth, height);
}

} // namespace

int bandTop(int band)
{
    return kTopFrame + band * kBandHeight;
}

std::optional<char> symbolAt(int band, int column)
{
    if (band < 0 || band >= kBands || column < 0 || column >= kColumns)
        return std::nullopt;
    const int code = kFirstSymbol + band * kColumns + column;
    if (code > kLastSymbol || code == kReserved)
        return std::nullopt;
    return static_cast<char>(code);
}

QRect cellRect(int band, Row row, int column)
{
    const int top = bandTop(band);
    switch (row) {
    case Row::Header:
        return labelOrColumn(column, top, kHeaderHeight);
    case Row::Primary:
        return labelOrColumn(column, top + kHeaderHeight, kIconRowHeight);
    case Row::Alternate:
        return labelOrColumn(column, top + kHeaderHeight + kIconRowHeight, kIconRowHeight);
    }
    return {};
}

std::optional<QRect> iconRect(Row table, char symbol)
{
    if (table == Row::Header || symbol < kFirstSymbol || symbol > kLastSymbol)
        return std::nullopt;
    const int index = symbol - kFirstSymbol;
    const int band = index / kColumns;
    const int column = index % kColumns;
    if (!symbolAt(band, column))
        return std::nullopt;
    const int inset = (kColumnWidth - kIconSize) / 2;
    return QRect(cellRect(band, table, column).topLeft() + QPoint(inset, inset), QSize(kIconSize, kIconSize));
}

} // namespace chart
