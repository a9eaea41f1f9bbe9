#include "Unit2.h"

#include "chartlayout.h"
#include "controls.h"
#include "pictures.h"

#include <QLabel>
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
    setWindowTitle(tr("Tabela de Ícones - Halvane"));
    // The window icon and the picture wait for the first show (showEvent).

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(false);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture's size is the chart layout's (the chart is drawn along it); its pixels are
    // decoded when the chart is first shown, not at start-up, where most runs never look at it.
    Image1->setGeometry(kImageDesignedLeft, kImageDesignedTop, chart::kWidth, chart::kHeight);
    // A picture says nothing to a screen reader by itself.
    Image1->setAccessibleName(tr("Tabela de símbolos APRS"));
    Image1->setAccessibleDescription(tr(
        "Os símbolos das tabelas primária (\"/\") e alternativa (\"\\\"), com o caractere de cada um."));

    toolkit::fitToContent(this);
    FormCreate();
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(toolkit::smallWindowIcon());
    if (Image1->pixmap().isNull()) {
        QPixmap chart = QPixmap::fromImage(toolkit::pngResource(QString::fromLatin1(kChart)));
        chart.setDevicePixelRatio(1.0);
        Image1->setPixmap(chart);
    }
    QWidget::showEvent(event);
}

void TForm2::FormCreate()
{
    move(400, 10); // left 400, top 10
}
