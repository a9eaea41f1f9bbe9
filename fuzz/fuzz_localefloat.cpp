// parseLocaleFloat under several number formats, against a reference: the separator rules
// applied on a std::string, a table-driven automaton for the number grammar, and strtold for
// the value.

#include "conversionerror.h"
#include "fuzzcheck.h"
#include "numberformat.h"

#include <array>
#include <cmath>

namespace {

// The first input byte picks one; the comma/point pair in both directions comes first because
// those are the formats users have.
constexpr std::array<quorvex::NumberFormat, 6> kFormats{{
    {',', '.'}, // comma decimal, point thousands
    {'.', ','}, // point decimal, comma thousands
    {'.', '.'}, // no thousands separator (a non-ASCII one maps to this)
    {',', ','},
    {'.', '\''},
    {',', ' '}, // a blank thousands separator: any blank, even at the ends, rejects
}};

enum Class { Sign, Digit, Point, Exp, Other };

Class classOf(char c)
{
    if (c == '+' || c == '-')
        return Sign;
    if (c >= '0' && c <= '9')
        return Digit;
    if (c == '.')
        return Point;
    if (c == 'e' || c == 'E')
        return Exp;
    return Other;
}

// [sign] (digits [. digits?] | . digits) [(e|E) [sign] digits]; -1 rejects.
bool matchesGrammar(const std::string &s)
{
    //                          Sign Digit Point Exp Other
    static const int next[8][5] = {
        /* 0 start         */ {1, 2, 3, -1, -1},
        /* 1 sign          */ {-1, 2, 3, -1, -1},
        /* 2 integer part  */ {-1, 2, 4, 5, -1},
        /* 3 bare point    */ {-1, 4, -1, -1, -1},
        /* 4 fraction      */ {-1, 4, -1, 5, -1},
        /* 5 exponent mark */ {6, 7, -1, -1, -1},
        /* 6 exponent sign */ {-1, 7, -1, -1, -1},
        /* 7 exponent      */ {-1, 7, -1, -1, -1},
    };
    int state = 0;
    for (char c : s) {
        state = next[state][classOf(c)];
        if (state < 0)
            return false;
    }
    return state == 2 || state == 4 || state == 7;
}

std::optional<long double> reference(QByteArrayView text, const quorvex::NumberFormat &format)
{
    std::string s(text.data(), static_cast<size_t>(text.size()));
    if (format.thousandsSeparator != format.decimalSeparator && s.find(format.thousandsSeparator) != std::string::npos)
        return std::nullopt;
    if (format.decimalSeparator != '.' && s.find('.') != std::string::npos)
        return std::nullopt;
    if (const size_t point = s.find(format.decimalSeparator); point != std::string::npos)
        s[point] = '.';
    const QByteArray trimmed = fuzzref::trim(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    const std::string number = trimmed.toStdString();
    if (!matchesGrammar(number))
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long double value = std::strtold(number.c_str(), &end);
    FUZZ_CHECK(end == number.c_str() + number.size());
    if (errno == ERANGE)
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const quorvex::NumberFormat &format = kFormats[data[0] % kFormats.size()];
    const QByteArrayView text(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));

    const std::optional<long double> expected = reference(text, format);
    try {
        const long double value = quorvex::parseLocaleFloat(text, format);
        FUZZ_CHECK(expected.has_value());
        FUZZ_CHECK(value == *expected);
        FUZZ_CHECK(std::signbit(value) == std::signbit(*expected));
    } catch (const quorvex::ConversionError &error) {
        FUZZ_CHECK(!expected.has_value());
        FUZZ_CHECK(error.message() == '"' + text.toByteArray() + "\" is an invalid float");
    }
    return 0;
}
