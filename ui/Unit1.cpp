#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "buildconfig.h"
#include "readsupport.h"
#include "serialport.h"
#include "settingscheck.h"
#include "backupcopies.h"
#include "portmessages.h"
#include "readsession.h"
#include "writesession.h"
#include "toolkit.h"
#include "updateaddress.h"
#include "updatecheck.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

QByteArray ConfigLine;
int WriteStep = 0;
int ReadAttempts = 0;
QByteArray AppVersion;
TForm1 *Form1 = nullptr;

namespace {

// Where every control stands on the 816 x 766 design surface, before the window fits itself
// to its visible controls (which moves them all 12 px up). One row per control.
struct Place {
    const char *name;
    int left, top, width, height;
};
constexpr Place kLayout[] = {
    {"Label1", 12, 12, 734, 36},
    {"idioma", 614, 12, 132, 33},
    {"btCarregarConf", 12, 60, 736, 38},
    {"Label5", 12, 96, 734, 26},
    {"bar", 264, 104, 482, 30},
    {"Label19", 15, 108, 227, 21},
    {"Label4", 12, 114, 736, 26},
    {"Label6", 12, 156, 270, 37},
    {"SmartBeacon", 404, 168, 220, 29},
    {"Label7", 171, 204, 42, 25},
    {"Label8", 255, 204, 84, 25},
    {"Label9", 404, 204, 200, 25},
    {"indicativo", 12, 232, 120, 33},
    {"Label2", 144, 237, 8, 29},
    {"ssid", 171, 232, 75, 33},
    {"wide", 255, 232, 134, 33},
    {"intervalo", 404, 232, 99, 33},
    {"Label10", 516, 237, 78, 25},
    {"posicaofixa", 636, 228, 98, 29},
    {"comentario", 12, 300, 376, 33},
    {"lat", 404, 300, 164, 33},
    {"long", 572, 300, 172, 33},
    {"Label23", 15, 348, 53, 25},
    {"Label22", 404, 348, 124, 25},
    {"tabela", 12, 372, 81, 33},
    {"simbolo", 108, 372, 84, 33},
    {"Button1", 204, 372, 184, 34},
    {"preamble", 404, 372, 148, 33},
    {"Label11", 560, 366, 183, 38},
    {"Label13", 12, 420, 313, 30},
    {"Label14", 15, 456, 89, 24},
    {"Label15", 344, 456, 64, 25},
    {"Label16", 484, 456, 56, 25},
    {"Label17", 606, 456, 137, 25},
    {"potencia", 15, 480, 129, 33},
    {"Label18", 244, 483, 73, 24},
    {"dir", 340, 480, 135, 33},
    {"gain", 484, 480, 112, 33},
    {"alt", 606, 480, 140, 33},
    {"Label12", 15, 528, 139, 30},
    {"tensao", 996, 552, 200, 47},
    {"temperatura", 15, 564, 514, 29},
    {"Button2", 12, 600, 734, 50},
    {"Label21", 936, 624, 154, 25},
    {"Button3", 12, 648, 231, 30},
    {"Label3", 0, 651, 756, 26},
    {"Label20", 684, 651, 60, 22},
};

// What each control is called for a screen reader and the hint the mouse shows over it. The
// name is the text of the label that stands with the control (its own caption when it has one);
// the hint is also the control's accessible description. Tab order is the order of the rows,
// which is the window's reading order: by rows, top to bottom, each row left to right.
struct Help {
    const char *control;
    const char *label; // the label widget that names the control; nullptr: its own caption
    const char *tip;
};
const Help kHelp[] = {
    {"idioma", nullptr, nullptr},
    {"btCarregarConf", nullptr, nullptr},
    {"SmartBeacon", nullptr,
     "Com o SmartBeacon, o rastreador ajusta as transmissões da posição ao movimento: mais frequentes "
     "em velocidade e nas curvas, raras quando parado. Desmarque para transmitir no intervalo fixo."},
    {"indicativo", "indicativoLabel", "Indicativo de chamada da estação, até 6 caracteres, sem o SSID."},
    {"ssid", "Label7",
     "Número de 0 a 15 que distingue as estações de um mesmo indicativo. Costuma-se usar 9 para a "
     "estação móvel principal e 12 para rastreadores que só transmitem."},
    {"wide", "Label8",
     "Caminho de repetição do pacote: em WIDEn-N, N é o número de saltos pedidos (WIDE2-2, dois; "
     "WIDE3-3, três). WIDE1-1 é repetido por qualquer digipeater, inclusive os de preenchimento; "
     "WIDE2-1, só pelos de grande área."},
    {"intervalo", "Label9",
     "Tempo entre duas transmissões da posição, em segundos (20 a 999). Só vale com o SmartBeacon "
     "desmarcado."},
    {"posicaofixa", nullptr,
     "QTH é o local da estação. Marcado, o rastreador transmite como posição a latitude e a longitude "
     "digitadas abaixo; só pode ser marcado com o SmartBeacon desmarcado."},
    {"comentario", "comentarioLabel",
     "Texto livre transmitido junto com a posição: até 50 caracteres e 96 bytes (letras acentuadas "
     "ocupam dois bytes)."},
    {"lat", "latLabel",
     "Latitude do QTH fixo em graus decimais, com ponto. Negativa ao sul do equador, como -23.558."},
    {"long", "longLabel",
     "Longitude do QTH fixo em graus decimais, com ponto. Negativa a oeste de Greenwich, como -51.054."},
    {"tabela", "Label23",
     "Tabela de símbolos APRS: \"/\" é a primária e \"\\\" a alternativa. O botão \"ver tabela\" mostra "
     "as duas."},
    {"simbolo", "simboloLabel",
     "Caractere que escolhe o símbolo na tabela, como \">\" para carro ou \"[\" para pessoa na "
     "primária. O botão \"ver tabela\" mostra todos os símbolos."},
    {"Button1", nullptr,
     "Mostra os símbolos APRS das tabelas primária (\"/\") e alternativa (\"\\\"), com o caractere "
     "de cada um."},
    {"preamble", "Label22",
     "Duração do sinal de abertura transmitido antes dos dados (preâmbulo AFSK). Um rádio acionado "
     "por VOX demora a entrar em transmissão e perderia o início do pacote: por isso pede valores "
     "maiores, de 500 a 800."},
    {"potencia", "Label14",
     "Potência do transmissor em watts, como o APRS a anuncia no PHG. Com a altura e o ganho, dá o "
     "alcance estimado da estação no mapa."},
    {"dir", "Label15",
     "Direção de maior ganho da antena; \"Omnidir\" para antena omnidirecional. No mapa, desloca o "
     "círculo de alcance para esse lado."},
    {"gain", "Label16", "Ganho da antena em dB, em relação à antena isotrópica (dBi)."},
    {"alt", "Label17",
     "Altura da antena acima do terreno médio ao redor, não acima do solo nem do nível do mar. "
     "Cada opção dobra a anterior, como no PHG do APRS."},
    {"tensao", nullptr, nullptr},
    {"temperatura", nullptr,
     "Faz o rastreador transmitir também a tensão, a temperatura e a umidade medidas na placa, "
     "como telemetria."},
    {"Button2", nullptr, nullptr},
    {"Button3", nullptr, nullptr},
};

// The labels of the edit boxes stand directly above them, left-aligned, 25 px high, 3 px above.
constexpr int kEditLabelHeight = 25;
constexpr int kEditLabelGap = 3;

const QString kWriteCaption = QStringLiteral("3. Gravar Dados no Tracker");

QString makerHost()
{
    return QStringLiteral(QUORVEX_MAKER_HOST);
}

QFont lookFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , LazSerial1(new quorvex::SerialPort(this))
    , readSession(new quorvex::ReadSession(LazSerial1, {}, this))
    , writeSession(new quorvex::WriteSession(LazSerial1, {}, this))
    , Memo1(readSession->buffer())
    , Timer1(readSession->timer())
    , Timer2(writeSession->timer())
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    requestTermination = [] { QCoreApplication::quit(); };
    updateHost = QUORVEX_MAKER_HOST;
    backupFolder = quorvex::backupFolder();

    createControls();
    applyLayout();
    describeControls();
    createFileControls();
    toolkit::fitToContent(this);
    FormCreate();
    // Change events are wired last: building the window raises none.
    connectHandlers();
    watchForEdits();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls()
{
    auto label = [this](const char *name, const QString &caption) {
        auto *l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto list = [this](const char *name, const QStringList &entries, int selected) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(entries);
        c->setCurrentIndex(selected);
        return c;
    };
    auto spin = [this](const char *name, int min, int max, int value) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(min, max);
        s->setValue(value);
        s->setAlignment(Qt::AlignCenter);
        return s;
    };
    auto edit = [this](const char *name, const QString &text, int typingLimit, QLabel **caption,
                       const QString &captionText) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        toolkit::setTypingLimit(e, typingLimit);
        *caption = new QLabel(captionText, this);
        (*caption)->setObjectName(QLatin1String(name) + QLatin1String("Label"));
        return e;
    };
    auto check = [this](const char *name, const QString &caption, bool checked) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        c->setChecked(checked);
        return c;
    };
    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };

    Label1 = label("Label1", QStringLiteral("Configurar Placa Quorvex"));
    idioma = list("idioma", {QStringLiteral("PT-BR"), QStringLiteral("ENGLISH"), QStringLiteral("ESPAÑOL")}, 0);
    btCarregarConf = button("btCarregarConf", QStringLiteral("1. Ler Dados do Tracker"));
    Label5 = label("Label5", QString());
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setRange(0, 6);
    bar->setValue(0);
    bar->setTextVisible(false);
    Label19 = label("Label19", QStringLiteral("Gravando dados na placa:"));
    Label4 = label("Label4", QStringLiteral("lendo dados..."));
    Label6 = label("Label6", QStringLiteral("2. Configurações:"));
    SmartBeacon = check("SmartBeacon", QStringLiteral("SmartBeacon de Posição"), true);
    Label7 = label("Label7", QStringLiteral("SSID:"));
    Label8 = label("Label8", QStringLiteral("Wide Path:"));
    Label9 = label("Label9", QStringLiteral("Intervalo Fixo do beacon:"));
    indicativo = edit("indicativo", QStringLiteral("N0CALL"), 6, &indicativoLabel, QStringLiteral("Indicativo:"));
    Label2 = label("Label2", QStringLiteral("-"));
    ssid = spin("ssid", quorvex::kSsidRange.low, quorvex::kSsidRange.high, 12);
    wide = list("wide",
                {QStringLiteral("WIDE1-1"), QStringLiteral("WIDE2-1"), QStringLiteral("WIDE2-2"),
                 QStringLiteral("WIDE3-3")},
                0);
    intervalo = spin("intervalo", quorvex::kIntervalRange.low, quorvex::kIntervalRange.high, 60);
    Label10 = label("Label10", QStringLiteral("segundos"));
    posicaofixa = check("posicaofixa", QStringLiteral("QTH Fixo"), false);
    comentario = edit("comentario", QStringLiteral("Tracker APRS - ") + makerHost(), 50, &comentarioLabel,
                      QStringLiteral("Comentário da Estação:"));
    lat = edit("lat", QStringLiteral("-23.558"), 10, &latLabel, QStringLiteral("Latitude:"));
    long_ = edit("long", QStringLiteral("-51.054"), 10, &longLabel, QStringLiteral("Longitude:"));
    Label23 = label("Label23", QStringLiteral("Tabela:"));
    Label22 = label("Label22", QStringLiteral("AFSK Preamble:"));
    tabela = list("tabela", {QStringLiteral("/"), QStringLiteral("\\")}, 0);
    simbolo = edit("simbolo", QStringLiteral("f"), 1, &simboloLabel, QStringLiteral("Símbolo:"));
    Button1 = button("Button1", QStringLiteral("ver tabela"));
    preamble = spin("preamble", quorvex::kPreambleRange.low, quorvex::kPreambleRange.high, 350);
    Label11 = label("Label11", QStringLiteral("Se usar com VOX\nrecomenda-se 500 a 800"));
    Label13 = label("Label13", QStringLiteral("Dados da Estação (PHG):"));
    Label14 = label("Label14", QStringLiteral("Potência:"));
    Label15 = label("Label15", QStringLiteral("Direção:"));
    Label16 = label("Label16", QStringLiteral("Ganho:"));
    Label17 = label("Label17", QStringLiteral("Altura da Antena:"));
    potencia = list("potencia",
                    {QStringLiteral("0W"), QStringLiteral("1W"), QStringLiteral("4W"), QStringLiteral("9W"),
                     QStringLiteral("16W"), QStringLiteral("25W"), QStringLiteral("36W"), QStringLiteral("49W"),
                     QStringLiteral("64W"), QStringLiteral("81W")},
                    2);
    Label18 = label("Label18", QStringLiteral("Antena:"));
    dir = list("dir",
               {QStringLiteral("Omnidir"), QStringLiteral("45°"), QStringLiteral("90°"), QStringLiteral("135°"),
                QStringLiteral("180°"), QStringLiteral("225°"), QStringLiteral("270°"), QStringLiteral("315°"),
                QStringLiteral("360°")},
               0);
    gain = list("gain",
                {QStringLiteral("0 dB"), QStringLiteral("1 dB"), QStringLiteral("2 dB"), QStringLiteral("3 dB"),
                 QStringLiteral("4 dB"), QStringLiteral("5 dB"), QStringLiteral("6 dB"), QStringLiteral("7 dB"),
                 QStringLiteral("8 dB"), QStringLiteral("9 dB")},
                1);
    alt = list("alt",
               {QStringLiteral("3 metros"), QStringLiteral("6 metros"), QStringLiteral("12 metros"),
                QStringLiteral("24 metros"), QStringLiteral("48 metros"), QStringLiteral("97 metros"),
                QStringLiteral("195 metros")},
               0);
    Label12 = label("Label12", QStringLiteral("Telemetria:"));
    tensao = check("tensao", QStringLiteral("Digipeater"), true);
    temperatura = check("temperatura", QStringLiteral("ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE"), true);
    Button2 = button("Button2", kWriteCaption);
    Label21 = label("Label21", QStringLiteral("Placas v2.0 ou mais"));
    Button3 = button("Button3", QStringLiteral("verificar atualizações"));
    Label3 = new toolkit::LinkLabel(makerHost().toUpper(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label20 = label("Label20", QString());

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuItem1 = PopupMenu1->addAction(QStringLiteral("Gerar String de Configuração"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    Button1->setContextMenuPolicy(Qt::CustomContextMenu);

    LazSerial1->setObjectName(QStringLiteral("LazSerial1"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // Hidden from the start; nothing ever shows idioma, Label21, Button3 or tensao.
    for (QWidget *w : std::initializer_list<QWidget *>{idioma, bar, Label19, Label4, tensao, Label21, Button3})
        w->hide();

    // Enabled states at start are those the beacon rule gives with SmartBeacon checked.
    for (QWidget *w : std::initializer_list<QWidget *>{intervalo, posicaofixa, lat, long_, Label9, Label10})
        w->setEnabled(false);
    latLabel->setEnabled(false);
    longLabel->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm1::applyLayout()
{
    for (const Place &p : kLayout) {
        auto *w = findChild<QWidget *>(QLatin1String(p.name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(w);
        w->setGeometry(p.left, p.top, p.width, p.height);
    }
    const std::pair<QLineEdit *, QLabel *> captioned[] = {
        {indicativo, indicativoLabel}, {comentario, comentarioLabel}, {simbolo, simboloLabel},
        {lat, latLabel}, {long_, longLabel}};
    for (const auto &[box, caption] : captioned) {
        caption->adjustSize();
        caption->setGeometry(box->x(), box->y() - kEditLabelGap - kEditLabelHeight, caption->width(),
                             kEditLabelHeight);
    }

    const QStringList sans = toolkit::sansFamilies();
    const QStringList arial = toolkit::arialFamilies();
    Label1->setFont(lookFont(sans, 30, true));
    Label2->setFont(lookFont(sans, 24, true));
    Label3->setFont(lookFont(sans, 17, true));
    QFont hint = lookFont(sans, 17, false);
    // The hint's width was measured with tighter hinting than FreeType's: "800" would lose its last
    // digit. A slightly narrower spacing keeps the designed box and the whole text.
    hint.setLetterSpacing(QFont::PercentageSpacing, 96);
    Label11->setFont(hint);
    Label12->setFont(lookFont(sans, 26, true));
    Label13->setFont(lookFont(sans, 26, true));
    Label14->setFont(lookFont(sans, 20, true));
    Label18->setFont(lookFont(sans, 20, true));
    Button2->setFont(lookFont(sans, 20, true));
    Label6->setFont(lookFont(arial, 32, true));
    QFont writing = lookFont(arial, 18, true);
    writing.setUnderline(true);
    Label19->setFont(writing);
    tensao->setFont(lookFont(arial, 36, true));

    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);
    Label19->setPalette(red);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 61, 255));
    Label3->setPalette(blue);

    for (QLabel *centred : std::initializer_list<QLabel *>{Label1, Label5, Label4, Label3})
        centred->setAlignment(Qt::AlignCenter);
    Label20->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    simbolo->setAlignment(Qt::AlignCenter);
    lat->setAlignment(Qt::AlignCenter);
    long_->setAlignment(Qt::AlignCenter);

    toolkit::installKeyFilter(lat, &TForm1::isCoordinateKey);
    toolkit::installKeyFilter(long_, &TForm1::isCoordinateKey);
}

void TForm1::describeControls()
{
    QWidget *previous = nullptr;
    for (const Help &h : kHelp) {
        auto *control = findChild<QWidget *>(QLatin1String(h.control), Qt::FindDirectChildrenOnly);
        Q_ASSERT(control);
        if (h.label) {
            auto *label = findChild<QLabel *>(QLatin1String(h.label), Qt::FindDirectChildrenOnly);
            Q_ASSERT(label);
            label->setBuddy(control);
            QString name = label->text().trimmed();
            if (name.endsWith(u':'))
                name.chop(1);
            control->setAccessibleName(name);
        }
        if (h.tip)
            toolkit::setHint(control, QString::fromUtf8(h.tip));
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    idioma->setAccessibleName(QStringLiteral("Idioma"));
    btCarregarConf->setAccessibleDescription(
        QStringLiteral("Procura a porta serial da placa e lê a configuração gravada nela."));
    Button2->setAccessibleDescription(QStringLiteral("Grava na placa as configurações mostradas na janela."));
    Label3->setAccessibleDescription(QStringLiteral("Abre a página do fabricante no navegador."));
    // The link at the foot of the window comes last, as it is read.
    setTabOrder(previous, Label3);
}

void TForm1::connectHandlers()
{
    // Every handler runs behind the guard: an error ends the handler, never the program.
    auto on = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { toolkit::guarded([&] { (this->*handler)(); }); });
    };
    on(SmartBeacon, &QCheckBox::toggled, &TForm1::SmartBeaconChange);
    on(posicaofixa, &QCheckBox::toggled, &TForm1::posicaofixaChange);
    on(tensao, &QCheckBox::toggled, &TForm1::tensaoChange);
    on(Label3, &toolkit::LinkLabel::clicked, &TForm1::Label3Click);
    on(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    on(MenuItem1, &QAction::triggered, &TForm1::MenuItem1Click);
    on(idioma, &QComboBox::activated, &TForm1::idiomaChange);
    on(indicativo, &QLineEdit::textChanged, &TForm1::indicativoChange);
    on(comentario, &QLineEdit::textEdited, &TForm1::comentarioKeyPress);
    on(btCarregarConf, &QPushButton::clicked, &TForm1::btCarregarConfClick);
    on(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    on(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    // The sessions heard the port first (they were made first); this is for the time between.
    on(LazSerial1, &quorvex::SerialPort::lostConnection, &TForm1::LazSerial1LostConnection);
    connectSessions();
    connect(Button1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Button1->mapToGlobal(pos)); });
}

void TForm1::FormCreate()
{
    Memo1.clear();
    move(100, 50); // top 50, left 100
    AppVersion = "1.4";
    setWindowTitle(QStringLiteral("Configuração Quorvex APRS by Halvane"));
    Label20->setText(QStringLiteral("v") + QString::fromUtf8(AppVersion));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, also in the middle of a read or a write.
    readSession->cancel();
    writeSession->cancel();
    event->accept();
    QCoreApplication::quit();
}

// ---- the beacon rule ---------------------------------------------------------------------------

void TForm1::UpdateBeaconControls()
{
    if (SmartBeacon->isChecked()) {
        intervalo->setEnabled(false);
        posicaofixa->setEnabled(false);
        lat->setEnabled(false);
        long_->setEnabled(false);
        Label9->setEnabled(false);
        Label10->setEnabled(false);
        latLabel->setEnabled(false);
        longLabel->setEnabled(false);
        // Unchecking raises posicaofixa's change event, which runs this rule once more inside.
        posicaofixa->setChecked(false);
    } else {
        Label9->setEnabled(true);
        Label10->setEnabled(true);
        intervalo->setEnabled(true);
        posicaofixa->setEnabled(true);
        const bool fixed = posicaofixa->isChecked();
        lat->setEnabled(fixed);
        long_->setEnabled(fixed);
        latLabel->setEnabled(fixed);
        longLabel->setEnabled(fixed);
    }
}

void TForm1::SmartBeaconChange()
{
    UpdateBeaconControls();
}

void TForm1::posicaofixaChange()
{
    UpdateBeaconControls();
}

bool TForm1::isCoordinateKey(QChar key)
{
    return key == u'\b' || key == u'\t' || key == u'-' || key == u'.' || (key >= u'0' && key <= u'9');
}

// ---- small handlers ----------------------------------------------------------------------------

void TForm1::Label3Click()
{
    toolkit::openUrl(QStringLiteral("https://") + makerHost() + u'/');
}

void TForm1::Button1Click()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::MenuItem1Click()
{
    toolkit::showMessage(QStringLiteral("Deus seja louvado! Amém!"));
}

void TForm1::idiomaChange()
{
    toolkit::showMessage(QStringLiteral(" teste "));
}

void TForm1::indicativoChange() {}

void TForm1::comentarioKeyPress() {}

void TForm1::tensaoChange() {}

// ---- the configuration record ------------------------------------------------------------------

void TForm1::DecodeConfigLine(QByteArrayView line)
{
    const quorvex::Decoded decoded = quorvex::decodeConfigLine(line);
    {
        const Applying applying(applying_);
        for (const quorvex::DecodeStep &step : decoded.steps)
            applyDecodeStep(step);
    }
    if (decoded.error)
        throw *decoded.error;
}

void TForm1::applyDecodeStep(const quorvex::DecodeStep &step, bool keepBytes)
{
    using quorvex::Field;
    auto text = [&](QLineEdit *box) {
        if (keepBytes) {
            setDecodedText(box, step.text);
        } else {
            received_.erase(box);
            box->setText(QString::fromUtf8(step.text));
        }
    };
    switch (step.field) {
    case Field::Callsign: text(indicativo); break;
    case Field::Ssid: ssid->setValue(step.number); break;
    case Field::Comment: text(comentario); break;
    case Field::Power: toolkit::setListIndex(potencia, step.number); break;
    case Field::Direction: toolkit::setListIndex(dir, step.number); break;
    case Field::Gain: toolkit::setListIndex(gain, step.number); break;
    case Field::Height: toolkit::setListIndex(alt, step.number); break;
    case Field::Table: toolkit::setListText(tabela, QString::fromUtf8(step.text)); break;
    case Field::Symbol: text(simbolo); break;
    case Field::Path: toolkit::setListIndex(wide, step.number); break;
    case Field::SmartBeacon: SmartBeacon->setChecked(step.number == 1); break;
    case Field::Interval: intervalo->setValue(step.number); break;
    case Field::FixedPosition: posicaofixa->setChecked(step.number == 1); break;
    case Field::Latitude: text(lat); break;
    case Field::Longitude: text(long_); break;
    case Field::Preamble: preamble->setValue(step.number); break;
    case Field::Telemetry: temperatura->setChecked(step.number == 1); break;
    case Field::Digipeater: break; // never read from the board
    }
}

void TForm1::forgetKeptTexts()
{
    received_.clear();
}

void TForm1::noteEdit()
{
    if (applying_ == 0)
        formEdited_ = true;
}

void TForm1::watchForEdits()
{
    // Every settings control, the hidden digipeater flag included: whatever changes a value that
    // the program did not set itself makes the form differ from where it came from.
    const auto edited = [this] { noteEdit(); };
    for (QLineEdit *box : {indicativo, comentario, simbolo, lat, long_})
        connect(box, &QLineEdit::textChanged, this, edited);
    for (QSpinBox *spin : {ssid, intervalo, preamble})
        connect(spin, &QSpinBox::valueChanged, this, edited);
    for (QComboBox *list : {wide, tabela, potencia, dir, gain, alt})
        connect(list, &QComboBox::currentIndexChanged, this, edited);
    for (QCheckBox *check : {SmartBeacon, posicaofixa, temperatura, tensao})
        connect(check, &QCheckBox::toggled, this, edited);
}

quorvex::Settings TForm1::shownValues() const
{
    quorvex::Settings s = currentSettings();
    s.callsign = indicativo->text().toUtf8();
    s.comment = comentario->text().toUtf8();
    s.symbol = simbolo->text().toUtf8();
    s.latitude = lat->text().toUtf8();
    s.longitude = long_->text().toUtf8();
    return s;
}

std::optional<QByteArray> TForm1::verbatimLine() const
{
    // An opened backup that nobody has touched since: the board gets back the very line it once
    // sent, numbers the form cannot show (an SSID of 20, an interval written " 60") included.
    if (formSource_ != FormSource::File || formEdited_ || keptLine_.size() < quorvex::kConfigLineLength)
        return std::nullopt;
    // A backup's line is its settings' own; a line kept alone goes as it is.
    if (sourceSettings_ && !quorvex::isUneditedBackup(*sourceSettings_, keptLine_))
        return std::nullopt;
    return keptLine_.left(quorvex::kConfigLineLength);
}

void TForm1::setDecodedText(QLineEdit *box, const QByteArray &bytes)
{
    // The box shows the bytes read as UTF-8; what it cannot show that way (Latin-1 from another
    // tool, a byte-order mark, a cut character) is kept here and goes back unchanged.
    box->setText(QString::fromUtf8(bytes));
    received_[box] = ReceivedText{box->text(), bytes};
}

QByteArray TForm1::fieldBytes(const QLineEdit *box) const
{
    const auto found = received_.find(box);
    if (found != received_.end() && found->second.shown == box->text())
        return found->second.bytes;
    return box->text().toUtf8();
}

quorvex::Settings TForm1::receivedTexts() const
{
    // A box the board never filled (no read yet, or a read whose decoding stopped before its
    // field) holds nothing of the board's. Its entry here is a byte no box's text can give (UTF-8
    // never holds 0xFF), so that it always differs from the box and the box is always checked.
    const QByteArray notReceived("\xff");
    auto sent = [&](const QLineEdit *box) {
        const auto found = received_.find(box);
        return found != received_.end() ? found->second.bytes : notReceived;
    };
    quorvex::Settings s;
    s.callsign = sent(indicativo);
    s.comment = sent(comentario);
    s.table = notReceived; // a list: its text is always one of its entries, and checked on its own
    s.symbol = sent(simbolo);
    s.latitude = sent(lat);
    s.longitude = sent(long_);
    return s;
}

quorvex::Settings TForm1::currentSettings() const
{
    quorvex::Settings s;
    s.callsign = fieldBytes(indicativo);
    s.ssid = ssid->value();
    s.comment = fieldBytes(comentario);
    s.power = potencia->currentIndex();
    s.direction = dir->currentIndex();
    s.gain = gain->currentIndex();
    s.height = alt->currentIndex();
    s.table = tabela->currentText().toUtf8();
    s.symbol = fieldBytes(simbolo);
    s.path = wide->currentIndex();
    s.smartBeacon = SmartBeacon->isChecked();
    s.interval = intervalo->value();
    s.fixedPosition = posicaofixa->isChecked();
    s.latitude = fieldBytes(lat);
    s.longitude = fieldBytes(long_);
    s.preamble = preamble->value();
    s.telemetry = temperatura->isChecked();
    s.digipeater = tensao->isChecked();
    return s;
}

void TForm1::BuildConfigLine()
{
    ConfigLine = quorvex::encodeConfigLine(currentSettings());
}

QByteArray TForm1::BuildPhgDigits() const
{
    return quorvex::encodePhgDigits(currentSettings());
}

// ---- the read and write lifecycle --------------------------------------------------------------

void TForm1::enterState(LinkState state)
{
    const LinkRow &row = linkRow(state);
    linkState_ = state;

    if (row.port == PortIs::Closed)
        LazSerial1->close();
    // The sessions start their timers; a state without one ends what a session was waiting for.
    if (!row.replyTimer)
        Timer1->stop();
    if (!row.writeTimer)
        Timer2->stop();

    btCarregarConf->setEnabled(row.readButton);
    Button2->setText(row.write == WriteButton::Sending ? QStringLiteral("....... GRAVANDO DADOS NO TRACKER .......")
                                                       : kWriteCaption);
    Button2->setEnabled(row.write == WriteButton::On);
    openFileButton->setEnabled(opensFiles(state));
    openFileAction->setEnabled(opensFiles(state));

    switch (row.label4) {
    case Label4Shows::Hidden: Label4->hide(); break;
    case Label4Shows::Reading:
        Label4->setText(QStringLiteral("lendo dados..."));
        Label4->show();
        break;
    case Label4Shows::NoAnswer:
        Label4->setText(QStringLiteral("sem resposta do tracker"));
        Label4->show();
        break;
    }
    if (row.label5 == Label5Is::ShownEmpty)
        Label5->setText(QString());
    Label5->setVisible(row.label5 != Label5Is::Hidden);
    bar->setVisible(row.progress);
    Label19->setVisible(row.progress);
}

void TForm1::LazSerial1LostConnection()
{
    // A read or a write under way hears of it from its session.
    switch (linkState_) {
    case LinkState::ReadDone:
    case LinkState::WriteRefused:
        // The settings in the window stay as they are; a new read is the way on.
        enterState(LinkState::LostConnection);
        break;
    default:
        break; // the port was not ours to lose, or the write had already gone out whole
    }
}

// ---- reading the tracker -----------------------------------------------------------------------

void TForm1::btCarregarConfClick()
{
    Label4->setText(QStringLiteral("lendo dados..."));
    ReadAttempts = 0;
    // Closes the port and leaves no way to start a write until this read has finished.
    enterState(LinkState::Starting);
    readSession->cancel();
    Memo1.clear();
    Form3->portas->clear();
    Form3->portas->addItems(quorvex::splitPortList(LazSerial1->listPorts()));

    const int ports = Form3->portas->count();
    if (ports == 0) {
        toolkit::showMessage(QStringLiteral("Não foi detectada comunicação com a placa controladora.\n"
                                            "Cheque as conexões, veja se a placa está ligada e se os drivers "
                                            "estão devidamente instalados!"));
        enterState(LinkState::NoPort);
        return;
    }
    if (ports > 1) {
        enterState(LinkState::Choosing);
        Form3->portas->setCurrentIndex(-1);
        Form3->exec();
        // The chooser moves on to reading when it has opened a port; anything else ended the
        // choice without one.
        if (linkState_ == LinkState::Choosing)
            enterState(LinkState::ChooserCancelled);
        return;
    }

    // Open, pulse DTR and RTS so that the board restarts and sends its line, arm the reply timer.
    // A failed open and a board gone during the pulse come back through readFailed.
    const QString port = Form3->portas->itemText(0);
    readSession->start(port);
    if (!readSession->isRunning())
        return;
    Label5->setText(QStringLiteral("Lendo Quorvex em ") + port);
    enterState(LinkState::Reading);
}

void TForm1::Timer1Timer()
{
    readSession->tick();
}

void TForm1::connectSessions()
{
    using quorvex::ReadSession;
    using quorvex::WriteSession;
    // Every handler runs behind the guard, as the window's own: a decode error ends the handler
    // with the error report, never the program.
    connect(readSession, &ReadSession::ticked, this, [](int ticks) { ReadAttempts = ticks; });
    connect(readSession, &ReadSession::accepted, this,
            [this](const QByteArray &line) { toolkit::guarded([&] { readAccepted(line); }); });
    connect(readSession, &ReadSession::failed, this,
            [this](quorvex::ReadFault fault) { toolkit::guarded([&] { readFailed(int(fault)); }); });
    connect(writeSession, &WriteSession::pieceSent, this, [this](int count, const QByteArray &) {
        WriteStep = count;
        bar->setValue(count);
    });
    connect(writeSession, &WriteSession::finished, this, [this] { toolkit::guarded([&] { writeFinished(); }); });
    connect(writeSession, &WriteSession::failed, this,
            [this](quorvex::WriteFault fault, int) { toolkit::guarded([&] { writeFailed(int(fault)); }); });
}

// The accepting tick: the cleaned first line into the controls, then the end of the read, which
// comes also when a column does not convert (the error report follows it).
void TForm1::readAccepted(const QByteArray &line)
{
    // The form now belongs to this board's line alone: the bytes kept for the text boxes came
    // from an earlier board or file and go, before anything is decoded, and so does a digipeater
    // flag that a file set (a read never sets it). A box the decoding does not reach keeps its
    // text as text the user gave.
    {
        const Applying applying(applying_);
        forgetKeptTexts();
        tensao->setChecked(true);
    }
    try {
        DecodeConfigLine(line);
    } catch (...) {
        FinishRead();
        throw;
    }
    FinishRead();
}

void TForm1::readFailed(int fault)
{
    switch (quorvex::ReadFault(fault)) {
    case quorvex::ReadFault::OpenFailed:
        toolkit::showMessage(toolkit::openFailureText(QStringLiteral("Erro ao tentar conectar-se com a porta serial!"),
                                                      *readSession->openFailure()));
        enterState(LinkState::OpenFailed);
        return;
    case quorvex::ReadFault::GaveUp:
        enterState(LinkState::GaveUp);
        return;
    case quorvex::ReadFault::LostConnection:
        // The settings in the window stay as they are; a new read is the way on.
        enterState(LinkState::LostConnection);
        return;
    case quorvex::ReadFault::NoPort:
    case quorvex::ReadFault::SeveralPorts:
        return; // the window lists the ports itself and never asks the session to choose
    }
}

void TForm1::FinishRead()
{
    enterState(LinkState::ReadDone);
    {
        const Applying applying(applying_);
        UpdateBeaconControls();
    }
    readCompleted();
}

// ---- writing the tracker -----------------------------------------------------------------------

QString TForm1::writeRefusal() const
{
    // First the texts the user gave that no write may send (a text the board sent and the user
    // did not edit goes back as it came, and is not held to this), then the widths.
    const quorvex::Settings settings = currentSettings();
    const quorvex::Settings received = receivedTexts();
    if (const auto text = quorvex::findTextProblem(settings, &received)) {
        switch (text->kind) {
        case quorvex::SettingsProblem::CallsignStart:
            return QStringLiteral("O indicativo precisa começar com uma letra (A a Z) ou um número.\n"
                                  "Digite-o sem espaços nem sinais antes, como PY2ABC, e grave novamente.");
        case quorvex::SettingsProblem::CallsignLetters:
            return QStringLiteral("O indicativo só pode ter letras de A a Z e algarismos, como PY2ABC.\n"
                                  "Corrija-o (sem acentos, espaços nem sinais) e grave novamente.");
        case quorvex::SettingsProblem::BadCoordinate:
            return QStringLiteral("O campo \"%1\" precisa ser um número decimal com ponto, como -23.558, sem "
                                  "espaços.\nCorrija-o e grave novamente.")
                .arg(fieldLabel(text->field));
        default:
            return QStringLiteral("O campo \"%1\" contém um caractere de controle (invisível, como uma quebra de "
                                  "linha), que deixaria a configuração da placa ilegível.\n"
                                  "Apague o texto do campo, digite-o de novo e grave novamente.")
                .arg(fieldLabel(text->field));
        }
    }
    if (const auto over = quorvex::findOverWidthField(settings))
        return QStringLiteral("O campo \"%1\" passa de %2 e não cabe na configuração da placa.\n"
                              "Encurte-o (letras acentuadas ocupam mais de um byte) e grave novamente.")
            .arg(fieldLabel(over->field),
                 over->limit == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(over->limit));
    return {};
}

void TForm1::Button2Click()
{
    if (!LazSerial1->isActive()) {
        toolkit::showMessage(QStringLiteral("Faça a leitura dos dados do tracker primeiro!"));
        return;
    }
    const QString table = tabela->currentText();
    if (table != QLatin1String("/") && table != QLatin1String("\\")) {
        toolkit::showMessage(QStringLiteral("Tabela de ícones inválida!"));
        return;
    }
    if (const QString refusal = verbatimLine() ? QString() : writeRefusal(); !refusal.isEmpty()) {
        toolkit::showMessage(refusal);
        return;
    }
    // No write replaces the board's settings with no way back.
    if (!keepCopyBeforeWriting())
        return;

    WriteStep = 0;
    bar->setValue(0);
    // The line is built at the first tick from what the controls hold then, and the PHG digits
    // at the last; the user may go on editing meanwhile.
    writeSession->start(quorvex::WriteSource{[this]() -> std::optional<QByteArray> {
                                                 if (const auto line = verbatimLine()) {
                                                     ConfigLine = *line;
                                                     return ConfigLine;
                                                 }
                                                 // The user may have edited since the click: check again.
                                                 refusal_ = writeRefusal();
                                                 if (!refusal_.isEmpty())
                                                     return std::nullopt;
                                                 BuildConfigLine();
                                                 return ConfigLine;
                                             },
                                             [this] {
                                                 // Columns 109-112 of the board's line: its PHG digits.
                                                 if (const auto line = verbatimLine())
                                                     return quorvex::columns(*line, 109, 4).toByteArray();
                                                 return BuildPhgDigits();
                                             }});
    enterState(LinkState::Writing);
}

void TForm1::Timer2Timer()
{
    writeSession->tick();
}

void TForm1::writeFinished()
{
    enterState(LinkState::Completing);
    QString done = QStringLiteral("Configurações enviadas ao tracker!\n"
                                  "Desligue-o e religue-o para as novas configurações!");
    if (!copyBeforeWrite_.isEmpty())
        done += QStringLiteral("\nAs configurações anteriores estão guardadas em %1").arg(copyBeforeWrite_);
    toolkit::showMessage(done);
    WriteStep = 0;
    writeSession->cancel();
    enterState(LinkState::Ended);
    requestTermination();
}

void TForm1::writeFailed(int fault)
{
    if (quorvex::WriteFault(fault) == quorvex::WriteFault::Refused) {
        WriteStep = 0;
        enterState(LinkState::WriteRefused);
        toolkit::showMessage(refusal_);
        return;
    }
    failWrite();
}

void TForm1::failWrite()
{
    // Part of the configuration may have reached the board: only a new read, which restarts
    // the board, leads to a write again.
    WriteStep = 0;
    enterState(LinkState::WriteFailed);
    toolkit::showMessage(QStringLiteral("A configuração não foi gravada por completo no tracker: "
                                        "a comunicação com a placa falhou.\n"
                                        "Reconecte a placa, faça a leitura dos dados e grave novamente."));
}

// ---- update check ------------------------------------------------------------------------------

void TForm1::Button3Click()
{
    // The download goes to a private temporary file of our own, never to a "quorvex.txt" that
    // the user may keep in the working directory.
    const auto verdict = quorvex::checkForUpdate(Memo1, AppVersion, quorvex::updateFileUrl(updateHost),
                                                 quorvex::processNumberFormat());
    if (verdict == quorvex::UpdateVerdict::NoDownload)
        return;
    const QByteArray page = quorvex::makerPageUrl(updateHost);
    toolkit::showMessage(quorvex::updateMessage(verdict, page));
    if (verdict == quorvex::UpdateVerdict::NewVersion)
        toolkit::openUrl(QString::fromUtf8(page));
}
