/*
 * Clips both lines to the board's length, collects runs of differing columns in one pass, then
 * cuts each run's bytes out of both lines.
 */
#include "verify.h"

#include <algorithm>

namespace quorvex {

Field receivedField(int column)
{
    for (const ColumnPlace &place : kReceivedColumns)
        if (column >= place.first && column < place.first + place.width)
            return place.field;
    // Reached for any column outside kReceivedColumns, even 0 or 147, so callers must keep to the
    // range.
    return Field::Digipeater;
}

std::vector<ColumnDifference> compareReceivedLines(QByteArrayView sentLine, QByteArrayView gotLine)
{
    const QByteArrayView sent = sentLine.first(std::min<qsizetype>(sentLine.size(), kConfigLineLength));
    const QByteArrayView got = gotLine.first(std::min<qsizetype>(gotLine.size(), kConfigLineLength));
    // A column one line has and the other has not differs too.
    auto differs = [&](qsizetype i) {
        // With lines of 140 and 146 bytes, columns 141 to 146 differ; past both ends nothing does.
        if (i >= sent.size() || i >= got.size())
            return i < sent.size() || i < got.size();
        return sent[i] != got[i];
    };
    std::vector<ColumnDifference> differences;
    for (qsizetype i = 0; i < kConfigLineLength; ++i) {
        if (!differs(i))
            continue;
        const int column = int(i) + 1;
        const Field field = receivedField(column);
        ColumnDifference *open = differences.empty() ? nullptr : &differences.back();
        // Within one field, differing columns 5, 6 and 8 give the runs 5-6 and 8-8.
        if (open && open->last == column - 1 && open->field == field)
            open->last = column;
        else
            differences.push_back({column, column, field, {}, {}});
    }
    // The bytes are cut only now because last can grow until the scan ends.
    for (ColumnDifference &difference : differences) {
        const int width = difference.last - difference.first + 1;
        difference.sent = columns(sent, difference.first, width).toByteArray();
        difference.got = columns(got, difference.first, width).toByteArray();
    }
    return differences;
}

} // namespace quorvex
