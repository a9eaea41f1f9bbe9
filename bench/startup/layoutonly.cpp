// The second yardstick for the start-up and memory figures: the main window's look and nothing
// else. The same controls at the same places (as they stand after the window fits itself to its
// visible controls), the same texts, fonts, colours and hidden controls, the same window size and
// place; no serial port, no timers, no handlers, no other windows, no icon, no hints.
// Whatever the program costs beyond this is its logic; this much any program showing this window
// pays. Keep it in step with createControls/applyLayout in ui/Unit1.cpp.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

const QStringList kSans{"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Sans Serif"};
const QStringList kArial{"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Sans Serif"};

QFont font(const QStringList &families, int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Places after the fit: the designed top minus 12 for visible controls, as designed for hidden ones.
template <typename W>
W *place(W *w, int left, int top, int width, int height, bool hidden = false)
{
    w->setGeometry(left, hidden ? top : top - 12, width, height);
    if (hidden)
        w->hide();
    return w;
}

QComboBox *list(QWidget *parent, const QStringList &entries, int selected)
{
    auto *c = new QComboBox(parent);
    c->addItems(entries);
    c->setCurrentIndex(selected);
    return c;
}

QSpinBox *spin(QWidget *parent, int min, int max, int value)
{
    auto *s = new QSpinBox(parent);
    s->setRange(min, max);
    s->setValue(value);
    s->setAlignment(Qt::AlignCenter);
    return s;
}

// An edit box with its label 25 px high, 3 px above it.
QLineEdit *edit(QWidget *parent, const QString &text, const QString &caption, int left, int top, int width)
{
    auto *e = place(new QLineEdit(text, parent), left, top, width, 33);
    auto *l = new QLabel(caption, parent);
    l->adjustSize();
    l->setGeometry(left, e->y() - 28, l->width(), 25);
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    w.setWindowTitle(QStringLiteral("Configuração Quorvex APRS by Halvane"));

    auto label = [&w](const QString &text, int left, int top, int width, int height, bool hidden = false) {
        return place(new QLabel(text, &w), left, top, width, height, hidden);
    };
    auto button = [&w](const QString &text, int left, int top, int width, int height, bool hidden = false) {
        auto *b = place(new QPushButton(text, &w), left, top, width, height, hidden);
        b->setAutoDefault(false);
        return b;
    };
    auto check = [&w](const QString &text, bool checked, int left, int top, int width, int height,
                      bool hidden = false) {
        auto *c = place(new QCheckBox(text, &w), left, top, width, height, hidden);
        c->setChecked(checked);
        return c;
    };

    QLabel *title = label(QStringLiteral("Configurar Placa Quorvex"), 12, 12, 734, 36);
    place(list(&w, {"PT-BR", "ENGLISH", "ESPAÑOL"}, 0), 614, 12, 132, 33, true);
    button(QStringLiteral("1. Ler Dados do Tracker"), 12, 60, 736, 38);
    QLabel *status = label(QString(), 12, 96, 734, 26);
    auto *bar = place(new QProgressBar(&w), 264, 104, 482, 30, true);
    bar->setRange(0, 6);
    bar->setTextVisible(false);
    QLabel *writing = label(QStringLiteral("Gravando dados na placa:"), 15, 108, 227, 21, true);
    QLabel *reading = label(QStringLiteral("lendo dados..."), 12, 114, 736, 26, true);
    QLabel *settings = label(QStringLiteral("2. Configurações:"), 12, 156, 270, 37);
    check(QStringLiteral("SmartBeacon de Posição"), true, 404, 168, 220, 29);
    label(QStringLiteral("SSID:"), 171, 204, 42, 25);
    label(QStringLiteral("Wide Path:"), 255, 204, 84, 25);
    QLabel *interval = label(QStringLiteral("Intervalo Fixo do beacon:"), 404, 204, 200, 25);
    edit(&w, QStringLiteral("N0CALL"), QStringLiteral("Indicativo:"), 12, 232, 120);
    QLabel *dash = label(QStringLiteral("-"), 144, 237, 8, 29);
    place(spin(&w, 0, 15, 12), 171, 232, 75, 33);
    place(list(&w, {"WIDE1-1", "WIDE2-1", "WIDE2-2", "WIDE3-3"}, 0), 255, 232, 134, 33);
    QSpinBox *seconds = place(spin(&w, 20, 999, 60), 404, 232, 99, 33);
    QLabel *unit = label(QStringLiteral("segundos"), 516, 237, 78, 25);
    QCheckBox *fixed = check(QStringLiteral("QTH Fixo"), false, 636, 228, 98, 29);
    edit(&w, QStringLiteral("Tracker APRS - www.quorvex.example"), QStringLiteral("Comentário da Estação:"), 12, 300,
         376);
    QLineEdit *lat = edit(&w, QStringLiteral("-23.558"), QStringLiteral("Latitude:"), 404, 300, 164);
    QLineEdit *lon = edit(&w, QStringLiteral("-51.054"), QStringLiteral("Longitude:"), 572, 300, 172);
    label(QStringLiteral("Tabela:"), 15, 348, 53, 25);
    label(QStringLiteral("AFSK Preamble:"), 404, 348, 124, 25);
    place(list(&w, {"/", "\\"}, 0), 12, 372, 81, 33);
    QLineEdit *symbol = edit(&w, QStringLiteral("f"), QStringLiteral("Símbolo:"), 108, 372, 84);
    QPushButton *chart = button(QStringLiteral("ver tabela"), 204, 372, 184, 34);
    place(spin(&w, 250, 5000, 350), 404, 372, 148, 33);
    QLabel *vox = label(QStringLiteral("Se usar com VOX\nrecomenda-se 500 a 800"), 560, 366, 183, 38);
    QLabel *phg = label(QStringLiteral("Dados da Estação (PHG):"), 12, 420, 313, 30);
    QLabel *power = label(QStringLiteral("Potência:"), 15, 456, 89, 24);
    label(QStringLiteral("Direção:"), 344, 456, 64, 25);
    label(QStringLiteral("Ganho:"), 484, 456, 56, 25);
    label(QStringLiteral("Altura da Antena:"), 606, 456, 137, 25);
    place(list(&w, {"0W", "1W", "4W", "9W", "16W", "25W", "36W", "49W", "64W", "81W"}, 2), 15, 480, 129, 33);
    QLabel *antenna = label(QStringLiteral("Antena:"), 244, 483, 73, 24);
    place(list(&w, {"Omnidir", "45°", "90°", "135°", "180°", "225°", "270°", "315°", "360°"}, 0), 340, 480, 135,
          33);
    place(list(&w, {"0 dB", "1 dB", "2 dB", "3 dB", "4 dB", "5 dB", "6 dB", "7 dB", "8 dB", "9 dB"}, 1), 484, 480,
          112, 33);
    place(list(&w, {"3 metros", "6 metros", "12 metros", "24 metros", "48 metros", "97 metros", "195 metros"}, 0),
          606, 480, 140, 33);
    QLabel *telemetry = label(QStringLiteral("Telemetria:"), 15, 528, 139, 30);
    QCheckBox *digi = check(QStringLiteral("Digipeater"), true, 996, 552, 200, 47, true);
    check(QStringLiteral("ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE"), true, 15, 564, 514, 29);
    QPushButton *write = button(QStringLiteral("3. Gravar Dados no Tracker"), 12, 600, 734, 50);
    label(QStringLiteral("Placas v2.0 ou mais"), 936, 624, 154, 25, true);
    button(QStringLiteral("verificar atualizações"), 12, 648, 231, 30, true);
    QLabel *link = label(QStringLiteral("WWW.QUORVEX.EXAMPLE"), 0, 651, 756, 26);
    link->setCursor(Qt::PointingHandCursor);
    QLabel *version = label(QStringLiteral("v1.4"), 684, 651, 60, 22);
    auto *menu = new QMenu(&w);
    menu->addAction(QStringLiteral("Gerar String de Configuração"));
    chart->setContextMenuPolicy(Qt::CustomContextMenu);

    title->setFont(font(kSans, 30, true));
    dash->setFont(font(kSans, 24, true));
    link->setFont(font(kSans, 17, true));
    QFont hint = font(kSans, 17, false);
    hint.setLetterSpacing(QFont::PercentageSpacing, 96);
    vox->setFont(hint);
    telemetry->setFont(font(kSans, 26, true));
    phg->setFont(font(kSans, 26, true));
    power->setFont(font(kSans, 20, true));
    antenna->setFont(font(kSans, 20, true));
    write->setFont(font(kSans, 20, true));
    settings->setFont(font(kArial, 32, true));
    QFont underlined = font(kArial, 18, true);
    underlined.setUnderline(true);
    writing->setFont(underlined);
    digi->setFont(font(kArial, 36, true));
    QPalette red = reading->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    reading->setPalette(red);
    writing->setPalette(red);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 61, 255));
    link->setPalette(blue);
    for (QLabel *centred : {title, status, reading, link})
        centred->setAlignment(Qt::AlignCenter);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    symbol->setAlignment(Qt::AlignCenter);
    lat->setAlignment(Qt::AlignCenter);
    lon->setAlignment(Qt::AlignCenter);
    // The states at start: SmartBeacon on greys the interval and position groups; nothing read yet.
    for (QWidget *off : std::initializer_list<QWidget *>{seconds, fixed, lat, lon, interval, unit, write})
        off->setEnabled(false);

    w.setFixedSize(756, 665);
    w.move(100, 50);
    w.show();
    return QApplication::exec();
}
