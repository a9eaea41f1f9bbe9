#pragma once

// The verify after a write: the line the board sends once restarted, against the bytes it was
// sent. The board keeps the 146 bytes of a write as they came and sends them back in its own
// column order (PHG digits in columns 109-112), so anything but the same bytes in the same
// columns is a difference: a NUL in a field's padding or a comment moved by one column as much
// as another value. A received line of 147 to 149 bytes is compared on its first 146.

#include "configline.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace quorvex {

// A run of neighbouring columns that differ, never wider than the field they belong to.
struct ColumnDifference {
    int first;       // 1-based column of the received line
    int last;        // the same as first for a single column
    Field field;     // Field::Digipeater for column 146
    QByteArray sent; // the columns as they were sent
    QByteArray got;  // the board's; shorter, or empty, where its line ended before
};

// The field a column (1 to 146) of the received line belongs to.
Field receivedField(int column);

// Empty when the board sent back the bytes it was sent, column for column.
std::vector<ColumnDifference> compareReceivedLines(QByteArrayView sent, QByteArrayView got);

} // namespace quorvex
