// Composes the symbol chart picture from the 24 px APRS symbol sprite sheets.
// Usage: quorvex-chartcomposer <sheets-dir> <out.png>
// The sheets are aprs-symbols-24-0.png (primary table) and aprs-symbols-24-1.png (alternate).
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

} // namespace

int main(int argc, char *argv[])
{
    // A picture for the source tree, not a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err() << "usage: quorvex-chartcomposer <sheets-dir> <out.png>" << Qt::endl;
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

    QImageWriter writer(args.at(2), "png");
    if (!writer.write(image)) {
        err() << "quorvex-chartcomposer: " << args.at(2) << ": " << writer.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
