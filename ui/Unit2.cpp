#include "Unit2.h"

#include "toolkit.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

TForm2 *Form2 = nullptr;

namespace {
constexpr int kImageDesignedLeft = 24;
constexpr int kImageDesignedTop = 24;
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
    QPixmap chart(QStringLiteral(":/chart/aprs-symbol-chart.png"));
    chart.setDevicePixelRatio(1.0);
    Image1->setPixmap(chart);
    Image1->setScaledContents(false);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(kImageDesignedLeft, kImageDesignedTop, chart.width(), chart.height());

    toolkit::fitToContent(this);
    FormCreate();
}

void TForm2::FormCreate()
{
    move(400, y());
    move(400, 10);
}
