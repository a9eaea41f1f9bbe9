#include "readsupport.h"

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

} // namespace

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
