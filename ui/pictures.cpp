#include "pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace toolkit {

QImage pngResource(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // The bytes where rcc stored them (unpacked if it packed them), through an unbuffered device:
    // a file would copy them once more through its read buffer. The format named and no
    // guessing: no plugin is asked.
    QByteArray bytes = resource.uncompressedData();
    QBuffer device(&bytes);
    QImageReader reader(&device, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pngResourceIcon(const QStringList &paths)
{
    QIcon icon;
    for (const QString &path : paths) {
        const QImage image = pngResource(path);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon smallWindowIcon()
{
    return pngResourceIcon({QStringLiteral(":/icons/quorvex-64.png")});
}

} // namespace toolkit
