#include "numberformat.h"

#include "conversionerror.h"

#include <charconv>
#include <optional>

namespace quorvex {

namespace {

constexpr char asciiPoint = '.';

std::optional<char> asciiByte(const QString &separator)
{
    if (separator.size() != 1 || separator.at(0).unicode() > 0x7f)
        return std::nullopt;
    return static_cast<char>(separator.at(0).unicode());
}

NumberFormat processFormat;

bool isTrimmed(char byte)
{
    return static_cast<unsigned char>(byte) <= ' ';
}

QByteArrayView trimControlsAndSpaces(QByteArrayView text)
{
    while (!text.isEmpty() && isTrimmed(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmed(text.back()))
        text.chop(1);
    return text;
}

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

class Cursor
{
public:
    explicit Cursor(QByteArrayView text) : text(text) {}

    bool atEnd() const { return at == text.size(); }
    bool take(char wanted)
    {
        if (atEnd() || text[at] != wanted)
            return false;
        ++at;
        return true;
    }
    bool takeSign() { return take('+') || take('-'); }
    qsizetype takeDigits()
    {
        const qsizetype start = at;
        while (!atEnd() && isDigit(text[at]))
            ++at;
        return at - start;
    }

private:
    QByteArrayView text;
    qsizetype at = 0;
};

bool takeExponent(Cursor &cursor)
{
    if (!cursor.take('e') && !cursor.take('E'))
        return true;
    cursor.takeSign();
    return cursor.takeDigits() > 0;
}

// The whole text is one number with '.' as the decimal point.
bool isOneNumber(QByteArrayView text)
{
    Cursor cursor(text);
    cursor.takeSign();
    qsizetype digits = cursor.takeDigits();
    if (cursor.take(asciiPoint))
        digits += cursor.takeDigits();
    return digits > 0 && takeExponent(cursor) && cursor.atEnd();
}

// from_chars knows no leading '+'; the grammar has been checked already.
std::optional<long double> toLongDouble(QByteArrayView number)
{
    if (number.startsWith('+'))
        number = number.sliced(1);
    long double value = 0;
    const char *end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Rules 1 to 4: the text with '.' as its decimal point and its ends trimmed.
std::optional<QByteArray> normalised(QByteArrayView text, const NumberFormat &format)
{
    const char decimal = format.decimalSeparator;
    const char thousands = format.thousandsSeparator;
    if (thousands != decimal && text.contains(thousands))
        return std::nullopt;
    if (decimal != asciiPoint && text.contains(asciiPoint))
        return std::nullopt;
    QByteArray pointed = text.toByteArray();
    const qsizetype point = pointed.indexOf(decimal);
    if (point >= 0)
        pointed[point] = asciiPoint;
    return trimControlsAndSpaces(pointed).toByteArray();
}

[[noreturn]] void throwInvalidFloat(QByteArrayView text)
{
    throw ConversionError('"' + text.toByteArray() + "\" is an invalid float");
}

} // namespace

NumberFormat numberFormatFromLocale(const QLocale &locale)
{
    NumberFormat format;
    format.decimalSeparator = asciiByte(locale.decimalPoint()).value_or(asciiPoint);
    format.thousandsSeparator =
        asciiByte(locale.groupSeparator()).value_or(format.decimalSeparator);
    return format;
}

void setProcessNumberFormat(NumberFormat format)
{
    processFormat = format;
}

const NumberFormat &processNumberFormat()
{
    return processFormat;
}

long double parseLocaleFloat(QByteArrayView text, const NumberFormat &format)
{
    const std::optional<QByteArray> number = normalised(text, format);
    if (!number || !isOneNumber(*number))
        throwInvalidFloat(text);
    const std::optional<long double> value = toLongDouble(*number);
    if (!value)
        throwInvalidFloat(text);
    return *value;
}

} // namespace quorvex
