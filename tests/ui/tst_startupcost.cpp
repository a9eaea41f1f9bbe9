// What the start leaves until it is needed: the chart's pixels and the 64 px window icon wait
// until their window is first shown, the pictures are read without loading an image format
// plugin, and the link below the main window draws as a plain label, without a text document.
// (The memory these save is measured by bench/memory/run.sh, not here.)

#include "startup.h"
#include "linklabel.h"
#include "windows.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

namespace {

// The image format plugins mapped into this process (Linux), or an empty list where that cannot
// be told.
QStringList imagePluginsLoaded()
{
    QStringList loaded;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return loaded;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            loaded << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    }
    loaded.removeDuplicates();
    return loaded;
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A picture of the resources, read here without guessing its format, which would load the
// plugins this test looks for.
QImage resourcePicture(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return argb(reader.read());
}

} // namespace

class tst_startupcost : public QObject
{
    Q_OBJECT

private slots:
    // First: it looks at what this process has loaded so far.
    void picturesWaitForTheirWindows();
    void windowIconHasEverySize();
    void linkDrawsAsALabel_data();
    void linkDrawsAsALabel();
};

void tst_startupcost::picturesWaitForTheirWindows()
{
#ifdef Q_OS_LINUX
    const bool canTell = true;
#else
    const bool canTell = false;
#endif
    startup::initialise();
    Windows w;
    TForm1 &f = w.form1;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY(!f.symbolPicture->pixmap().isNull());

    // The main window is up with its symbol; nothing of the other two windows is decoded.
    QVERIFY(w.form2.Image1->pixmap().isNull());
    QVERIFY(!w.form2.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(!w.form3.testAttribute(Qt::WA_SetWindowIcon));
    if (canTell)
        QCOMPARE(imagePluginsLoaded(), QStringList());

    const QImage smallIcon = resourcePicture(QStringLiteral(":/icons/quorvex-64.png"));
    QCOMPARE(smallIcon.size(), QSize(64, 64));

    w.form2.show();
    QCOMPARE(w.form2.Image1->pixmap().size(), w.form2.Image1->size());
    QCOMPARE(argb(w.form2.Image1->pixmap().toImage()),
             resourcePicture(QStringLiteral(":/chart/aprs-symbol-chart.png")));
    QCOMPARE(w.form2.windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(argb(w.form2.windowIcon().pixmap(64).toImage()), smallIcon);
    const qint64 chartPicture = w.form2.Image1->pixmap().cacheKey();
    w.form2.close();
    w.form2.show();
    QCOMPARE(w.form2.Image1->pixmap().cacheKey(), chartPicture); // decoded once
    w.form2.close();

    w.form3.show();
    QCOMPARE(w.form3.windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(argb(w.form3.windowIcon().pixmap(64).toImage()), smallIcon);
    w.form3.close();

    if (canTell)
        QCOMPARE(imagePluginsLoaded(), QStringList());
}

void tst_startupcost::windowIconHasEverySize()
{
    startup::initialise();
    const QIcon icon = QApplication::windowIcon();
    const QList<int> sides{16, 24, 32, 48, 64, 128};
    QList<QSize> sizes;
    for (const int side : sides)
        sizes << QSize(side, side);
    QCOMPARE(icon.availableSizes(), sizes);
    for (const int side : sides) {
        const QImage drawn = resourcePicture(QStringLiteral(":/icons/window/%1.png").arg(side));
        QCOMPARE(drawn.size(), QSize(side, side));
        QCOMPARE(argb(icon.pixmap(side).toImage()), drawn);
    }
}

void tst_startupcost::linkDrawsAsALabel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("without the focus") << false;
    QTest::newRow("with the focus, underlined") << true;
}

void tst_startupcost::linkDrawsAsALabel()
{
    QFETCH(bool, focused);
    QWidget window;
    window.resize(400, 100);
    auto *link = new toolkit::LinkLabel(QStringLiteral("WWW.QUORVEX.EXAMPLE"), &window);
    auto *label = new QLabel(link->text(), &window);
    auto *other = new QLabel(QStringLiteral("x"), &window);
    other->setFocusPolicy(Qt::StrongFocus);
    QFont font = link->font();
    font.setPixelSize(17);
    font.setBold(true);
    for (QLabel *each : {static_cast<QLabel *>(link), label}) {
        each->setFont(font);
        QPalette blue = each->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 61, 255));
        each->setPalette(blue);
        each->setAlignment(Qt::AlignCenter);
        each->resize(300, 26);
    }
    label->move(0, 40);
    other->move(0, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    if (focused) {
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        QVERIFY(link->font().underline());
        font.setUnderline(true);
        label->setFont(font);
    }

    QVERIFY(link->findChildren<QTextDocument *>().isEmpty());
    QCOMPARE(link->grab().toImage(), label->grab().toImage());
}

QTEST_MAIN(tst_startupcost)
#include "tst_startupcost.moc"
