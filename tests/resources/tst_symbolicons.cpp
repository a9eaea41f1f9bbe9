// The small symbol pictures the main window shows beside the symbol field
// (resources/chart/symbols/): each is its icon's square of the committed chart as the chart
// composer cuts it, none is missing or left over, the program carries the same bytes, and the
// composer program writes them.
#include "chartcomposition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The macro is a string literal, so it joins with the path after it at compile time.
const QString kIconsDir = QStringLiteral(QUORVEX_SOURCE_DIR "/resources/chart/symbols");
const QString kChart = QStringLiteral(QUORVEX_SOURCE_DIR "/resources/chart/aprs-symbol-chart.png");

// QImage's comparison takes the format into account. The chart has an alpha channel and the small
// pictures have none, so both sides pass through here before they are compared; pixels without
// alpha come out fully opaque.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A set, as the order of a directory listing does not matter. A missing folder gives an empty set,
// and subfolders are not listed.
QSet<QString> fileNames(const QString &dir)
{
    const QStringList names = QDir(dir).entryList({QStringLiteral("*")}, QDir::Files | QDir::NoDotAndDotDot);
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

// initTestCase() loads the chart and cuts it up once, and the tests use that result as the
// reference for names and pixels. The committed folder and the compiled-in copies are measured
// against it, then the composer program is run as a separate process and its output compared with
// the committed files. The composer tests skip without the symbol sheets or the font; the others
// need just the source tree and the resources built in.
class tst_symbolicons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everySymbolHasItsPicture_data();
    void everySymbolHasItsPicture();
    void noOtherFiles();
    void compiledIn();
    void composerWritesThem();
    void composerRefusesWhatItCannotWrite_data();
    void composerRefusesWhatItCannotWrite();

private:
    QImage m_chart;
    // File name and picture, filled before the data function reads them; if initTestCase() fails,
    // Qt Test does not run the other tests.
    std::vector<std::pair<QString, QImage>> m_cuts;
};

void tst_symbolicons::initTestCase()
{
    m_chart = argb(QImage(kChart));
    // Checked before cutting, as the icon squares lie at fixed pixel positions. A chart that
    // failed to load has size 0 x 0 and stops here.
    QCOMPARE(m_chart.size(), QSize(616, 644));
    // The codes from '!' to '}' are 33 to 125, 93 of them, and without the blank '|' that leaves
    // the 92 places. Less the placeholders this makes 87 primary and 72 alternate pictures, 159
    // together.
    m_cuts = chart::cutIcons(m_chart);
    // 92 places a table, less the placeholders: 5 in the primary table, 20 in the alternate.
    QCOMPARE(m_cuts.size(), size_t(87 + 72));
}

void tst_symbolicons::everySymbolHasItsPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("cut");
    for (const auto &[name, cut] : m_cuts)
        QTest::newRow(qPrintable(name)) << name << cut;
}

void tst_symbolicons::everySymbolHasItsPicture()
{
    QFETCH(QString, name);
    QFETCH(QImage, cut);

    const QImage committed(QDir(kIconsDir).filePath(name));
    QVERIFY2(!committed.isNull(), "missing or unreadable: run quorvex-chartcomposer again");
    QCOMPARE(committed.size(), QSize(24, 24));
    QVERIFY(!committed.hasAlphaChannel());
    // Pixels are compared, not file bytes. As the committed picture has no alpha channel, equality
    // also means that the cut is fully opaque.
    QCOMPARE(argb(committed), argb(cut));
    // The cut is a square of the chart with an icon in it, not the row's bare background.
    QSet<QRgb> colours;
    // Gathers the distinct colours; a plain square would end up with just one.
    for (int y = 0; y < committed.height(); ++y)
        for (int x = 0; x < committed.width(); ++x)
            colours.insert(committed.pixel(x, y));
    QVERIFY(colours.size() > 1);
}

void tst_symbolicons::noOtherFiles()
{
    QSet<QString> expected;
    for (const auto &cut : m_cuts)
        expected.insert(cut.first);
    // Comparing the sets catches both directions, a picture without a symbol as well as a symbol
    // without a picture.
    QCOMPARE(fileNames(kIconsDir), expected);
}

void tst_symbolicons::compiledIn()
{
    for (const auto &cut : m_cuts) {
        QFile compiled(QStringLiteral(":/chart/symbols/") + cut.first);
        QVERIFY2(compiled.open(QIODevice::ReadOnly), qPrintable(cut.first));
        QFile source(QDir(kIconsDir).filePath(cut.first));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Bytes this time, since a resource is a copy of the file; a build with outdated pictures
        // differs here.
        QCOMPARE(compiled.readAll(), source.readAll());
    }
}

void tst_symbolicons::composerWritesThem()
{
    const QDir sheets(QStringLiteral(QUORVEX_SYMBOL_SHEETS_DIR));
    // One sheet stands for the folder: if it is not there the test is skipped, so a build without
    // the sheets does not fail.
    if (sheets.path().isEmpty() || !QFileInfo::exists(sheets.filePath(QStringLiteral("aprs-symbols-24-0.png"))))
        QSKIP("the symbol sheets are not here: configure with -DQUORVEX_SYMBOL_SHEETS_DIR=<dir>");
    if (!QFileInfo::exists(QStringLiteral(QUORVEX_CHART_FONT)))
        QSKIP("the chart font is not installed (fonts-dejavu-core)");

    QTemporaryDir out;
    QVERIFY(out.isValid());
    // A folder that is not there yet is made; a stale picture of the same name is replaced.
    const QString icons = out.filePath(QStringLiteral("new/icons"));
    QVERIFY(QDir().mkpath(icons));
    // The name belongs to '>' in the primary table, so the composer has to write over it. The text
    // put in does not decode as an image, and the comparison at the end would fail if it survived.
    QFile stale(QDir(icons).filePath(QStringLiteral("primary-3e.png")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("not a picture");
    stale.close();

    QProcess composer;
    composer.start(QStringLiteral(QUORVEX_CHARTCOMPOSER),
                   {sheets.path(), out.filePath(QStringLiteral("chart.png")), icons});
    QVERIFY(composer.waitForFinished(60000));
    QCOMPARE(composer.exitStatus(), QProcess::NormalExit);
    QVERIFY2(composer.exitCode() == 0, composer.readAllStandardError().constData());

    // The new chart is compared with the committed one by pixels, so a difference in how the PNG
    // is compressed does not matter.
    QCOMPARE(argb(QImage(out.filePath(QStringLiteral("chart.png")))), m_chart);
    QCOMPARE(fileNames(icons), fileNames(kIconsDir));
    for (const QString &name : fileNames(kIconsDir))
        QCOMPARE(argb(QImage(QDir(icons).filePath(name))), argb(QImage(QDir(kIconsDir).filePath(name))));
}

// Status 2 goes with a wrong call and 1 with a folder that cannot be made. The marks %T and %S
// stand in for paths known only once the test runs.
void tst_symbolicons::composerRefusesWhatItCannotWrite_data()
{
    QTest::addColumn<QStringList>("arguments"); // %T: a temporary folder, %S: the sheets
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("no icons folder given") << QStringList{"%S", "%T/chart.png"} << 2 << "usage:";
    QTest::newRow("icons folder is a file")
        << QStringList{"%S", "%T/chart.png", "%T/file"} << 1 << "cannot create the folder";
    QTest::newRow("icons folder under a file")
        << QStringList{"%S", "%T/chart.png", "%T/file/icons"} << 1 << "cannot create the folder";
}

void tst_symbolicons::composerRefusesWhatItCannotWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    const QDir sheets(QStringLiteral(QUORVEX_SYMBOL_SHEETS_DIR));
    if (sheets.path().isEmpty() || !QFileInfo::exists(sheets.filePath(QStringLiteral("aprs-symbols-24-0.png"))))
        QSKIP("the symbol sheets are not here: configure with -DQUORVEX_SYMBOL_SHEETS_DIR=<dir>");
    if (!QFileInfo::exists(QStringLiteral(QUORVEX_CHART_FONT)))
        QSKIP("the chart font is not installed (fonts-dejavu-core)");

    QTemporaryDir out;
    QVERIFY(out.isValid());
    // An empty file standing where a folder is wanted: creating either that folder or one below it
    // must fail.
    QFile file(out.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Changes this row's own copy of the arguments, so "%T/file/icons" becomes a path under the
    // temporary folder.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%T"), out.path()).replace(QStringLiteral("%S"), sheets.path());

    QProcess composer;
    composer.start(QStringLiteral(QUORVEX_CHARTCOMPOSER), arguments);
    QVERIFY(composer.waitForFinished(60000));
    QCOMPARE(composer.exitStatus(), QProcess::NormalExit);
    // Compared with the exact status, so a refusal for another reason is not taken for the
    // expected one; the message is matched by a fragment.
    QCOMPARE(composer.exitCode(), status);
    const QString error = QString::fromLocal8Bit(composer.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
    // The refusal must leave the file in the way as it was, still there and without content.
    QCOMPARE(QFileInfo(out.filePath(QStringLiteral("file"))).size(), 0);
}

QTEST_MAIN(tst_symbolicons)
#include "tst_symbolicons.moc"
