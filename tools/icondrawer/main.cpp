// Draws the program's icon: a small tracker board (a green circuit board with a chip) with
// its antenna and a map position pin, on a piece of map.
// Usage: quorvex-icondrawer <icons-dir>
// Writes into <icons-dir>:
//   quorvex.png       512 x 512 with alpha: the application icon and the main window's icon
//   quorvex-64.png    64 x 64 without alpha (24-bit): the chart and port chooser windows
//   quorvex.ico       16 to 64 px as 32-bit bitmaps and 256 px as PNG, for Windows
//   hicolor/<n>x<n>/apps/<app id>.png   the sizes installed into the desktop's icon theme
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

// The drawing is laid out on a 512 unit square and scaled to each size.
constexpr qreal kUnits = 512.0;
constexpr char kAppId[] = "example.quorvex.Config";
constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kIcoBitmapSizes[] = {16, 24, 32, 48, 64};
constexpr int kIcoPngSize = 256;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

void drawMapTile(QPainter &p, bool opaque, bool detailed)
{
    const QRectF tile = opaque ? QRectF(0, 0, kUnits, kUnits) : QRectF(16, 16, 480, 480);
    const qreal radius = opaque ? 0 : 92;
    QPainterPath outline;
    outline.addRoundedRect(tile, radius, radius);

    QLinearGradient ground(0, tile.top(), 0, tile.bottom());
    ground.setColorAt(0, QColor(0xee, 0xf5, 0xe6));
    ground.setColorAt(1, QColor(0xc8, 0xe2, 0xc4));
    p.fillPath(outline, ground);

    p.save();
    p.setClipPath(outline);
    if (detailed) {
        // Two roads and a stream give the tile the look of a map without stealing the eye.
        QPainterPath road;
        road.moveTo(-20, 210);
        road.cubicTo(140, 170, 300, 250, 540, 150);
        QPainterPath crossRoad;
        crossRoad.moveTo(250, -20);
        crossRoad.cubicTo(230, 180, 330, 320, 300, 540);
        for (const QPainterPath &path : {road, crossRoad}) {
            p.strokePath(path, QPen(QColor(0xb5, 0xc4, 0xb0), 34, Qt::SolidLine, Qt::FlatCap));
            p.strokePath(path, QPen(QColor(0xfc, 0xfb, 0xf4), 24, Qt::SolidLine, Qt::FlatCap));
        }
        QPainterPath stream;
        stream.moveTo(-20, 470);
        stream.cubicTo(120, 420, 260, 520, 540, 440);
        p.strokePath(stream, QPen(QColor(0x8e, 0xc3, 0xe8), 16, Qt::SolidLine, Qt::FlatCap));
    }
    p.restore();

    if (!opaque)
        p.strokePath(outline, QPen(QColor(0x7d, 0x9e, 0x82), 6));
}

void drawBoard(QPainter &p, bool detailed)
{
    const QRectF board(64, 262, 330, 200);
    const QColor copper(0xe0, 0xb0, 0x48);

    // A soft shadow lifts the board off the map.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(board.translated(8, 10), 22, 22);

    QLinearGradient pcb(0, board.top(), 0, board.bottom());
    pcb.setColorAt(0, QColor(0x2e, 0x9a, 0x4e));
    pcb.setColorAt(1, QColor(0x16, 0x6b, 0x33));
    p.setBrush(pcb);
    p.setPen(QPen(QColor(0x0c, 0x4a, 0x22), 8));
    p.drawRoundedRect(board, 22, 22);

    const QRectF chip(176, 306, 108, 108);
    const QPointF chipCentre = chip.center();

    // Traces run from the chip's sides to the board's edges and pads.
    QPen trace(copper, detailed ? 7 : 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trace);
    p.setBrush(Qt::NoBrush);
    if (detailed) {
        p.drawPolyline(QPolygonF({{176, 330}, {130, 330}, {110, 300}}));
        p.drawPolyline(QPolygonF({{176, 390}, {120, 390}, {100, 420}}));
        p.drawPolyline(QPolygonF({{284, 330}, {330, 330}, {350, 300}}));
        p.drawPolyline(QPolygonF({{284, 390}, {340, 390}, {360, 420}}));
        p.drawLine(QPointF(230, 414), QPointF(230, 436));
    } else {
        p.drawLine(QPointF(90, chipCentre.y()), QPointF(370, chipCentre.y()));
    }

    if (detailed) {
        // Mounting holes at the corners.
        p.setPen(QPen(copper, 7));
        p.setBrush(QColor(0x0c, 0x3a, 0x1c));
        for (const QPointF c : {QPointF(92, 290), QPointF(366, 290), QPointF(92, 434), QPointF(366, 434)})
            p.drawEllipse(c, 12, 12);

        // A row of header pads along the lower edge.
        p.setPen(Qt::NoPen);
        p.setBrush(copper);
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(178 + i * 22, 430, 14, 14));

        // Two small parts and a status light.
        p.setBrush(QColor(0xd8, 0xc0, 0x96));
        p.drawRect(QRectF(318, 350, 30, 16));
        p.drawRect(QRectF(112, 350, 30, 16));
        p.setBrush(QColor(0xff, 0x4d, 0x3a));
        p.drawEllipse(QPointF(344, 436), 9, 9);
    }

    // The chip, with its pins on all four sides.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xcc, 0xd0));
    const int pins = detailed ? 5 : 3;
    const qreal step = chip.width() / (pins + 1);
    for (int i = 1; i <= pins; ++i) {
        const qreal along = i * step;
        p.drawRect(QRectF(chip.left() + along - 5, chip.top() - 12, 10, 14));
        p.drawRect(QRectF(chip.left() + along - 5, chip.bottom() - 2, 10, 14));
        p.drawRect(QRectF(chip.left() - 12, chip.top() + along - 5, 14, 10));
        p.drawRect(QRectF(chip.right() - 2, chip.top() + along - 5, 14, 10));
    }
    QLinearGradient body(chip.topLeft(), chip.bottomRight());
    body.setColorAt(0, QColor(0x3a, 0x3d, 0x42));
    body.setColorAt(1, QColor(0x15, 0x16, 0x18));
    p.setBrush(body);
    p.drawRoundedRect(chip, 8, 8);
    if (detailed) {
        p.setBrush(QColor(0x70, 0x74, 0x7a));
        p.drawEllipse(QPointF(chip.left() + 18, chip.top() + 18), 7, 7);
    }
}

void drawAntenna(QPainter &p, bool detailed)
{
    const QColor wave(0x1f, 0x6f, 0xd1);

    // Connector on the board's edge, then the whip rising from it.
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x1c), 4));
    p.setBrush(QColor(0xe6, 0xba, 0x4c));
    p.drawRoundedRect(QRectF(96, 228, 40, 42), 6, 6);

    QLinearGradient whip(104, 0, 128, 0);
    whip.setColorAt(0, QColor(0x50, 0x54, 0x5a));
    whip.setColorAt(1, QColor(0x18, 0x1a, 0x1c));
    p.setPen(Qt::NoPen);
    p.setBrush(whip);
    p.drawRoundedRect(QRectF(105, 96, 22, 140), 11, 11);
    p.drawEllipse(QPointF(116, 96), 17, 17);

    // Radio waves spreading from the antenna tip.
    p.setBrush(Qt::NoBrush);
    const qreal width = detailed ? 13 : 20;
    p.setPen(QPen(wave, width, Qt::SolidLine, Qt::RoundCap));
    const QPointF tip(116, 96);
    const qreal radii[] = {40, 70};
    for (qreal r : radii) {
        if (!detailed && r > 50)
            break;
        const QRectF arc(tip.x() - r, tip.y() - r, 2 * r, 2 * r);
        p.drawArc(arc, -40 * 16, 80 * 16);
        p.drawArc(arc, 140 * 16, 80 * 16);
    }
}

void drawPin(QPainter &p, bool detailed)
{
    // A teardrop: the circle and the two tangents from the point where it touches the map.
    const QPointF centre(370, 112);
    const qreal r = 76;
    const QPointF tip(370, 250);
    const qreal d = tip.y() - centre.y();
    const qreal along = r * r / d;
    const qreal across = r * std::sqrt(1 - (r / d) * (r / d));
    QPainterPath drop;
    drop.addEllipse(centre, r, r);
    QPainterPath cone;
    cone.moveTo(tip);
    cone.lineTo(centre + QPointF(-across, along));
    cone.lineTo(centre + QPointF(across, along));
    cone.closeSubpath();
    drop = drop.united(cone);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(tip, 30, 9);

    QRadialGradient shade(centre - QPointF(30, 34), r * 1.9);
    shade.setColorAt(0, QColor(0xff, 0x6b, 0x5b));
    shade.setColorAt(0.55, QColor(0xe1, 0x2d, 0x25));
    shade.setColorAt(1, QColor(0xa3, 0x14, 0x14));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x7e, 0x0e, 0x0e), detailed ? 6 : 10, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(drop);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(centre, 31, 31);
}

QImage drawIcon(int size, bool opaque)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Below 40 px the fine parts would only blur: keep the board, the antenna and the pin.
    const bool detailed = size >= 40;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kUnits, size / kUnits);
    drawMapTile(p, opaque, detailed);
    drawAntenna(p, detailed);
    drawBoard(p, detailed);
    drawPin(p, detailed);
    p.end();

    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

bool writePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        err() << "quorvex-icondrawer: " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

void putLE16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putLE32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// An icon directory entry's image as a 32-bit device-independent bitmap: the header declares
// twice the height because the colour rows are followed by the 1-bit transparency mask.
// Rows run bottom-up; the mask is still written for programs that ignore the alpha bytes.
QByteArray bitmapEntry(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;

    QByteArray out;
    putLE32(out, 40);
    putLE32(out, quint32(w));
    putLE32(out, quint32(2 * h));
    putLE16(out, 1);
    putLE16(out, 32);
    putLE32(out, 0);
    putLE32(out, quint32(w * h * 4 + maskStride * h));
    putLE32(out, 0);
    putLE32(out, 0);
    putLE32(out, 0);
    putLE32(out, 0);

    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray icoFile(const QList<QImage> &bitmaps, const QImage &large)
{
    QList<QByteArray> payloads;
    QList<int> sizes;
    for (const QImage &image : bitmaps) {
        payloads.append(bitmapEntry(image));
        sizes.append(image.width());
    }
    payloads.append(pngBytes(large));
    sizes.append(large.width());

    QByteArray out;
    putLE16(out, 0);
    putLE16(out, 1); // an icon, not a cursor
    putLE16(out, quint16(payloads.size()));
    quint32 offset = 6 + 16 * quint32(payloads.size());
    for (int i = 0; i < payloads.size(); ++i) {
        // 256 does not fit the byte: the format writes it as 0.
        const char side = char(sizes[i] >= 256 ? 0 : sizes[i]);
        out.append(side);
        out.append(side);
        out.append('\0'); // no palette
        out.append('\0');
        putLE16(out, 1);
        putLE16(out, 32);
        putLE32(out, quint32(payloads[i].size()));
        putLE32(out, offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray &payload : payloads)
        out.append(payload);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err() << "usage: quorvex-icondrawer <icons-dir>" << Qt::endl;
        return 2;
    }
    const QDir dir(args.at(1));

    bool ok = writePng(drawIcon(512, false), dir.filePath(QStringLiteral("quorvex.png")));
    ok = writePng(drawIcon(64, true), dir.filePath(QStringLiteral("quorvex-64.png"))) && ok;
    for (int size : kThemeSizes) {
        const QString path = dir.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png")
                                              .arg(size)
                                              .arg(QLatin1String(kAppId)));
        ok = writePng(drawIcon(size, false), path) && ok;
    }

    QList<QImage> bitmaps;
    for (int size : kIcoBitmapSizes)
        bitmaps.append(drawIcon(size, false));
    QFile ico(dir.filePath(QStringLiteral("quorvex.ico")));
    if (!ico.open(QIODevice::WriteOnly)
        || ico.write(icoFile(bitmaps, drawIcon(kIcoPngSize, false))) < 0) {
        err() << "quorvex-icondrawer: " << ico.fileName() << ": " << ico.errorString() << Qt::endl;
        ok = false;
    }
    return ok ? 0 : 1;
}
