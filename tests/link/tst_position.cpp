// Positions as people write them become the text the decimal form would give the board; what
// is not a position, or not one on Earth, is refused with the field it concerns.

#include "configline.h"
#include "position.h"
#include "settingscheck.h"

#include <QTest>

using quorvex::CoordinateForm;
using quorvex::Field;
using quorvex::PositionProblem;
using quorvex::readPosition;

// Field and CoordinateForm travel through QTest columns as QVariant, which needs them declared at
// global scope before their first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(quorvex::Field)
Q_DECLARE_METATYPE(quorvex::CoordinateForm)

class TestPosition : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills the table for the slot of the same name, which then runs once per row.
    void oneCoordinate_data();
    void oneCoordinate();
    void pairs_data();
    void pairs();
    void refused_data();
    void refused();
    void everyFormGivesTheDecimalFormsBytes_data();
    void everyFormGivesTheDecimalFormsBytes();
    void givenValues_data();
    void givenValues();
    void rangeChecks_data();
    void rangeChecks();
};

void TestPosition::oneCoordinate_data()
{
    // The columns are what was typed, the box it was typed into, the decimal text expected for the
    // board, and the form the reader must report having recognised.
    QTest::addColumn<QString>("written");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<CoordinateForm>("form");
    const Field lat = Field::Latitude, lon = Field::Longitude;
    // A decimal text keeps its digits: its bytes on the board are those of the text as typed.
    QTest::newRow("decimal as typed") << "-23.5505" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("decimal keeps its zeros")
        << "-23.550500" << lat << QByteArray("-23.550500") << CoordinateForm::Decimal;
    QTest::newRow("decimal comma") << "-23,5505" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("blanks around") << "  -46.6333 " << lon << QByteArray("-46.6333") << CoordinateForm::Decimal;
    QTest::newRow("plus sign dropped") << "+23.5" << lat << QByteArray("23.5") << CoordinateForm::Decimal;
    // Whole degrees gain ".0", so that the text has a decimal point even where none was typed.
    QTest::newRow("whole degrees") << "-23" << lat << QByteArray("-23.0") << CoordinateForm::Decimal;
    QTest::newRow("typographic minus") << "\u221223.5" << lat << QByteArray("-23.5") << CoordinateForm::Decimal;
    // The letter becomes the sign: S and W give a minus, N and E none. It may stand before or
    // after the number, in either case, with or without a blank.
    QTest::newRow("S after") << "23.5505S" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("S after a blank") << "23.5505 S" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("S before") << "S 23.5505" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("lower-case s") << "s23.5505" << lat << QByteArray("-23.5505") << CoordinateForm::Decimal;
    QTest::newRow("N is north") << "23.5505N" << lat << QByteArray("23.5505") << CoordinateForm::Decimal;
    QTest::newRow("W after") << "46.6333W" << lon << QByteArray("-46.6333") << CoordinateForm::Decimal;
    // Portuguese letters count as well: O is west and so gives a minus, L is east. The O must be
    // read as a letter and not as a zero.
    QTest::newRow("O for oeste") << "46,6333 O" << lon << QByteArray("-46.6333") << CoordinateForm::Decimal;
    QTest::newRow("L for leste") << "L 46.6333" << lon << QByteArray("46.6333") << CoordinateForm::Decimal;
    QTest::newRow("E is east") << "46.6333E" << lon << QByteArray("46.6333") << CoordinateForm::Decimal;
    // 33/60 + 1.8/3600 = 0.55 + 0.0005, so the text is -23.5505. The DMS rows that follow for this
    // place differ in their marks, blanks or sign and must all end there.
    QTest::newRow("DMS with marks") << "23°33'01.8\"S" << lat << QByteArray("-23.5505")
                                    << CoordinateForm::DegreesMinutesSeconds;
    QTest::newRow("DMS with blanks") << "23° 33' 01.8\" S" << lat << QByteArray("-23.5505")
                                     << CoordinateForm::DegreesMinutesSeconds;
    // These marks are other characters than in the rows above: the ordinal sign º for the degree
    // sign °, and true primes for the apostrophe and quote.
    QTest::newRow("DMS ordinal sign and primes")
        << "23º33′1.8″S" << lat << QByteArray("-23.5505") << CoordinateForm::DegreesMinutesSeconds;
    // Two apostrophes in a row stand for the seconds mark, not for minutes given twice.
    QTest::newRow("DMS two apostrophes") << "23°33'01.8''S" << lat << QByteArray("-23.5505")
                                         << CoordinateForm::DegreesMinutesSeconds;
    QTest::newRow("DMS blanks only") << "23 33 01.8 S" << lat << QByteArray("-23.5505")
                                     << CoordinateForm::DegreesMinutesSeconds;
    QTest::newRow("DMS with a sign") << "-23°33'1.8\"" << lat << QByteArray("-23.5505")
                                     << CoordinateForm::DegreesMinutesSeconds;
    QTest::newRow("DMS decimal comma") << "23°33'1,8\"S" << lat << QByteArray("-23.5505")
                                       << CoordinateForm::DegreesMinutesSeconds;
    // Two numbers with a single letter are one coordinate in degrees and minutes, not a pair:
    // 33.03/60 = 0.5505.
    QTest::newRow("DM") << "23 33.03 S" << lat << QByteArray("-23.5505") << CoordinateForm::DegreesMinutes;
    QTest::newRow("DM with marks") << "S 23°33.03'" << lat << QByteArray("-23.5505") << CoordinateForm::DegreesMinutes;
    QTest::newRow("DM whole minutes") << "46°30' W" << lon << QByteArray("-46.5") << CoordinateForm::DegreesMinutes;
    // APRS writes degrees and minutes with nothing between them; the last two digits before the
    // point belong to the minutes. 2333.03 is 23° and 33.03', and 33.03/60 = 0.5505.
    QTest::newRow("APRS latitude") << "2333.03S" << lat << QByteArray("-23.5505") << CoordinateForm::Aprs;
    // Three digits of degrees here: 046 and 37.99'. 37.99/60 = 0.6331666..., rounded to six
    // decimals, and "-46.633167" fills the 10 bytes exactly.
    QTest::newRow("APRS longitude") << "04637.99W" << lon << QByteArray("-46.633167") << CoordinateForm::Aprs;
    QTest::newRow("APRS north") << "0130.00N" << lat << QByteArray("1.5") << CoordinateForm::Aprs;
    // Past 99 degrees a longitude has room for five decimals in its 10 bytes.
    QTest::newRow("five decimals past 99")
        << "146°37'59.9\"W" << lon << QByteArray("-146.63331") << CoordinateForm::DegreesMinutesSeconds;
    // The limit itself is allowed. A degree mark with no minutes after it still counts as the
    // decimal form.
    QTest::newRow("at the pole") << "90°S" << lat << QByteArray("-90.0") << CoordinateForm::Decimal;
    QTest::newRow("180 east") << "180.0" << lon << QByteArray("180.0") << CoordinateForm::Decimal;
    // 0.0001/3600 is about 0.00000003 and vanishes in six decimals. The sign has to be settled
    // after rounding, or the board would be sent "-0.0".
    QTest::newRow("rounded to zero has no sign")
        << "0°0'0.0001\"S" << lat << QByteArray("0.0") << CoordinateForm::DegreesMinutesSeconds;
}

void TestPosition::oneCoordinate()
{
    QFETCH(QString, written);
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    QFETCH(CoordinateForm, form);
    const quorvex::PositionReading reading = readPosition(written, field);
    // The message looks at the problem through a condition, since it may be built even when the
    // check passes and there is no problem to read.
    QVERIFY2(!reading.problem, qPrintable(QString::number(reading.problem ? reading.problem->kind : -1)));
    QCOMPARE(reading.coordinates.size(), std::size_t(1));
    const quorvex::Coordinate &c = reading.coordinates.front();
    QCOMPARE(c.field, field);
    QCOMPARE(c.text, text);
    QCOMPARE(c.form, form);
    // The width is a hard bound on the text, sign and point included, and the text must also pass
    // the check used for coordinate texts elsewhere.
    QVERIFY(c.text.size() <= quorvex::kCoordinateWidth);
    QVERIFY(quorvex::isCoordinateText(c.text));
    // Degrees are compared with a tolerance because the text may be rounded: in the row with five
    // decimals, 146.6333056 against 146.63331 differs by about 0.0000044.
    QVERIFY(std::abs(c.degrees - text.toDouble()) < 1e-5);
}

void TestPosition::pairs_data()
{
    // Rows give the latitude first whatever the order written, as the reader returns them.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("latitude");
    QTest::addColumn<QByteArray>("longitude");
    QTest::newRow("map copy") << "-23.5505, -46.6333" << QByteArray("-23.5505") << QByteArray("-46.6333");
    QTest::newRow("no blank after the comma")
        << "-23.5505,-46.6333" << QByteArray("-23.5505") << QByteArray("-46.6333");
    QTest::newRow("blank only") << "-23.5505 -46.6333" << QByteArray("-23.5505") << QByteArray("-46.6333");
    // Here the commas are decimal points and the semicolon parts the two numbers.
    QTest::newRow("decimal commas and a semicolon")
        << "-23,5505; -46,6333" << QByteArray("-23.5505") << QByteArray("-46.6333");
    // The same character does both jobs: the first and third commas are decimal, the second parts
    // the pair. Compare "-23.5505,-46.6333" above, where the one comma parts two numbers that have
    // their points already.
    QTest::newRow("decimal commas parted by a comma")
        << "-23,5505,-46,6333" << QByteArray("-23.5505") << QByteArray("-46.6333");
    // No comma parts these; the letter S closes the first coordinate. The longitude is 37/60 +
    // 59.9/3600 = 0.6333056, rounded to -46.633306.
    QTest::newRow("DMS pair") << "23°33'01.8\"S 46°37'59.9\"W" << QByteArray("-23.5505") << QByteArray("-46.633306");
    // With the letters in front, the W both ends the latitude and opens the longitude: 37.998/60 =
    // 0.6333.
    QTest::newRow("DM with letters before")
        << "S 23 33.03 W 46 37.998" << QByteArray("-23.5505") << QByteArray("-46.6333");
    QTest::newRow("APRS packet") << "2333.03S/04637.99W" << QByteArray("-23.5505") << QByteArray("-46.633167");
    // The letters overrule the order, so the first number written ends up as the second
    // coordinate.
    QTest::newRow("longitude first, by its letters")
        << "46.6333W, 23.5505S" << QByteArray("-23.5505") << QByteArray("-46.6333");
    QTest::newRow("mixed forms") << "23.5505 S, 46°37'59.9\"W" << QByteArray("-23.5505") << QByteArray("-46.633306");
}

void TestPosition::pairs()
{
    QFETCH(QString, written);
    QFETCH(QByteArray, latitude);
    QFETCH(QByteArray, longitude);
    // Whichever box it is pasted into, a pair fills both.
    for (const Field field : {Field::Latitude, Field::Longitude}) {
        // The field passed in is the box pasted into; for a pair it must not change the result, so
        // both boxes are tried with the same expectations.
        const quorvex::PositionReading reading = readPosition(written, field);
        QVERIFY(!reading.problem);
        QCOMPARE(reading.coordinates.size(), std::size_t(2));
        // Latitude is at index 0 even when the longitude was written first, so a caller can rely
        // on the order.
        QCOMPARE(reading.coordinates[0].field, Field::Latitude);
        QCOMPARE(reading.coordinates[0].text, latitude);
        QCOMPARE(reading.coordinates[1].field, Field::Longitude);
        QCOMPARE(reading.coordinates[1].text, longitude);
    }
}

void TestPosition::refused_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<Field>("field");
    // The kind is kept as an int, which needs no meta-type of its own; hence the casts in the
    // rows.
    QTest::addColumn<int>("kind");
    // The field the problem is about, which can differ from the box typed into when a pair is
    // read. The text column is filled for OutOfRange alone, where there is a readable value to
    // show.
    QTest::addColumn<Field>("concerns");
    QTest::addColumn<QByteArray>("text");
    const Field lat = Field::Latitude, lon = Field::Longitude;
    QTest::newRow("empty") << "  " << lat << int(PositionProblem::Empty) << lat << QByteArray();
    QTest::newRow("words") << "São Paulo" << lat << int(PositionProblem::NotUnderstood) << lat << QByteArray();
    // Differs from the accepted "23 33.03 S" by the TAB alone, so the reader must not treat every
    // kind of white space as a blank.
    QTest::newRow("a TAB is no blank") << "23\t33.03 S" << lat << int(PositionProblem::NotUnderstood) << lat
                                       << QByteArray();
    QTest::newRow("two points") << "-23.5.5" << lat << int(PositionProblem::NotUnderstood) << lat << QByteArray();
    // A third number spoils the whole text; the first two must not be taken as a pair with the
    // rest dropped.
    QTest::newRow("three numbers after a pair")
        << "-23.5, -46.6, 7" << lon << int(PositionProblem::NotUnderstood) << lon << QByteArray();
    QTest::newRow("minutes mark first") << "33'01\"" << lat << int(PositionProblem::NotUnderstood) << lat
                                        << QByteArray();
    // A seconds mark straight after the degrees is refused rather than read as minutes or as
    // seconds with zero minutes.
    QTest::newRow("seconds without minutes")
        << "23°01.8\"" << lat << int(PositionProblem::NotUnderstood) << lat << QByteArray();
    // The S is not picked out of a longer word, although "23.5 S" would be read.
    QTest::newRow("a word after the letter")
        << "23.5 Sul" << lat << int(PositionProblem::NotUnderstood) << lat << QByteArray();
    QTest::newRow("latitude beyond 90") << "-90.5" << lat << int(PositionProblem::OutOfRange) << lat
                                        << QByteArray("-90.5");
    QTest::newRow("longitude beyond 180")
        << "181.0" << lon << int(PositionProblem::OutOfRange) << lon << QByteArray("181.0");
    // The range is judged on the whole value, not on the degrees: 90 + 1/3600 = 90.000278 is
    // beyond the limit though its degrees are exactly 90.
    QTest::newRow("DMS beyond 90") << "90°0'1\"N" << lat << int(PositionProblem::OutOfRange) << lat
                                   << QByteArray("90.000278");
    // The text is sound APRS, but W cannot belong to a latitude, so the letter is held against the
    // box it was typed into.
    QTest::newRow("APRS longitude as latitude")
        << "04637.99W" << lat << int(PositionProblem::WrongHemisphere) << lat << QByteArray();
    QTest::newRow("south in the longitude")
        << "23.5S" << lon << int(PositionProblem::WrongHemisphere) << lon << QByteArray();
    // The first coordinate takes the place of the latitude, so the second, also a latitude by its
    // letter, is the wrong one: the problem concerns the longitude although the latitude's box was
    // used.
    QTest::newRow("pair of two latitudes")
        << "23.5S 24.5N" << lat << int(PositionProblem::WrongHemisphere) << lon << QByteArray();
    // The sign and the letter both give the direction. Even when they agree, as here, the text is
    // refused instead of one being preferred.
    QTest::newRow("sign and letter") << "-23.5S" << lat << int(PositionProblem::SignAndHemisphere) << lat
                                     << QByteArray();
    // Minutes and seconds must stay below 60. Sixty is not carried over into 24°, as it would be
    // by plain arithmetic.
    QTest::newRow("60 minutes") << "23°60'S" << lat << int(PositionProblem::MinutesOrSeconds) << lat << QByteArray();
    QTest::newRow("60 seconds") << "23 33 60 S" << lat << int(PositionProblem::MinutesOrSeconds) << lat << QByteArray();
    // The minutes limit also holds where they are run together with the degrees: 2361.00 is 23°
    // and 61.00'.
    QTest::newRow("APRS 61 minutes") << "2361.00S" << lat << int(PositionProblem::MinutesOrSeconds) << lat
                                     << QByteArray();
    // The latitude is good and the longitude is not, so the problem names the longitude and gives
    // its text, whichever box was used.
    QTest::newRow("pair, longitude beyond 180")
        << "-23.5, -181.5" << lat << int(PositionProblem::OutOfRange) << lon << QByteArray("-181.5");
}

void TestPosition::refused()
{
    QFETCH(QString, written);
    QFETCH(Field, field);
    QFETCH(int, kind);
    QFETCH(Field, concerns);
    QFETCH(QByteArray, text);
    const quorvex::PositionReading reading = readPosition(written, field);
    // A refusal gives no coordinates at all, not even the good half of a pair, so a caller cannot
    // fill one box and leave the other stale.
    QVERIFY(reading.coordinates.empty());
    // Must hold before the problem is read below; a failed check leaves the test here.
    QVERIFY(reading.problem);
    QCOMPARE(int(reading.problem->kind), kind);
    QCOMPARE(reading.problem->field, concerns);
    QCOMPARE(reading.problem->text, text);
    // The limit is filled in for the field concerned, not for the box typed into: the pair with
    // -181.5 was given to the latitude but must report 180.
    if (kind == PositionProblem::OutOfRange)
        QCOMPARE(reading.problem->limit, concerns == Field::Latitude ? 90 : 180);
}

// What the board is sent for every form of one place is what it is sent for the decimal form.
void TestPosition::everyFormGivesTheDecimalFormsBytes_data()
{
    // Each row sets a written form beside the decimal text of the same place, to be compared as
    // the board would get them.
    QTest::addColumn<QString>("written");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("decimal comma") << "-23,5505" << Field::Latitude << "-23.5505";
    QTest::newRow("DMS") << "23°33'01.8\"S" << Field::Latitude << "-23.5505";
    QTest::newRow("DM") << "23 33.03 S" << Field::Latitude << "-23.5505";
    QTest::newRow("APRS") << "2333.03S" << Field::Latitude << "-23.5505";
    QTest::newRow("letter first") << "W 46.5" << Field::Longitude << "-46.5";
    // Zeros in front of the degrees and at the end of the minutes must leave no trace: 30.000/60 =
    // 0.5 gives "-46.5".
    QTest::newRow("DM longitude") << "046°30.000'W" << Field::Longitude << "-46.5";
    // Covers the added ".0": typing "-46" must send the same bytes as typing "-46.0".
    QTest::newRow("whole") << "-46" << Field::Longitude << "-46.0";
}

void TestPosition::everyFormGivesTheDecimalFormsBytes()
{
    QFETCH(QString, written);
    QFETCH(Field, field);
    QFETCH(QString, decimal);
    // Both start from the same defaults and get the one field set, so a difference in their config
    // lines can come from the coordinate alone.
    quorvex::Settings fromForm, fromDecimal;
    QVERIFY(quorvex::setFieldFromText(fromForm, field, written.toUtf8()));
    QVERIFY(quorvex::setFieldFromText(fromDecimal, field, decimal.toUtf8()));
    QCOMPARE(quorvex::encodeConfigLine(fromForm), quorvex::encodeConfigLine(fromDecimal));
    // The converted text must also pass the settings checks, which look at the settings as a
    // whole.
    QVERIFY(!quorvex::findSettingsProblem(fromForm));
}

// What a front end keeps of a value given for a field: a position's decimal text, anything else
// as it came, for the settings checks to judge.
void TestPosition::givenValues_data()
{
    // givenCoordinateText reports no problem: when it cannot turn a value into one coordinate, it
    // hands back the bytes it was given.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("plain decimal unchanged") << Field::Latitude << QByteArray("-23.558") << QByteArray("-23.558");
    // Eleven bytes, one more than the board's width. It is not rounded to fit, so that the
    // settings checks see what was really given.
    QTest::newRow("too long for the board, unchanged")
        << Field::Latitude << QByteArray("-23.5580001") << QByteArray("-23.5580001");
    QTest::newRow("APRS") << Field::Longitude << QByteArray("04637.99W") << QByteArray("-46.633167");
    // Out of range but readable, so it is turned into decimal text all the same; the range check
    // can then judge it as a number.
    QTest::newRow("out of range, as decimal") << Field::Latitude << QByteArray("91°N") << QByteArray("91.0");
    QTest::newRow("not a position") << Field::Latitude << QByteArray("abc") << QByteArray("abc");
    // readPosition would find two coordinates here, but there is one field to fill, so the text
    // stays whole.
    QTest::newRow("a pair is not one value")
        << Field::Latitude << QByteArray("-23.5, -46.6") << QByteArray("-23.5, -46.6");
    QTest::newRow("empty stays empty") << Field::Longitude << QByteArray() << QByteArray();
    // A lone byte b0 is not valid UTF-8. The bytes must come back untouched, not with a
    // replacement character from a trip through QString.
    QTest::newRow("not UTF-8") << Field::Latitude << QByteArray("23\xb0S") << QByteArray("23\xb0S");
    // The same text would be a latitude of -23.5 in a position field; in a comment it is just text
    // and must not be converted.
    QTest::newRow("other fields as given") << Field::Comment << QByteArray("23,5 S") << QByteArray("23,5 S");
}

void TestPosition::givenValues()
{
    QFETCH(Field, field);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, kept);
    QCOMPARE(quorvex::givenCoordinateText(field, value), kept);
}

void TestPosition::rangeChecks_data()
{
    // These rows go round the reader and put the text straight into the settings, so the range is
    // checked there in its own right.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("latitude -90.0") << Field::Latitude << QByteArray("-90.0") << false;
    QTest::newRow("latitude -90.5") << Field::Latitude << QByteArray("-90.5") << true;
    // One millionth of a degree over, the smallest step of six decimals, is already refused: the
    // limit is not rounded.
    QTest::newRow("latitude 90.000001") << Field::Latitude << QByteArray("90.000001") << true;
    QTest::newRow("longitude 180.0") << Field::Longitude << QByteArray("180.0") << false;
    QTest::newRow("longitude 181.0") << Field::Longitude << QByteArray("181.0") << true;
    // The same number would be a good longitude, so the limit has to follow the field.
    QTest::newRow("longitude 100.0 is no latitude") << Field::Latitude << QByteArray("100.0") << true;
}

void TestPosition::rangeChecks()
{
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    // Just one coordinate is set below; the rest keeps its defaults, which must raise no problem
    // or the rows that expect none would fail.
    quorvex::Settings s;
    (field == Field::Latitude ? s.latitude : s.longitude) = text;
    const auto problem = quorvex::findSettingsProblem(s);
    QCOMPARE(bool(problem), refused);
    if (refused) {
        // Reached when a problem is expected and, after the check above, known to be there, so it
        // can be read.
        QCOMPARE(problem->kind, quorvex::SettingsProblem::OutOfRange);
        QCOMPARE(problem->field, field);
        // The bounds are symmetric about zero: -90 to 90 for a latitude, -180 to 180 for a
        // longitude.
        QCOMPARE(problem->high, quorvex::coordinateLimit(field));
        QCOMPARE(problem->low, -quorvex::coordinateLimit(field));
    }
    // A value the board sent goes back as it is.
    QVERIFY(!quorvex::findSettingsProblem(s, &s));
}

// No window is needed, so a QCoreApplication is enough. The .moc include must follow because the
// Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestPosition)
#include "tst_position.moc"
