#include "Unit2.h"

#include "controls.h"

#include <QIcon>
#include <QLabel>
#include <QImageReader>
#include <QPixmap>

TForm2 *Form2 = nullptr;

namespace {
constexpr int kImageDesignedLeft = 24;
constexpr int kImageDesignedTop = 24;
constexpr char kChart[] = ":/chart/aprs-symbol-chart.png";
} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    // Close button only: the chart can be neither minimised nor maximised nor resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Tabela de Ícones - Halvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvex-64.png")));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(false);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture's size comes from its header; the pixels are decoded when the chart is first
    // shown, not at start-up, where most runs never look at it.
    const QSize size = QImageReader(QString::fromLatin1(kChart)).size();
    Image1->setGeometry(kImageDesignedLeft, kImageDesignedTop, size.width(), size.height());
    // A picture says nothing to a screen reader by itself.
    Image1->setAccessibleName(QStringLiteral("Tabela de símbolos APRS"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Os símbolos das tabelas primária (\"/\") e alternativa (\"\\\"), com o caractere de cada um."));

    toolkit::fitToContent(this);
    FormCreate();
}

void TForm2::showEvent(QShowEvent *event)
{
    if (Image1->pixmap().isNull()) {
        QPixmap chart(QString::fromLatin1(kChart));
        chart.setDevicePixelRatio(1.0);
        Image1->setPixmap(chart);
    }
    QWidget::showEvent(event);
}

void TForm2::FormCreate()
{
    move(400, 10); // left 400, top 10
}
