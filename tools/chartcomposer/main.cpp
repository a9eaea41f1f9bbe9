// Composes the symbol chart picture from the 24 px APRS symbol sprite sheets, and cuts the small
// picture of every symbol out of it for the main window.
// Usage: quorvex-chartcomposer <sheets-dir> <out.png> <icons-dir>
// The sheets are aprs-symbols-24-0.png (primary table) and aprs-symbols-24-1.png (alternate).
// The icons go into <icons-dir> (created if missing) as primary-XX.png and alternate-XX.png, XX
// the symbol character's code in hexadecimal; files of the same names are replaced.
#include "chartcomposition.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kHeaderPixelSize = 20;
constexpr int kLabelPixelSize = 22;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QImage readSheet(const QDir &dir, const QString &name)
{
    QImageReader reader(dir.filePath(name));
    QImage image = reader.read();
    if (image.isNull()) {
        err() << "quorvex-chartcomposer: " << reader.fileName() << ": " << reader.errorString() << Qt::endl;
        return {};
    }
    const QSize expected(chart::kIconSize * chart::kColumns, chart::kIconSize * 6);
    if (image.size() != expected) {
        err() << "quorvex-chartcomposer: " << reader.fileName() << " is " << image.width() << " x "
              << image.height() << ", a 24 px sheet is " << expected.width() << " x "
              << expected.height() << Qt::endl;
        return {};
    }
    return image;
}

bool writePng(const QImage &image, const QString &file)
{
    QImageWriter writer(file, "png");
    if (writer.write(image))
        return true;
    err() << "quorvex-chartcomposer: " << file << ": " << writer.errorString() << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // A picture for the source tree, not a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err() << "usage: quorvex-chartcomposer <sheets-dir> <out.png> <icons-dir>" << Qt::endl;
        return 2;
    }

    const QDir sheets(args.at(1));
    const QImage primary = readSheet(sheets, QStringLiteral("aprs-symbols-24-0.png"));
    const QImage alternate = readSheet(sheets, QStringLiteral("aprs-symbols-24-1.png"));
    if (primary.isNull() || alternate.isNull())
        return 1;

    QString error;
    const std::optional<QFont> headerFont =
        chart::loadChartFont(QStringLiteral(QUORVEX_CHART_FONT), kHeaderPixelSize, &error);
    const std::optional<QFont> labelFont =
        chart::loadChartFont(QStringLiteral(QUORVEX_CHART_FONT), kLabelPixelSize, &error);
    if (!headerFont || !labelFont) {
        err() << "quorvex-chartcomposer: " << error << Qt::endl;
        return 1;
    }

    QImage image = chart::composeChart(primary, alternate, *headerFont, *labelFont);
    image.setText(QStringLiteral("Title"), QStringLiteral("APRS symbol chart"));
    image.setText(QStringLiteral("Source"),
                  QStringLiteral("APRS symbol graphics: aprs.fi high-resolution symbol set by Heikki "
                                 "Hannikainen, OH7LZB, and contributors, "
                                 "https://github.com/hessu/aprs-symbols"));
    image.setText(QStringLiteral("Copyright"),
                  QStringLiteral("Per-symbol terms in COPYRIGHT.md shipped with this picture "
                                 "(parts CC BY-SA 2.0)"));

    if (!writePng(image, args.at(2)))
        return 1;

    const QDir icons(args.at(3));
    if (!icons.mkpath(QStringLiteral("."))) {
        err() << "quorvex-chartcomposer: cannot create the folder " << args.at(3) << Qt::endl;
        return 1;
    }
    for (const auto &[name, icon] : chart::cutIcons(image)) {
        if (!writePng(icon, icons.filePath(name)))
            return 1;
    }
    return 0;
}
