#pragma once

// The verify after a write: the line the board sends once restarted, against the line it should
// send now. Compared field by field as the read decodes them, so that "05" and "5" are the same
// SSID and a field that no longer converts is named; then column 146, the digipeater flag, which
// the read never decodes.

#include "configline.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace quorvex {

struct FieldDifference {
    Field field;                   // Field::Digipeater for column 146
    QByteArray sent;               // the field as the expected line holds it
    std::optional<QByteArray> got; // the board's; nothing when its value does not convert
};

// Empty when the board holds what was sent.
std::vector<FieldDifference> compareReceivedLines(QByteArrayView expected, QByteArrayView got);

} // namespace quorvex
