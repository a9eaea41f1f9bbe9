#include "readrules.h"

#include <algorithm>

namespace quorvex {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of the run of digits that starts at `from`.
qsizetype digitsEnd(const QString &text, qsizetype from)
{
    while (from < text.size() && isAsciiDigit(text.at(from)))
        ++from;
    return from;
}

} // namespace

bool portNameLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a.at(i)) && isAsciiDigit(b.at(j))) {
            const qsizetype endA = digitsEnd(a, i);
            const qsizetype endB = digitsEnd(b, j);
            // Leading zeros say nothing of the number; then more digits is a larger number.
            while (i + 1 < endA && a.at(i) == u'0')
                ++i;
            while (j + 1 < endB && b.at(j) == u'0')
                ++j;
            if (endA - i != endB - j)
                return endA - i < endB - j;
            if (const int order = QStringView(a).sliced(i, endA - i).compare(QStringView(b).sliced(j, endB - j)))
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        // A digit against anything else compares as the character; every digit relates alike to
        // a character that is none, so a number and that character keep one order.
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size() && i == a.size();
    return a < b;
}

void sortPortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), portNameLess);
}

QStringList splitPortList(const QString &list)
{
    qsizetype begin = 0;
    qsizetype end = list.size();
    while (begin < end && list.at(begin).unicode() < 0x21)
        ++begin;
    while (end > begin && list.at(end - 1).unicode() < 0x21)
        --end;
    const QString text = list.mid(begin, end - begin);

    QStringList items;
    if (!text.contains(u',')) {
        if (!text.isEmpty())
            items.append(text);
        return items;
    }
    qsizetype start = 0;
    for (qsizetype comma = text.indexOf(u','); comma >= 0; comma = text.indexOf(u',', start)) {
        items.append(text.mid(start, comma - start));
        start = comma + 1;
    }
    // What follows the last comma is an item only when there is something there.
    if (start < text.size())
        items.append(text.mid(start));
    return items;
}

QByteArrayView firstLine(QByteArrayView buffer)
{
    const auto end = std::find_if(buffer.begin(), buffer.end(), isLineEnd);
    return buffer.first(end - buffer.begin());
}

bool hasLines(QByteArrayView buffer)
{
    return !buffer.isEmpty();
}

bool isAcceptableReply(QByteArrayView buffer)
{
    if (!hasLines(buffer))
        return false;
    const qsizetype length = firstLine(buffer).size();
    return length >= kShortestAcceptedLine && length <= kLongestAcceptedLine;
}

QByteArray stripLeadingNoise(QByteArrayView text)
{
    const auto first = std::find_if(text.begin(), text.end(), isAsciiLetterOrDigit);
    return text.sliced(first - text.begin()).toByteArray();
}

void appendCapped(QByteArray &buffer, QByteArrayView bytes)
{
    const qsizetype room = kReceiveBufferCap - buffer.size();
    if (room > 0)
        buffer.append(bytes.data(), std::min(room, bytes.size()));
}

ReplyVerdict judgeReply(QByteArrayView buffer, int ticks, int ticksBeforeGivingUp)
{
    if (isAcceptableReply(buffer))
        return ReplyVerdict::Accept;
    return ticks > ticksBeforeGivingUp ? ReplyVerdict::GiveUp : ReplyVerdict::Wait;
}

} // namespace quorvex
