#pragma once

// What differs between two sets of the board's settings: a settings file, a copy kept before a
// write, what a board sent at a read, or what a write would leave on it. Facts only: the fields
// whose values differ, with both values' bytes, and the columns of the board's line that differ
// where no field does (the same value sent as other bytes, such as " 60" and "060" for an
// interval, or blanks in front of a comment). Each front end words them.

#include "configline.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace quorvex {

// One side of a comparison: its settings and the line the board sent, either of them missing.
struct SettingsSide {
    std::optional<Settings> settings; // nothing: a kept line that does not decode
    QByteArray receivedLine;          // empty: no line kept (a settings file written by hand)
};

// A line the board sent, with the settings it decodes to (settingsOfKeptLine: 146 to 149 bytes
// whose first 146 decode), or none.
SettingsSide sideOfReceivedLine(const QByteArray &line);
// A settings file's side: the settings it holds, or, for a file holding a board's line alone,
// what that line decodes to.
SettingsSide sideOfDocument(const std::optional<Settings> &settings, const QByteArray &receivedLine);

struct FieldDifference {
    Field field;
    QByteArray before; // fieldText(): texts as their bytes, numbers in decimal, on/off as 1 or 0
    QByteArray after;
};

// Neighbouring columns (1 to 146) of the two lines that differ, cut at field borders, in a field
// whose values do not differ (or on sides whose settings are not both known).
struct LineDifference {
    int first; // 1-based column
    int last;  // the same as first for one column
    Field field;
    QByteArray before; // shorter, or empty, where that line ends first
    QByteArray after;
};

struct SettingsDifference {
    // Whether both sides' settings were known; when not, every difference is in `columns`.
    bool settingsCompared = false;
    // Whether both sides had a line to compare (one made for a side without one, see diffSettings).
    bool linesCompared = false;
    std::vector<FieldDifference> fields; // in the order of the board's line
    std::vector<LineDifference> columns; // by column

    bool same() const { return fields.empty() && columns.empty(); }
};

// The differences from `before` to `after`.
// - Fields are compared when both sides have settings: every field of kFields, the digipeater
//   flag included, by its bytes (fieldText).
// - Lines are compared on their first 146 columns (the bytes after them are no setting and no
//   write sends them) when both sides have one. A side with settings and no line, against one
//   with a line and no settings, is given the line a board sends back after a write of those
//   settings (expectedReceivedLine), so that something can be said. A column run inside a field
//   already listed as different is not repeated.
SettingsDifference diffSettings(const SettingsSide &before, const SettingsSide &after);

} // namespace quorvex
