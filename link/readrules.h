#pragma once

// The rules and timings of a read, as pure functions and constants: how the port list text
// becomes items, how the receive buffer is cut into lines, when a reply counts as a configuration
// line, how leading noise goes away, the pulse, the reply ticks and the receive cap. All lengths
// count bytes; nothing here decodes characters.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <chrono>

namespace quorvex {

// The serial layer's comma-joined list, as items of the port chooser. Characters below 0x21 are
// trimmed at both ends only; pieces keep their blanks and quotes. A trailing "," adds no item, a
// leading or doubled "," adds an empty one, and an empty text gives no item.
QStringList splitPortList(const QString &list);

// The order in which ports are listed everywhere: as text, except that a run of digits counts as
// its number, so COM3 < COM7 < COM10 and /dev/ttyUSB2 < /dev/ttyUSB10. Names equal by number
// ("COM7", "COM07") fall back to their text, so that the order is total.
bool portNameLess(const QString &a, const QString &b);
// Sorts in place by portNameLess.
void sortPortNames(QStringList &names);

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

// ---- the rules of a read, the same for every front end -----------------------------------------

// The pulse on DTR and RTS that restarts the board, and the pace of the reply ticks that send "Z"
// and look at what has come.
inline constexpr std::chrono::milliseconds kPulseLength{100};
inline constexpr std::chrono::milliseconds kReplyInterval{3000};
// The byte that asks a board for its configuration line: once booted, it answers every one it
// receives with the line.
inline constexpr char kAskForLine[] = "Z";
// A port chosen among several is not restarted but asked, twice over in two writes of one byte:
// the tick that follows examines the first line that came, whichever "Z" it answers.
inline constexpr int kAsksOnAChosenPort = 2;
// Ticks that may pass without an acceptable line; the next one gives up.
inline constexpr int kReplyTicksBeforeGivingUp = 8;

// The receive buffer's bound. Only the first line (at most 149 bytes) can ever be accepted, so
// what a board sends beyond this can never change an outcome; a board that keeps talking must
// not make the buffer grow for ever.
inline constexpr qsizetype kReceiveBufferCap = 64 * 1024;
// Appends what fits under the cap and drops the rest.
void appendCapped(QByteArray &buffer, QByteArrayView bytes);

// What a reply tick concludes from the buffer, after `ticks` ticks in all (this one included).
enum class ReplyVerdict {
    Accept, // the first line is a configuration line
    Wait,   // not yet: clear the buffer and tick again
    GiveUp, // the last tick has passed
};
ReplyVerdict judgeReply(QByteArrayView buffer, int ticks, int ticksBeforeGivingUp = kReplyTicksBeforeGivingUp);

} // namespace quorvex
