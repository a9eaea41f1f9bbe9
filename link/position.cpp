#include "position.h"

#include "configline.h"

#include <QString>

#include <array>
#include <cmath>
#include <variant>

namespace quorvex {

namespace {

enum class Axis { None, Latitude, Longitude };

// The marks people use for degrees, minutes and seconds, typographic look-alikes included; the
// Portuguese keyboard's "º" is the usual degree sign in Brazil.
int markIndex(QChar c)
{
    switch (c.unicode()) {
    case u'°':
    case u'º':
    case u'˚':
        return 0;
    case u'\'':
    case u'′':
    case u'’':
    case u'‘':
    case u'´':
        return 1;
    case u'"':
    case u'″':
    case u'”':
    case u'“':
        return 2;
    default:
        return -1;
    }
}

// A TAB is no blank here: it is a control byte, which the board's line cannot carry.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\u00a0' || c == u'\u202f';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// N, S, E, W, and L (leste) and O (oeste) as written in Portuguese; upper-cased, L and O as E and W.
QChar hemisphereLetter(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'N':
        return u'N';
    case u'S':
        return u'S';
    case u'E':
    case u'L':
        return u'E';
    case u'W':
    case u'O':
        return u'W';
    default:
        return {};
    }
}

Axis axisOf(QChar hemisphere)
{
    if (hemisphere == u'N' || hemisphere == u'S')
        return Axis::Latitude;
    if (hemisphere == u'E' || hemisphere == u'W')
        return Axis::Longitude;
    return Axis::None;
}

struct Group {
    QString whole;
    QString fraction; // digits after the point or comma; empty when none
    bool hasFraction = false;
};

// One coordinate as written, before any arithmetic.
struct Written {
    QChar hemisphere; // N S E W, or null
    QChar sign;       // '-', '+' or null
    bool marked = false;
    std::vector<Group> groups; // degrees, then minutes, then seconds
};

void skipBlanks(QStringView s, qsizetype &at)
{
    while (at < s.size() && isBlank(s[at]))
        ++at;
}

bool isMinus(QChar c)
{
    return c == u'-' || c == u'\u2212' || c == u'\u2013';
}

// Reads one coordinate from `at`; `at` is left just after it. Nothing when no coordinate begins
// there.
std::optional<Written> scanCoordinate(QStringView s, qsizetype &at)
{
    Written w;
    skipBlanks(s, at);
    bool prefix = false;
    if (at < s.size() && !hemisphereLetter(s[at]).isNull()) {
        w.hemisphere = hemisphereLetter(s[at]);
        prefix = true;
        ++at;
        skipBlanks(s, at);
    }
    if (at < s.size() && (isMinus(s[at]) || s[at] == u'+')) {
        w.sign = isMinus(s[at]) ? u'-' : u'+';
        ++at;
    }
    while (w.groups.size() < 3 && at < s.size() && isDigit(s[at])) {
        Group g;
        while (at < s.size() && isDigit(s[at]))
            g.whole += s[at++];
        // A comma is a decimal comma only between digits: after a number with a point it parts a pair.
        if (at + 1 < s.size() && (s[at] == u'.' || s[at] == u',') && isDigit(s[at + 1])) {
            g.hasFraction = true;
            ++at;
            while (at < s.size() && isDigit(s[at]))
                g.fraction += s[at++];
        }
        qsizetype after = at;
        skipBlanks(s, after);
        int mark = after < s.size() ? markIndex(s[after]) : -1;
        // Two apostrophes stand for a seconds mark.
        if (mark == 1 && after + 1 < s.size() && markIndex(s[after + 1]) == 1) {
            mark = 2;
            ++after;
        }
        if (mark >= 0) {
            if (mark != int(w.groups.size())) // marks in their order, none left out
                return std::nullopt;
            w.marked = true;
            at = after + 1;
        }
        w.groups.push_back(g);
        if (g.hasFraction) // only the last number has a fraction
            break;
        after = at;
        skipBlanks(s, after);
        if (after < s.size() && isDigit(s[after]) && w.groups.size() < 3)
            at = after;
        else
            break;
    }
    if (w.groups.empty())
        return std::nullopt;
    if (!prefix) {
        qsizetype after = at;
        skipBlanks(s, after);
        if (after < s.size() && !hemisphereLetter(s[after]).isNull()) {
            w.hemisphere = hemisphereLetter(s[after]);
            at = after + 1;
        }
    }
    // "S" and not "Sul", "South": a letter right after it is no hemisphere.
    if (!w.hemisphere.isNull() && at < s.size() && s[at].isLetter())
        return std::nullopt;
    return w;
}

double groupValue(const Group &g)
{
    return (g.whole + u'.' + (g.fraction.isEmpty() ? QStringLiteral("0") : g.fraction)).toDouble();
}

// The decimal text of a computed value: as many decimals as fit the board's columns, at most
// six (a tenth of a metre), trailing zeros dropped but one.
QByteArray computedText(double value)
{
    const double magnitude = std::abs(value);
    QByteArray text;
    for (int decimals = 6; decimals >= 1; --decimals) {
        text = QByteArray::number(magnitude, 'f', decimals);
        if (text.size() + (value < 0 ? 1 : 0) <= kCoordinateWidth)
            break;
    }
    while (text.endsWith('0') && !text.endsWith(".0"))
        text.chop(1);
    if (value < 0 && text != "0.0")
        text.prepend('-');
    return text;
}

struct Understood {
    Coordinate coordinate;
    Axis axis;
};

// The coordinate a written one stands for, read as `field` unless its letter says otherwise.
std::variant<Understood, PositionProblem> understand(const Written &w, Field field)
{
    const Axis axis = axisOf(w.hemisphere);
    if (axis == Axis::Latitude)
        field = Field::Latitude;
    else if (axis == Axis::Longitude)
        field = Field::Longitude;
    if (!w.sign.isNull() && !w.hemisphere.isNull())
        return PositionProblem{PositionProblem::SignAndHemisphere, field};
    const bool negative = w.sign == u'-' || w.hemisphere == u'S' || w.hemisphere == u'W';
    Coordinate c{field, {}, 0, CoordinateForm::Decimal};
    const Group &first = w.groups.front();
    if (w.groups.size() == 1 && !w.marked && !w.hemisphere.isNull() && first.whole.size() >= 4) {
        // ddmm.mm or dddmm.mm: no degrees value has four digits, so the letter makes it APRS.
        const double minutes = groupValue(Group{first.whole.right(2), first.fraction, first.hasFraction});
        if (minutes >= 60)
            return PositionProblem{PositionProblem::MinutesOrSeconds, field};
        c.form = CoordinateForm::Aprs;
        c.degrees = first.whole.chopped(2).toDouble() + minutes / 60;
    } else if (w.groups.size() == 1) {
        c.form = CoordinateForm::Decimal;
        c.text = (negative ? QByteArray("-") : QByteArray()) + first.whole.toLatin1() + '.'
                 + (first.hasFraction ? first.fraction.toLatin1() : QByteArray("0"));
        c.degrees = c.text.toDouble();
    } else {
        const double minutes = groupValue(w.groups[1]);
        const double seconds = w.groups.size() > 2 ? groupValue(w.groups[2]) : 0;
        if (minutes >= 60 || seconds >= 60)
            return PositionProblem{PositionProblem::MinutesOrSeconds, field};
        c.form = w.groups.size() > 2 ? CoordinateForm::DegreesMinutesSeconds : CoordinateForm::DegreesMinutes;
        c.degrees = groupValue(first) + minutes / 60 + seconds / 3600;
    }
    if (c.form != CoordinateForm::Decimal) {
        if (negative)
            c.degrees = -c.degrees;
        c.text = computedText(c.degrees);
    }
    if (std::abs(c.degrees) > coordinateLimit(field))
        return PositionProblem{PositionProblem::OutOfRange, field, c.text, coordinateLimit(field)};
    return Understood{c, axis};
}

} // namespace

int coordinateLimit(Field field)
{
    return field == Field::Longitude ? 180 : 90;
}

PositionReading readPosition(QStringView text, Field field)
{
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return {{}, PositionProblem{PositionProblem::Empty, field}};
    const PositionReading notUnderstood{{}, PositionProblem{PositionProblem::NotUnderstood, field}};
    qsizetype at = 0;
    const auto first = scanCoordinate(s, at);
    if (!first)
        return notUnderstood;
    skipBlanks(s, at);
    if (at == s.size()) {
        auto one = understand(*first, field);
        if (auto *problem = std::get_if<PositionProblem>(&one)) {
            if (problem->field != field) // a letter of the other axis
                return {{}, PositionProblem{PositionProblem::WrongHemisphere, field}};
            return {{}, *problem};
        }
        const Understood &u = std::get<Understood>(one);
        if (u.coordinate.field != field)
            return {{}, PositionProblem{PositionProblem::WrongHemisphere, field}};
        return {{u.coordinate}, std::nullopt};
    }
    if (s[at] == u',' || s[at] == u';' || s[at] == u'/' || s[at] == u'\\')
        ++at;
    const auto second = scanCoordinate(s, at);
    skipBlanks(s, at);
    if (!second || at != s.size())
        return notUnderstood;
    // Latitude first, unless the letters say the pair is the other way round.
    const Axis firstAxis = axisOf(first->hemisphere), secondAxis = axisOf(second->hemisphere);
    const bool swapped = firstAxis == Axis::Longitude || secondAxis == Axis::Latitude;
    const Written &lat = swapped ? *second : *first;
    const Written &lon = swapped ? *first : *second;
    if (axisOf(lat.hemisphere) == Axis::Longitude)
        return {{}, PositionProblem{PositionProblem::WrongHemisphere, Field::Latitude}};
    if (axisOf(lon.hemisphere) == Axis::Latitude)
        return {{}, PositionProblem{PositionProblem::WrongHemisphere, Field::Longitude}};
    PositionReading reading;
    for (const auto &[written, f] : {std::pair{&lat, Field::Latitude}, std::pair{&lon, Field::Longitude}}) {
        auto one = understand(*written, f);
        if (auto *problem = std::get_if<PositionProblem>(&one))
            return {{}, *problem};
        reading.coordinates.push_back(std::get<Understood>(one).coordinate);
    }
    return reading;
}

QByteArray givenCoordinateText(Field field, const QByteArray &value)
{
    if (field != Field::Latitude && field != Field::Longitude)
        return value;
    const QString text = QString::fromUtf8(value);
    if (text.toUtf8() != value)
        return value;
    const PositionReading reading = readPosition(text, field);
    if (reading.coordinates.size() == 1)
        return reading.coordinates.front().text;
    if (reading.problem && reading.problem->kind == PositionProblem::OutOfRange && reading.problem->field == field)
        return reading.problem->text;
    return value;
}

bool isCoordinateOutOfRange(Field field, QByteArrayView decimalText)
{
    bool ok = false;
    const double value = decimalText.toByteArray().toDouble(&ok);
    return ok && std::abs(value) > coordinateLimit(field);
}

} // namespace quorvex
