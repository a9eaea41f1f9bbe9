#include "conversionerror.h"
#include "numberformat.h"

#include <QTest>

using namespace quorvex;

Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(quorvex::NumberFormat)

namespace {

const NumberFormat brazilian{',', '.'};
const NumberFormat english{'.', ','};

QByteArray conversionMessage(QByteArrayView text, const NumberFormat &format)
{
    try {
        parseLocaleFloat(text, format);
    } catch (const ConversionError &error) {
        return error.message();
    }
    return "<converted>";
}

} // namespace

class tst_numberformat : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
    void fromLocale_data();
    void fromLocale();
    void processFormat();
};

void tst_numberformat::converts_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("value");

    QTest::newRow("comma decimal: 1,4") << brazilian << QByteArray("1,4") << 1.4L;
    QTest::newRow("comma decimal: 1,5") << brazilian << QByteArray("1,5") << 1.5L;
    QTest::newRow("1,10 is one point one") << brazilian << QByteArray("1,10") << 1.1L;
    QTest::newRow("1,40 equals 1,4") << brazilian << QByteArray("1,40") << 1.4L;
    QTest::newRow("whole number") << brazilian << QByteArray("2") << 2.0L;
    QTest::newRow("line break trimmed") << brazilian << QByteArray(" 1,5\r\n") << 1.5L;
    QTest::newRow("every control byte trimmed")
        << brazilian << QByteArray("\0\t\x1f 1,5\x01", 8) << 1.5L;
    QTest::newRow("no digits before the point") << brazilian << QByteArray(",5") << 0.5L;
    QTest::newRow("no digits after the point") << brazilian << QByteArray("5,") << 5.0L;
    QTest::newRow("minus sign") << brazilian << QByteArray("-1,5") << -1.5L;
    QTest::newRow("plus sign") << brazilian << QByteArray("+2") << 2.0L;
    QTest::newRow("exponent") << brazilian << QByteArray("1,5e2") << 150.0L;
    QTest::newRow("signed capital exponent") << brazilian << QByteArray("15E-1") << 1.5L;
    QTest::newRow("point decimal: 1.5") << english << QByteArray("1.5") << 1.5L;
    QTest::newRow("point decimal: 2") << english << QByteArray("2") << 2.0L;
    QTest::newRow("extended precision kept")
        << english << QByteArray("1.0000000000000000001") << 1.0000000000000000001L;
    QTest::newRow("equal separators switch rule 1 off") << NumberFormat{'.', '.'} << QByteArray("1.5")
                                                        << 1.5L;
}

void tst_numberformat::converts()
{
    QFETCH(NumberFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(long double, value);

    const long double converted = parseLocaleFloat(text, format);

    QVERIFY2(converted == value, qPrintable(QString::number(double(converted), 'g', 21)));
}

void tst_numberformat::refuses_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << brazilian << QByteArray();
    QTest::newRow("only spaces and line breaks") << brazilian << QByteArray(" \r\n ");
    QTest::newRow("point under comma decimal (rule 2)") << brazilian << QByteArray("1.5");
    QTest::newRow("point as thousands separator (rule 1)") << brazilian << QByteArray("1.000,5");
    QTest::newRow("comma under point decimal (rule 1)") << english << QByteArray("1,5");
    QTest::newRow("own version under point decimal") << english << QByteArray("1,4");
    QTest::newRow("trailing text on a second line") << brazilian << QByteArray("1,5\r\nx");
    QTest::newRow("second number") << brazilian << QByteArray("1,5 2");
    QTest::newRow("two decimal points") << brazilian << QByteArray("1,2,3");
    QTest::newRow("point alone") << brazilian << QByteArray(",");
    QTest::newRow("sign alone") << brazilian << QByteArray("-");
    QTest::newRow("exponent without digits") << brazilian << QByteArray("1e");
    QTest::newRow("exponent with sign only") << brazilian << QByteArray("1e+");
    QTest::newRow("exponent without number") << brazilian << QByteArray("e5");
    QTest::newRow("two signs") << brazilian << QByteArray("+-1");
    QTest::newRow("hexadecimal") << brazilian << QByteArray("0x1");
    QTest::newRow("infinity") << english << QByteArray("inf");
    QTest::newRow("not a number") << english << QByteArray("nan");
    QTest::newRow("no-break space is not trimmed") << brazilian << QByteArray("\xa0" "1,5");
    QTest::newRow("DEL is not trimmed") << brazilian << QByteArray("1,5\x7f");
    QTest::newRow("embedded NUL") << brazilian << QByteArray("1\0,5", 4);
    QTest::newRow("beyond extended range") << english << QByteArray("1e99999");
    QTest::newRow("space thousands separator catches padding")
        << NumberFormat{',', ' '} << QByteArray(" 1,5 ");
}

void tst_numberformat::refuses()
{
    QFETCH(NumberFormat, format);
    QFETCH(QByteArray, text);

    QCOMPARE(conversionMessage(text, format), '"' + text + "\" is an invalid float");
}

void tst_numberformat::fromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<NumberFormat>("format");

    QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << brazilian;
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << english;
    QTest::newRow("C") << QLocale::c() << english;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << brazilian;
    QTest::newRow("French: narrow no-break space grouping is off")
        << QLocale(QLocale::French, QLocale::France) << NumberFormat{',', ','};
    QTest::newRow("Swiss German: apostrophe grouping is off")
        << QLocale(QLocale::German, QLocale::Switzerland) << NumberFormat{'.', '.'};
    QTest::newRow("Arabic Egypt: Arabic separators fall back to point")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << NumberFormat{'.', '.'};
}

void tst_numberformat::fromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(NumberFormat, format);

    const NumberFormat read = numberFormatFromLocale(locale);

    QCOMPARE(QByteArray(1, read.decimalSeparator), QByteArray(1, format.decimalSeparator));
    QCOMPARE(QByteArray(1, read.thousandsSeparator), QByteArray(1, format.thousandsSeparator));
}

void tst_numberformat::processFormat()
{
    QCOMPARE(QByteArray(1, processNumberFormat().decimalSeparator), QByteArray("."));

    setProcessNumberFormat(brazilian);

    QVERIFY(processNumberFormat() == brazilian);
}

QTEST_GUILESS_MAIN(tst_numberformat)
#include "tst_numberformat.moc"
