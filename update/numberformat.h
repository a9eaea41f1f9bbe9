#pragma once

#include <QByteArrayView>
#include <QLocale>

namespace quorvex {

// The two separators of the user's number format, as single bytes.
struct NumberFormat
{
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
    friend bool operator==(const NumberFormat &, const NumberFormat &) = default;
};

// Separators the texts we convert could never contain as a single byte are mapped so
// that they cannot reject anything: a decimal separator outside ASCII (e.g. U+066B)
// becomes '.', and a thousands separator outside ASCII (U+00A0, U+202F, U+2019, ...)
// becomes equal to the decimal separator, which switches the thousands rule off. Picking
// a stand-in byte instead would reject texts that merely contain that byte inside some
// other UTF-8 character.
NumberFormat numberFormatFromLocale(const QLocale &locale);

// The format the program read from the user's locale at start-up; until then the
// default NumberFormat.
void setProcessNumberFormat(NumberFormat format);
const NumberFormat &processNumberFormat();

// The text-to-number conversion the version comparison relies on. Rules, in order:
// 1. a thousands separator other than the decimal separator anywhere -> fail;
// 2. a decimal separator other than '.' and a '.' anywhere -> fail;
// 3. the first decimal separator is the decimal point;
// 4. bytes 0..32 are removed from both ends;
// 5. the rest must be exactly one number: [sign] digits [point [digits]] [exponent],
//    where either side of the point may be empty but not both (".5", "5." pass, "."
//    fails) and the exponent is e or E, an optional sign and at least one digit.
// A value outside the range of long double fails as well.
// Throws ConversionError("\"<text>\" is an invalid float") with text exactly as given.
long double parseLocaleFloat(QByteArrayView text, const NumberFormat &format);

} // namespace quorvex
