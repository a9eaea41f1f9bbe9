#pragma once

// Small pure helpers of a read: how the port list text becomes items, how the receive buffer is
// cut into lines, when a reply counts as a configuration line, and how leading noise goes away.
// All lengths count bytes; nothing here decodes characters.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace quorvex {

// The serial layer's comma-joined list, as items of the port chooser. Characters below 0x21 are
// trimmed at both ends only; pieces keep their blanks and quotes. A trailing "," adds no item, a
// leading or doubled "," adds an empty one, and an empty text gives no item.
QStringList splitPortList(const QString &list);

// A line ends at CR, LF, CR LF or LF CR. The first line is the text before the first CR or LF,
// or the whole text when it has neither.
QByteArrayView firstLine(QByteArrayView buffer);
// An empty buffer has no lines; any other has at least one.
bool hasLines(QByteArrayView buffer);

// The board's line is 146 bytes; up to three bytes of leading noise on the same line still pass.
inline constexpr qsizetype kShortestAcceptedLine = 146;
inline constexpr qsizetype kLongestAcceptedLine = 149;
// Judged on the raw first line, before any cleaning.
bool isAcceptableReply(QByteArrayView buffer);

// The text from its first ASCII letter or digit on; empty when it has none. Line ends and bytes
// of 0x80 and above before that point are noise too.
QByteArray stripLeadingNoise(QByteArrayView text);

} // namespace quorvex
