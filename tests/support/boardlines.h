#pragma once

// Board lines as a board could hold them, from a seeded generator: every column, texts with
// Latin-1 and control bytes, numbers at and past their bounds, blank fields, lower case, and
// 146 to 149 bytes. Only what no read could give back is left out: a CR or LF (they end the line)
// and a first byte that is not an ASCII letter or digit (the read takes it as noise).
//
//   QRandomGenerator random(2025);
//   const QByteArray line = boardlines::line(random);

#include <QByteArray>
#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace boardlines {

inline char anyByte(QRandomGenerator &random)
{
    for (;;) {
        const char c = char(random.bounded(256));
        if (c != '\r' && c != '\n')
            return c;
    }
}

inline char oneOf(QRandomGenerator &random, QByteArrayView bytes)
{
    return bytes[random.bounded(int(bytes.size()))];
}

inline QByteArray pick(QRandomGenerator &random, std::initializer_list<const char *> choices)
{
    return QByteArray(*(choices.begin() + random.bounded(int(choices.size()))));
}

// A text of `width` columns: plain, Latin-1, control bytes, blanks in front, or any bytes.
inline QByteArray text(QRandomGenerator &random, int width)
{
    QByteArray bytes;
    const int kind = random.bounded(5);
    const int length = random.bounded(width + 1);
    static const QByteArray plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-/";
    static const QByteArray latin1 = "\xe7\xe3\xe9\xc7\xb0\xff\x80";
    static const QByteArray control = QByteArray("\x00\x01\x09\x1b\x7f\x11\x13", 7);
    for (int i = 0; i < length; ++i) {
        switch (kind) {
        case 0: bytes += oneOf(random, plain); break;
        case 1: bytes += random.bounded(3) ? oneOf(random, plain) : oneOf(random, latin1); break;
        case 2: bytes += random.bounded(3) ? oneOf(random, plain) : oneOf(random, control); break;
        default: bytes += anyByte(random); break;
        }
    }
    if (kind == 4 && length < width)
        bytes.prepend(' ');
    return bytes.left(width).leftJustified(width, ' ');
}

// About one line in three has one integer column that does not convert (a blank list digit, a
// letter, a blank SSID), so that it does not decode; the others decode, whatever their values.
inline QByteArray line(QRandomGenerator &random)
{
    QByteArray callsign = text(random, 10);
    static const QByteArray alnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    callsign[0] = oneOf(random, alnum);
    QByteArray line = callsign;
    line += pick(random, {"00", "07", "15", "20", "-5", " 7", "7 ", "99", "$F", "%1"});
    line += text(random, 96);
    for (int digit = 0; digit < 4; ++digit) // power, direction, gain, height
        line += char('0' + random.bounded(10));
    line += random.bounded(4) ? oneOf(random, "/\\") : anyByte(random);
    line += anyByte(random);
    line += oneOf(random, "01234799");
    line += oneOf(random, "0117");
    line += pick(random, {"060", " 60", "005", "999", "020", "$FF", "-10", "60 "});
    line += oneOf(random, "0112");
    for (int coordinate = 0; coordinate < 2; ++coordinate)
        line += random.bounded(2) ? pick(random, {"-23.558000", "-23.5     ", "  0.0     ", "0000000000", "-46 38.1  ",
                                                  "          ", "+51.054000"})
                                  : text(random, 10);
    line += pick(random, {"0350", "9999", "-999", " 350", "0250", "5000", "$1FF"});
    line += oneOf(random, "0112");
    line += random.bounded(4) ? oneOf(random, "01") : anyByte(random); // the digipeater flag is never decoded
    if (random.bounded(3) == 0) {
        // Columns that do not convert: SSID, a PHG digit, path, SmartBeacon, interval, preamble.
        static constexpr std::pair<int, const char *> broken[] = {{11, "1X"}, {109, " "}, {111, "x"}, {115, " "},
                                                                  {116, "a"}, {117, "6 0"}, {141, "0abc"}};
        const auto &[column, bytes] = broken[random.bounded(int(std::size(broken)))];
        line.replace(column - 1, int(qstrlen(bytes)), bytes);
    }
    for (int extra = random.bounded(4); extra > 0; --extra)
        line += anyByte(random);
    return line;
}

} // namespace boardlines
