/*
 * Maps symbol characters to pixels of the chart and back to file names by plain arithmetic on the
 * constants of the header. Characters run left to right and band by band from kFirstSymbol;
 * symbolAt() decides which places are filled, and iconRect() and iconFileName() build on it.
 */
#include "chartlayout.h"

#include <QPoint>
#include <QSize>

#include <cstring>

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
    // Band 1, column 13 gives 33 + 16 + 13 = 62, which is ">". In band 5, column 11 is the
    // reserved "|" and columns 13 to 15 lie past "}".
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
    // (36 - 24) / 2 = 6. For ">" in the primary table the cell starts at x = 40 + 13 * 36 = 508, y
    // = 108 + 35 = 143, so the icon starts at (514, 149).
    const int inset = (kColumnWidth - kIconSize) / 2;
    return QRect(cellRect(band, table, column).topLeft() + QPoint(inset, inset), QSize(kIconSize, kIconSize));
}

bool placeholder(Row table, char symbol)
{
    const char *codes = table == Row::Primary ? "\"DJ{}" : table == Row::Alternate ? "\"%12345678=MYZ\\]lqx}" : "";
    // strchr also finds the terminating NUL, so '\0' has to be ruled out first. The header row has
    // an empty list and no placeholders.
    return symbol != '\0' && std::strchr(codes, symbol) != nullptr;
}

QString iconFileName(Row table, char symbol)
{
    if (!iconRect(table, symbol) || placeholder(table, symbol))
        return {};
    return QStringLiteral("%1-%2.png")
        .arg(table == Row::Primary ? QLatin1String("primary") : QLatin1String("alternate"))
        .arg(int(static_cast<unsigned char>(symbol)), 2, 16, QLatin1Char('0'));
}

} // namespace chart
