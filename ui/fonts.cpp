#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include <cstdlib>

namespace toolkit {

bool drawsWithinMetrics(const QFont &font)
{
    // An edit box, drawn as the screen would show it, twice as tall as the text needs: its text
    // must sit around the middle. Capitals with accents and letters with descenders give the
    // full height a text box must hold.
    const QFontMetrics metrics(font);
    const int height = std::max(1, metrics.height());
    QLineEdit box;
    box.setFont(font);
    box.setFrame(false);
    box.setText(QStringLiteral("ÁÇÊgjpqy|N0"));
    box.resize(metrics.horizontalAdvance(box.text()) + 16, 3 * height);
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = image.pixel(0, 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qGray(row[x]) - qGray(ground)) > 96) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return false; // nothing drawn at all is no font to show text in
    // Ink from the top row or down to the last one was cut off; a text that is drawn where its
    // metrics say stays a good way from both.
    const int middle = (top + bottom) / 2;
    return top > 0 && bottom < image.height() - 1 && std::abs(middle - image.height() / 2) <= height / 2;
}

void settleDefaultFont()
{
    if (drawsWithinMetrics(QApplication::font()))
        return;
    QFont font = QApplication::font();
    font.setFamilies(sansFamilies());
    QApplication::setFont(font);
}

// Given as a list, not looked up: enumerating the installed families costs start-up time, and
// the font system picks the first face that is there.
QStringList sansFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")};
}

QStringList arialFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")};
}

} // namespace toolkit
