// The committed pictures, the compiled-in resources, the Windows manifest and the desktop
// integration files: what the windows and the installers rely on.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include "settingsjson.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Paths start from the source tree given at build time, so the tests do not depend on the folder
// they are started from.
QString sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(QUORVEX_SOURCE_DIR)).filePath(relative);
}

// A file that cannot be opened reads as empty, with no error reported here. The callers notice
// through their own checks: the PNG header is too short, the desktop entry has no keys, the script
// pattern finds no match.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The length is given explicitly, so the array is the full 8 bytes and nothing depends on where a
// terminator is found.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The fields read from single bytes start at -1, a value that no byte read as quint8 can produce,
// so a field left unset cannot pass for a real one.
struct PngHeader
{
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = -1;
    int colourType = -1;
    int interlace = -1;
};

// The IHDR chunk must come first, right after the signature.
std::optional<PngHeader> readPngHeader(const QByteArray &bytes)
{
    // 33 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, 13 of IHDR data and
    // 4 of CRC. The size is tested first, so the reads at fixed offsets here and below stay inside
    // the array.
    if (bytes.size() < 33 || !bytes.startsWith(kPngSignature) || bytes.mid(12, 4) != "IHDR"
        || qFromBigEndian<quint32>(bytes.constData() + 8) != 13)
        return std::nullopt;
    PngHeader h;
    // The IHDR data begins at 8 + 4 + 4 = 16: width at 16, height at 20, then single bytes from 24
    // on. PNG stores its numbers with the high byte first, whatever the machine uses.
    h.width = qFromBigEndian<quint32>(bytes.constData() + 16);
    h.height = qFromBigEndian<quint32>(bytes.constData() + 20);
    // Through quint8, because a plain char may be signed and would turn values from 128 up into
    // negative numbers.
    h.bitDepth = quint8(bytes[24]);
    h.colourType = quint8(bytes[25]);
    h.interlace = quint8(bytes[28]);
    return h;
}

// The colour type numbers of the PNG format for truecolour without and with an alpha channel.
constexpr int kRgb = 2;
constexpr int kRgba = 6;
// One name ties the desktop files together: the theme icons, the desktop entry and the metainfo
// file are all looked up under it, and the Icon key and the component id must hold it. Changing it
// here means renaming those files too.
const QString kAppId = QStringLiteral("example.quorvex.Config");

// The first arg() fills both %1 marks, so 16 gives the folder 16x16 and the file name follows from
// the id.
QString themeIcon(int size)
{
    return QStringLiteral("resources/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
}

// Every element of an XML file, with the path of local names from the root, its namespace,
// its attributes and its text.
struct XmlElement
{
    QString path;
    QString ns;
    QXmlStreamAttributes attributes;
    QString text;
};

// Returns the elements in document order, a parent before its children, or nullopt with the reason
// in *error. A successful read leaves *error untouched. For <a><b>x</b></a> the list holds "a"
// with empty text and "a/b" with the text "x".
std::optional<QList<XmlElement>> readXml(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return std::nullopt;
    }
    QXmlStreamReader xml(&f);
    QList<XmlElement> elements;
    // Positions in elements of the tags not yet closed, innermost last. Indexes are kept instead
    // of pointers because appending to the list may move its items. It grows and shrinks in step
    // with path.
    QList<qsizetype> open;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            open.append(elements.size());
            elements.append({path.join(QLatin1Char('/')), xml.namespaceUri().toString(),
                             xml.attributes(), QString()});
        } else if (xml.isCharacters() && !open.isEmpty()) {
            // Text belongs to the innermost open element, so after a child closes it goes to the
            // parent again. Each piece is trimmed on its own, which drops indentation but also the
            // blanks where two pieces meet.
            elements[open.last()].text += xml.text().toString().trimmed();
        } else if (xml.isEndElement()) {
            path.removeLast();
            open.removeLast();
        }
    }
    // The loop also ends at the first error, since atEnd() is then true; without this check a
    // broken file would pass as a short list of elements.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return elements;
}

// Key=value lines of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString &file)
{
    // A key given twice keeps its last value, as insert() replaces the earlier one.
    QHash<QString, QString> entries;
    bool inEntry = false;
    const QList<QByteArray> lines = readAll(file).split('\n');
    for (const QByteArray &raw : lines) {
        // Trimming also takes off the carriage return that splitting at '\n' leaves in a file with
        // Windows line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        // A line starting with '[' switches the group, so keys of later groups are left out.
        // Localised keys such as Name[es] start with a letter and are read as entries. Only the
        // first '=' divides key from value; further ones stay in the value.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            entries.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    // Callers read this with value(), which gives an empty string for an absent key, so a missing
    // entry fails the comparison with the expected text.
    return entries;
}

} // namespace

// Checks the files at three levels. The byte and text checks read the source tree through
// sourcePath() and compare with fixed values; the resource check compares the compiled-in copy
// with the same files; the validator and desktop tests run external tools and skip where those are
// not installed. No state is kept between the tests, so each can be run alone.
class tst_resourcefiles : public QObject
{
    Q_OBJECT

private slots:
    void pngHeader_data();
    void pngHeader();
    void compiledInResource_data();
    void compiledInResource();
    void windowsIconHoldsEverySize();
    void manifest_data();
    void manifest();
    void windowsResourceScript_data();
    void windowsResourceScript();
    void desktopEntry_data();
    void desktopEntry();
    void metainfo_data();
    void metainfo();
    void validator_data();
    void validator();
    void settingsFileType();
    void settingsFileTypeOnTheDesktop();
};

void tst_resourcefiles::pngHeader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colourType");

    QTest::newRow("symbol chart, RGBA") << "resources/chart/aprs-symbol-chart.png" << 616 << 644 << kRgba;
    QTest::newRow("application icon, RGBA") << "resources/icons/quorvex.png" << 512 << 512 << kRgba;
    QTest::newRow("small window icon, RGB") << "resources/icons/quorvex-64.png" << 64 << 64 << kRgb;
    // The same seven sizes are asked for again by the Icon row of desktopEntry(); a size added to
    // the theme belongs in both lists.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("theme icon %d, RGBA", size) << themeIcon(size) << size << size << kRgba;
    }
}

void tst_resourcefiles::pngHeader()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colourType);

    const std::optional<PngHeader> header = readPngHeader(readAll(sourcePath(file)));
    QVERIFY2(header, "not a PNG file");
    // The expected int is converted because QCOMPARE wants both sides of the same type.
    QCOMPARE(header->width, quint32(width));
    QCOMPARE(header->height, quint32(height));
    QCOMPARE(header->bitDepth, 8);
    QCOMPARE(header->colourType, colourType);
    QCOMPARE(header->interlace, 0);
}

void tst_resourcefiles::compiledInResource_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");

    QTest::newRow("application icon") << ":/icons/quorvex.png" << "resources/icons/quorvex.png"
                                      << QSize(512, 512) << true;
    QTest::newRow("window icon") << ":/icons/quorvex-64.png" << "resources/icons/quorvex-64.png"
                                 << QSize(64, 64) << false;
    QTest::newRow("symbol chart") << ":/chart/aprs-symbol-chart.png"
                                  << "resources/chart/aprs-symbol-chart.png" << QSize(616, 644) << true;
}

// Two checks in one: the bytes prove that the program carries the committed file and not an older
// copy, and decoding proves that Qt can read it under its resource path.
void tst_resourcefiles::compiledInResource()
{
    QFETCH(QString, resource);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    QFile compiled(resource);
    QVERIFY2(compiled.open(QIODevice::ReadOnly), qPrintable(compiled.errorString()));
    QCOMPARE(compiled.readAll(), readAll(sourcePath(file)));

    const QImage image(resource);
    QCOMPARE(image.size(), size);
    // The 64 px window icon is expected without an alpha channel, matching its RGB colour type in
    // pngHeader_data().
    QCOMPARE(image.hasAlphaChannel(), alpha);
}

// Goes over the file twice: first by hand through the icon directory, to check how each picture is
// stored, then through Qt's reader, to check what the pictures show.
void tst_resourcefiles::windowsIconHoldsEverySize()
{
    const QString path = sourcePath(QStringLiteral("resources/icons/quorvex.ico"));
    const QByteArray bytes = readAll(path);
    // The header takes 6 bytes: a zero, the type 1 for icons and the number of pictures, two bytes
    // each with the low byte first. An unreadable file comes back empty and stops here.
    QVERIFY(bytes.size() > 6);
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData()), quint16(0));
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 2), quint16(1));
    const int count = qFromLittleEndian<quint16>(bytes.constData() + 4);
    const QList<int> sizes{16, 24, 32, 48, 64, 256};
    // Must hold before the loop, which uses count to index sizes. The theme's 128 px icon has no
    // counterpart in this list.
    QCOMPARE(count, sizes.size());

    // Each entry's data is where its directory row says; only the 256 px one is a PNG.
    for (int i = 0; i < count; ++i) {
        // Directory rows are 16 bytes long and follow the header, so row 2 starts at 6 + 2 * 16 =
        // 38.
        const char *row = bytes.constData() + 6 + qsizetype{16} * i;
        // A single byte cannot hold 256, so the format writes that width as 0.
        const int side = quint8(row[0]) == 0 ? 256 : quint8(row[0]);
        QCOMPARE(side, sizes[i]);
        // The bits per pixel, 32 for colour with alpha.
        QCOMPARE(qFromLittleEndian<quint16>(row + 6), quint16(32));
        const quint32 length = qFromLittleEndian<quint32>(row + 8);
        const quint32 offset = qFromLittleEndian<quint32>(row + 12);
        // Added as 64-bit numbers: in 32 bits an offset near the top of the range would wrap round
        // to a small sum and pass.
        QVERIFY(qint64(offset) + length <= bytes.size());
        const QByteArray data = bytes.mid(offset, length);
        // The pictures other than the PNG begin with a bitmap header, whose first field is its own
        // length, 40.
        if (side == 256)
            QVERIFY(data.startsWith(kPngSignature));
        else
            QCOMPARE(qFromLittleEndian<quint32>(data.constData()), quint32(40));
    }

    // Decoded by an independent reader, every entry matches the theme icon of its size.
    QImageReader reader(path, "ico");
    // If the reader counted differently from the directory, the loop below would leave pictures
    // out or ask for ones that are not there.
    QCOMPARE(reader.imageCount(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY(reader.jumpToImage(i));
        // Both sides are brought to one pixel format, because QImage's comparison treats images of
        // different formats as different. Converting a failed read gives a null image again, which
        // the next line reports.
        const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!entry.isNull(), qPrintable(reader.errorString()));
        // The theme icon is chosen by the decoded width. A missing one loads as a null image of
        // size 0 x 0 and fails the size comparison.
        const QImage theme = QImage(sourcePath(themeIcon(entry.width()))).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(entry.size(), theme.size());
        QVERIFY2(entry == theme, qPrintable(QStringLiteral("the %1 px entry differs").arg(entry.width())));
    }
}

// Each row names an element by path and namespace and one value that has to be among those found
// there. The namespace is part of the check because Windows settings live in separate ones:
// dpiAware in the 2005 set, dpiAwareness in the 2016 set.
void tst_resourcefiles::manifest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QString>("attribute"); // empty: the element's text
    QTest::addColumn<QString>("expected");

    const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString asmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
    const QString compat = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
    const QString settings2005 = QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
    const QString settings2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
    const QString controls = QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity");
    const QString windowsSettings = QStringLiteral("assembly/application/windowsSettings/");
    const QString os = QStringLiteral("assembly/compatibility/application/supportedOS");

    QTest::newRow("common controls") << controls << asmV1 << "name" << "Microsoft.Windows.Common-Controls";
    QTest::newRow("common controls version 6") << controls << asmV1 << "version" << "6.0.0.0";
    QTest::newRow("common controls key") << controls << asmV1 << "publicKeyToken" << "6595b64144ccf1df";
    QTest::newRow("common controls any processor") << controls << asmV1 << "processorArchitecture" << "*";
    QTest::newRow("dpi aware") << windowsSettings + "dpiAware" << settings2005 << "" << "true";
    QTest::newRow("per-monitor v2") << windowsSettings + "dpiAwareness" << settings2016 << "" << "PerMonitorV2";
    QTest::newRow("no long paths") << windowsSettings + "longPathAware" << settings2016 << "" << "false";
    const QString level = QStringLiteral("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");
    QTest::newRow("as invoker") << level << asmV3 << "level" << "asInvoker";
    QTest::newRow("no ui access") << level << asmV3 << "uiAccess" << "false";
    // The five supportedOS elements share one path and namespace, which is why the test looks for
    // a value among several.
    QTest::newRow("Windows Vista") << os << compat << "Id" << "{e2011457-1546-43c5-a5fe-008deee3d3f0}";
    QTest::newRow("Windows 7") << os << compat << "Id" << "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
    QTest::newRow("Windows 8") << os << compat << "Id" << "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}";
    QTest::newRow("Windows 8.1") << os << compat << "Id" << "{1f676c76-80e1-4239-95bb-83d0f6d0da78}";
    QTest::newRow("Windows 10") << os << compat << "Id" << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
}

void tst_resourcefiles::manifest()
{
    QFETCH(QString, path);
    QFETCH(QString, ns);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);

    QString error;
    const auto elements = readXml(sourcePath(QStringLiteral("resources/windows/quorvex.manifest")), &error);
    QVERIFY2(elements, qPrintable(error));

    QStringList found;
    for (const XmlElement &e : *elements) {
        if (e.path != path || e.ns != ns)
            continue;
        // An absent attribute gives an empty string, which equals none of the expected values but
        // still shows up as a blank in the failure message.
        found.append(attribute.isEmpty() ? e.text : e.attributes.value(attribute).toString());
    }
    QVERIFY2(found.contains(expected),
             qPrintable(QStringLiteral("%1 in %2 holds [%3]").arg(path, ns, found.join(QLatin1String(", ")))));
}

// The patterns are raw strings, so the backslashes reach the regular expression as written.
void tst_resourcefiles::windowsResourceScript_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("file");

    QTest::newRow("application icon") << R"(^MAINICON\s+ICON\s+"quorvex\.ico"\s*$)"
                                      << "resources/icons/quorvex.ico";
    // Windows looks for a program's manifest under resource type 24, with id 1 for an executable,
    // so these numbers may not be changed freely.
    QTest::newRow("manifest") << R"(^1\s+24\s+"quorvex\.manifest"\s*$)"
                              << "resources/windows/quorvex.manifest";
}

void tst_resourcefiles::windowsResourceScript()
{
    QFETCH(QString, statement);
    QFETCH(QString, file);

    const QString script = QString::fromUtf8(readAll(sourcePath(QStringLiteral("resources/windows/quorvex.rc"))));
    // With the multiline option ^ and $ match at the start and end of each line; without it they
    // would tie the statement to the start and end of the whole script.
    const QRegularExpression re(statement, QRegularExpression::MultilineOption);
    QVERIFY2(re.match(script).hasMatch(), qPrintable(statement));
    // The script gives bare file names, so the match alone says nothing about the file being
    // there.
    QVERIFY(QFile::exists(sourcePath(file)));
}

void tst_resourcefiles::desktopEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("starts the installed program, with a file to open") << "Exec" << "quorvex-config %f";
    // The program alone: GLib looks the whole value up as one name and drops an entry it cannot find.
    QTest::newRow("installed when the program is") << "TryExec"
                                                   << "quorvex-config";
    // The closing ';' belongs to the value, as this key holds a list. settingsFileType() compares
    // the same value with the type the MIME file registers.
    QTest::newRow("opens settings files") << "MimeType" << "application/x-quorvex-settings;";
    QTest::newRow("icon of the theme files") << "Icon" << kAppId;
    QTest::newRow("application title") << "Name" << "Quorvex APRS Config";
    QTest::newRow("a window, no terminal") << "Terminal" << "false";
    QTest::newRow("radio amateur menu") << "Categories" << "Network;HamRadio;";
    // English by default, Spanish and Portuguese where the desktop speaks them.
    QTest::newRow("generic name, Spanish") << "GenericName[es]" << "Configuración del tracker APRS";
    QTest::newRow("comment, Spanish")
        << "Comment[es]" << "Leer y grabar la configuración del tracker APRS Quorvex por el puerto serie";
    QTest::newRow("keywords, Spanish") << "Keywords[es]"
                                       << "APRS;tracker;radioaficionado;radio;serie;configuración;baliza;";
    QTest::newRow("generic name, Portuguese") << "GenericName[pt]" << "Configuração do Tracker APRS";
}

// Values are compared whole, so an added category or keyword, or a changed order, needs a change
// in the table as well.
void tst_resourcefiles::desktopEntry()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const auto entries = readDesktopEntry(sourcePath(QStringLiteral("resources/linux/%1.desktop").arg(kAppId)));
    QCOMPARE(entries.value(key), expected);
    if (key == QLatin1String("Icon")) {
        // The name must resolve to files the install rules put into the hicolor theme.
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY(QFile::exists(sourcePath(themeIcon(size))));
    }
}

void tst_resourcefiles::metainfo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    QTest::newRow("id is the desktop file's name") << "component/id" << "" << kAppId;
    QTest::newRow("launches the desktop file") << "component/launchable" << "" << kAppId + ".desktop";
    QTest::newRow("provides the program") << "component/provides/binary" << "" << "quorvex-config";
    QTest::newRow("desktop application") << "component" << "type" << "desktop-application";
    QTest::newRow("screenshot of the main window")
        << "component/screenshots/screenshot/image" << ""
        << "https://www.quorvex.example/quorvex-config/screenshots/main-window.png";
    // Ties the metainfo to the build's version: raising the version without adding a release
    // element fails this row. Entries of earlier releases may stay, since one match is enough.
    QTest::newRow("release of this version") << "component/releases/release" << "version"
                                             << QStringLiteral(QUORVEX_VERSION);
    // These rows prove that a translation is present, not what it says: the value compared is the
    // language code.
    QTest::newRow("summary in Spanish") << "component/summary" << "xml:lang" << "es";
    QTest::newRow("summary in Brazilian Portuguese") << "component/summary" << "xml:lang" << "pt_BR";
    QTest::newRow("description in Spanish") << "component/description/p" << "xml:lang" << "es";
    QTest::newRow("description's list in Spanish") << "component/description/ul/li" << "xml:lang" << "es";
    QTest::newRow("description in Brazilian Portuguese") << "component/description/p" << "xml:lang" << "pt_BR";
    QTest::newRow("description's list in Brazilian Portuguese") << "component/description/ul/li" << "xml:lang"
                                                               << "pt_BR";
}

void tst_resourcefiles::metainfo()
{
    QFETCH(QString, path);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);

    QString error;
    const auto elements =
        readXml(sourcePath(QStringLiteral("resources/linux/%1.metainfo.xml").arg(kAppId)), &error);
    QVERIFY2(elements, qPrintable(error));
    QStringList found;
    for (const XmlElement &e : *elements) {
        if (e.path == path)
            found.append(attribute.isEmpty() ? e.text : e.attributes.value(attribute).toString());
    }
    QVERIFY2(found.contains(expected), qPrintable(found.join(QLatin1String(", "))));
}

// The package column is there for the skip message, to tell the reader what to install.
void tst_resourcefiles::validator_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("package");

    QTest::newRow("desktop file") << "desktop-file-validate" << QStringList()
                                  << QStringLiteral("resources/linux/%1.desktop").arg(kAppId)
                                  << "desktop-file-utils";
    // With --no-net the result does not hang on a network connection or on the screenshot's
    // address answering.
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << QStringLiteral("resources/linux/%1.metainfo.xml").arg(kAppId)
                              << "appstream";
}

void tst_resourcefiles::validator()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, package);

    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 is not installed (Debian package %2)").arg(program, package)));

    QProcess process;
    // Both tools' output and error text end up in one stream, so a failure shows the complete
    // report whichever channel it was written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The file goes after the options; arguments is this row's own copy, so appending to it does
    // not touch the table.
    process.start(executable, arguments << sourcePath(file));
    // False as well when the program could not be started or runs longer than a minute.
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
    // desktop-file-validate exits 0 on warnings; a clean file prints nothing at all.
    if (program == QLatin1String("desktop-file-validate"))
        QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
}

// The MIME type the package registers for settings files: the one the desktop entry opens, a
// kind of JSON, found by the name the window suggests and by the format's name in the text.
void tst_resourcefiles::settingsFileType()
{
    QString error;
    const auto elements = readXml(sourcePath(QStringLiteral("resources/linux/quorvex-settings.mime.xml")), &error);
    QVERIFY2(elements, qPrintable(error));
    // Maps "path@attribute" to the values in document order. A path that occurs several times,
    // such as one comment per language, collects its values in one list.
    QHash<QString, QStringList> found;
    for (const XmlElement &e : *elements) {
        // Checked for every element, as the paths used below are made of local names and would
        // look the same in a foreign namespace.
        QVERIFY2(e.ns == QLatin1String("http://www.freedesktop.org/standards/shared-mime-info"), qPrintable(e.path));
        for (const QXmlStreamAttribute &a : e.attributes)
            found[e.path + u'@' + a.name().toString()].append(a.value().toString());
    }
    // value(0) gives an empty string when the list is empty, so a missing type fails the
    // comparison below instead of reading past the end.
    const QString type = found.value("mime-info/mime-type@type").value(0);
    const auto entry = readDesktopEntry(sourcePath(QStringLiteral("resources/linux/%1.desktop").arg(kAppId)));
    QCOMPARE(type + u';', entry.value("MimeType"));
    // Compared as a whole list: exactly one parent type is accepted.
    QCOMPARE(found.value("mime-info/mime-type/sub-class-of@type"), QStringList{"application/json"});
    // Named in English, Spanish and Portuguese.
    for (const char *language : {"es", "pt", "pt_BR"})
        QVERIFY2(found.value("mime-info/mime-type/comment@lang").contains(QLatin1String(language)), language);

    const QStringList globs = found.value("mime-info/mime-type/glob@pattern");
    // Tells whether one of the registered patterns covers the name. wildcardToRegularExpression()
    // anchors its result, so the pattern has to fit the entire name and not just a part of it.
    auto named = [&](const QString &name) {
        for (const QString &glob : globs) {
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob)).match(name).hasMatch())
                return true;
        }
        return false;
    };
    QVERIFY(named("PY2XYZ-9.quorvex.json"));
    // Guards against a pattern as wide as *.json, which would claim other programs' files.
    QVERIFY(!named("package.json"));

    // The magic looks for the format's name near the start, where the files hold it.
    const QString value = found.value("mime-info/mime-type/magic/match@value").value(0);
    const QString offsets = found.value("mime-info/mime-type/magic/match@offset").value(0);
    // The quotation marks are part of the searched text, so it matches the JSON string and not the
    // bare word inside a longer one.
    QCOMPARE(value, QStringLiteral("\"quorvex-settings\""));
    // The offset is a range "first:last", and section() takes what follows the colon. A single
    // number without a colon would give 0, which the position check below then rejects, because
    // JSON text opens with a brace.
    const qsizetype last = offsets.section(u':', 1).toLongLong();
    // Built by the program's own writer from default settings. Anything the writer puts ahead of
    // the format's name moves it further back and can push it out of the range.
    const QByteArray saved = QJsonDocument(quorvex::documentToJson(quorvex::Settings{}, {})).toJson();
    // Needed beside the next check: a name that is not found gives -1, which is below any limit
    // and would pass there.
    QVERIFY(saved.indexOf(value.toUtf8()) >= 0);
    QVERIFY(saved.indexOf(value.toUtf8()) <= last);
}

// What the desktop makes of it: the MIME database built from the package's file alone, as
// update-mime-database builds it on install, and a settings file saved under the suggested name.
void tst_resourcefiles::settingsFileTypeOnTheDesktop()
{
    const QString update = QStandardPaths::findExecutable("update-mime-database");
    const QString mimetype = QStandardPaths::findExecutable("mimetype");
    if (update.isEmpty() || mimetype.isEmpty())
        QSKIP("update-mime-database (shared-mime-info) or mimetype (libfile-mimeinfo-perl) is not installed");
    // Holds the database, the settings file and the user's data folder for this test, and is
    // deleted with everything in it on return.
    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkpath("share/mime/packages"));
    // QFile::copy() does not create folders, hence mkpath() above. The tool reads its sources from
    // the packages folder below the directory it is given.
    QVERIFY(QFile::copy(sourcePath(QStringLiteral("resources/linux/quorvex-settings.mime.xml")),
                        scratch.filePath("share/mime/packages/" + kAppId + ".xml")));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(update, {scratch.filePath("share/mime")});
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAll().constData());

    const QString saved = scratch.filePath("PY2XYZ-9.quorvex.json");
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(quorvex::documentToJson(quorvex::Settings{}, {})).toJson());
    // Closing writes out buffered data; the other program could otherwise find the file empty or
    // cut short.
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The fresh database is searched ahead of the system's.
    environment.insert("XDG_DATA_DIRS", scratch.filePath("share") + ":/usr/share");
    // Points to a folder that is not created, so types registered in the account running the test
    // have no influence.
    environment.insert("XDG_DATA_HOME", scratch.filePath("home"));
    run.setProcessEnvironment(environment);
    // Back from merged channels: a warning on the error channel would otherwise mix with the type
    // read below.
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(mimetype, {"--brief", saved});
    QVERIFY(run.waitForFinished(60000));
    // The same type name as in the desktop entry, here found by a lookup on a real file. The
    // trimming removes the line end the tool prints.
    QCOMPARE(run.readAllStandardOutput().trimmed(), QByteArray("application/x-quorvex-settings"));
}

QTEST_MAIN(tst_resourcefiles)
#include "tst_resourcefiles.moc"
