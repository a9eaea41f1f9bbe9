#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "buildconfig.h"
#include "changemarks.h"
#include "copiesdialog.h"
#include "firsthour.h"
#ifdef Q_OS_WIN
#include "winports.h"
#endif
#include "controls.h"
#include "fonts.h"
#include "linklabel.h"
#include "mainwindowlayout.h"
#include "messagebox.h"
#include "readrules.h"
#include "readsession.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsfiles.h"
#include "symbolpicture.h"
#include "updateaddress.h"
#include "updatecheck.h"
#include "verify.h"
#include "words.h"
#include "writesession.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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

TForm1::TForm1(quorvex::PortInterface *port, QWidget *parent)
    : QWidget(parent)
    , LazSerial1(port)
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

    createControls();
    applyLayout();
    describeControls();
    createFileControls();
    toolkit::fitToContent(this);
    // Beside the laid-out controls: a point of the window that says nothing on the screen.
    announcer = new QLabel(this);
    announcer->setObjectName(QStringLiteral("announcer"));
    announcer->setGeometry(0, 0, 1, 1);
    FormCreate();
    // Change events are wired last: building the window raises none.
    connectHandlers();
    form = new FormSettings(
        SettingsControls{indicativo, ssid, comentario, potencia, dir, gain, alt, tabela, simbolo, wide, SmartBeacon,
                         intervalo, posicaofixa, lat, long_, preamble, temperatura, tensao},
        [this] { UpdateBeaconControls(); }, this);
    files = new SettingsFiles(this, *form, [this] { return linkState_; });
    changes = new ChangeMarks(this, *form, changesLine);
    firstHour = new FirstHour(this, *form);
    form->changed = [this] {
        changes->update();
        firstHour->update();
    };
    firstHour->update();
    // Read by rows: the map link after the longitude, the lines of changes and of advice just
    // before the write button. They take the focus only while they say something; their places in
    // the chain are set while they may take it.
    changesLine->setFocusPolicy(Qt::StrongFocus);
    firstHour->adviceLine->setFocusPolicy(Qt::StrongFocus);
    firstHour->mapLink->setFocusPolicy(Qt::TabFocus);
    setTabOrder(long_, firstHour->mapLink);
    setTabOrder(firstHour->mapLink, tabela);
    setTabOrder(temperatura, changesLine);
    setTabOrder(changesLine, firstHour->adviceLine);
    setTabOrder(firstHour->adviceLine, Button2);
    changes->update();
    firstHour->update();
    searchPorts = [] {
#if defined(Q_OS_LINUX)
        return quorvex::searchUsbSerialAdapters();
#elif defined(Q_OS_WIN)
        std::vector<quorvex::WindowsUsbDevice> devices;
        for (const quorvex::DeviceEntry &entry : quorvex::presentPortDevices())
            devices.push_back({QString::fromStdWString(entry.hardwareId), QString::fromStdWString(entry.name),
                               quint32(entry.problem)});
        return quorvex::searchWindowsAdapters(devices);
#else
        return quorvex::PortSearch{};
#endif
    };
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
    // A new window shows the settings record's defaults (fields.h); the comment is the window's
    // own, the maker's line.
    const quorvex::Settings defaults;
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
    SmartBeacon = check("SmartBeacon", QStringLiteral("SmartBeacon de Posição"), defaults.smartBeacon);
    Label7 = label("Label7", QStringLiteral("SSID:"));
    Label8 = label("Label8", QStringLiteral("Wide Path:"));
    Label9 = label("Label9", QStringLiteral("Intervalo Fixo do beacon:"));
    indicativo =
        edit("indicativo", QString::fromUtf8(defaults.callsign), 6, &indicativoLabel, QStringLiteral("Indicativo:"));
    Label2 = label("Label2", QStringLiteral("-"));
    ssid = spin("ssid", quorvex::kSsidRange.low, quorvex::kSsidRange.high, defaults.ssid);
    wide = list("wide", quorvex::boardListLabels<quorvex::kPathEntries>(quorvex::kPathLabels),
                defaults.path);
    intervalo = spin("intervalo", quorvex::kIntervalRange.low, quorvex::kIntervalRange.high, defaults.interval);
    Label10 = label("Label10", QStringLiteral("segundos"));
    posicaofixa = check("posicaofixa", QStringLiteral("QTH Fixo"), defaults.fixedPosition);
    comentario = edit("comentario", QStringLiteral("Tracker APRS - ") + makerHost(), 50, &comentarioLabel,
                      QStringLiteral("Comentário da Estação:"));
    lat = edit("lat", QString::fromUtf8(defaults.latitude), 10, &latLabel, QStringLiteral("Latitude:"));
    long_ = edit("long", QString::fromUtf8(defaults.longitude), 10, &longLabel, QStringLiteral("Longitude:"));
    Label23 = label("Label23", QStringLiteral("Tabela:"));
    Label22 = label("Label22", QStringLiteral("AFSK Preamble:"));
    tabela = list("tabela", {QStringLiteral("/"), QStringLiteral("\\")}, defaults.table == "/" ? 0 : 1);
    simbolo = edit("simbolo", QString::fromUtf8(defaults.symbol), 1, &simboloLabel, QStringLiteral("Símbolo:"));
    Button1 = button("Button1", QStringLiteral("ver tabela"));
    preamble = spin("preamble", quorvex::kPreambleRange.low, quorvex::kPreambleRange.high, defaults.preamble);
    Label11 = label("Label11", QStringLiteral("Se usar com VOX\nrecomenda-se 500 a 800"));
    Label13 = label("Label13", QStringLiteral("Dados da Estação (PHG):"));
    Label14 = label("Label14", QStringLiteral("Potência:"));
    Label15 = label("Label15", QStringLiteral("Direção:"));
    Label16 = label("Label16", QStringLiteral("Ganho:"));
    Label17 = label("Label17", QStringLiteral("Altura da Antena:"));
    potencia = list("potencia",
                    quorvex::boardListLabels<quorvex::kPowerEntries>(
                        {"0W", "1W", "4W", "9W", "16W", "25W", "36W", "49W", "64W", "81W"}),
                    defaults.power);
    Label18 = label("Label18", QStringLiteral("Antena:"));
    dir = list("dir",
               quorvex::boardListLabels<quorvex::kDirectionEntries>(
                   {"Omnidir", "45°", "90°", "135°", "180°", "225°", "270°", "315°", "360°"}),
               defaults.direction);
    gain = list("gain",
                quorvex::boardListLabels<quorvex::kGainEntries>(quorvex::kGainLabels),
                defaults.gain);
    alt = list("alt",
               quorvex::boardListLabels<quorvex::kHeightEntries>(
                   {"3 metros", "6 metros", "12 metros", "24 metros", "48 metros", "97 metros", "195 metros"}),
               defaults.height);
    Label12 = label("Label12", QStringLiteral("Telemetria:"));
    tensao = check("tensao", QStringLiteral("Digipeater"), defaults.digipeater);
    temperatura =
        check("temperatura", QStringLiteral("ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE"), defaults.telemetry);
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
    mainwindowlayout::placeControls(*this);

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
    QWidget *previous = mainwindowlayout::describeControls(*this);
    idioma->setAccessibleName(QStringLiteral("Idioma"));
    bar->setAccessibleName(QStringLiteral("Progresso da gravação"));
    toolkit::describeWindowRoles();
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
    on(LazSerial1, &quorvex::PortInterface::lostConnection, &TForm1::LazSerial1LostConnection);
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
    // Closing in the middle of a write would leave the board with part of a configuration: the
    // user is asked, and by default the program waits for the last piece and ends then.
    if (linkState_ == LinkState::Writing && !closeWhenDone_) {
        const int left = quorvex::kWritePieces - writeSession->piecesSent();
        const bool closeNow = toolkit::ask(
            this,
            QStringLiteral("A gravação está em andamento: faltam %1 de %2 partes. Fechar agora deixa a placa com "
                           "a configuração gravada pela metade.\nEsperar: o programa fecha sozinho quando a "
                           "gravação terminar.")
                .arg(left)
                .arg(quorvex::kWritePieces),
            toolkit::SafeAnswer::No, QStringLiteral("Fechar mesmo assim"), QStringLiteral("Esperar"));
        // The write may have ended while the question was open.
        if (!closeNow && (linkState_ == LinkState::Writing || linkState_ == LinkState::Verifying)) {
            closeWhenDone_ = true;
            event->ignore();
            return;
        }
    } else if (linkState_ == LinkState::Writing && closeWhenDone_) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program, also in the middle of a read.
    readSession->cancel();
    writeSession->cancel();
    if (verifySession_)
        verifySession_->cancel();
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

void TForm1::indicativoChange()
{}

void TForm1::comentarioKeyPress()
{}

void TForm1::tensaoChange()
{}

// ---- the configuration record ------------------------------------------------------------------

void TForm1::DecodeConfigLine(QByteArrayView line)
{
    form->decodeLine(line);
}

quorvex::Settings TForm1::currentSettings() const
{
    return form->current();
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
    copiesAction->setEnabled(opensFiles(state));

    switch (row.label4) {
    case Label4Shows::Hidden:
        Label4->hide();
        break;
    case Label4Shows::Reading:
        Label4->setText(QStringLiteral("lendo dados..."));
        Label4->show();
        break;
    case Label4Shows::NoAnswer:
        Label4->setText(QStringLiteral("sem resposta do tracker"));
        Label4->show();
        break;
    case Label4Shows::Verifying:
        Label4->setText(QStringLiteral("verificando a gravação..."));
        Label4->show();
        break;
    }
    // The moments a screen reader user cannot see: the ends with a message say them there.
    switch (state) {
    case LinkState::Reading:
        announce(QStringLiteral("Lendo dados da placa."));
        break;
    case LinkState::GaveUp:
        announce(QStringLiteral("Sem resposta do tracker."));
        break;
    case LinkState::LostConnection:
        announce(QStringLiteral("A conexão com a placa foi perdida."));
        break;
    default:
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

    // The session lists the ports. With one, it opens it, pulses DTR and RTS so that the board
    // restarts and sends its line, and arms the reply timer; a failed open and a board gone during
    // the pulse come back through readFailed. With none or several it ends at once, and the
    // choice of what follows is this click's.
    readSession->start(QString());
    if (readSession->isRunning()) {
        Label5->setText(QStringLiteral("Lendo Quorvex em ") + readSession->device());
        enterState(LinkState::Reading);
        return;
    }
    if (readSession->fault() == quorvex::ReadFault::NoPort) {
        toolkit::showMessage(QStringLiteral("Não foi detectada comunicação com a placa controladora.\n"
                                            "Cheque as conexões, veja se a placa está ligada e se os drivers "
                                            "estão devidamente instalados!"));
        enterState(LinkState::NoPort);
        // Then what the system shows of the adapters plugged in, or what to check.
        const QString causes = words::noPortCauses(searchPorts ? searchPorts() : quorvex::PortSearch{});
        announce(causes);
        toolkit::showMessage(causes);
    } else if (readSession->fault() == quorvex::ReadFault::SeveralPorts) {
        choosePort();
    }
}

// The user picks one of the ports; each pick starts a read of it, until one opens or the chooser
// is closed.
void TForm1::choosePort()
{
    enterState(LinkState::Choosing);
    Form3->offer(readSession->ports());
    const QMetaObject::Connection picks = connect(Form3, &TForm3::chosen, this, &TForm1::readChosenPort);
    Form3->exec();
    disconnect(picks);
    // A read of the chosen port has moved on from Choosing; anything else ended the choice
    // without one.
    if (linkState_ == LinkState::Choosing)
        enterState(LinkState::ChooserCancelled);
}

// A pick of the chooser: the port is opened and the board asked for its line, without a pulse.
// A port that does not open leaves the chooser open for another pick (readFailed has said why).
void TForm1::readChosenPort(const QString &port)
{
    readSession->startChosen(port);
    if (readSession->fault() == quorvex::ReadFault::OpenFailed)
        return;
    if (readSession->isRunning()) {
        Label5->setText(QStringLiteral("Tracker em: ") + port);
        enterState(LinkState::Reading);
    }
    Form3->accept();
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
    connect(writeSession, &WriteSession::pieceSent, this, [this](int count, const QByteArray &piece) {
        WriteStep = count;
        sentPieces_.append(piece);
        bar->setValue(count);
        announce(QStringLiteral("Parte %1 de %2 enviada.").arg(count).arg(quorvex::kWritePieces));
    });
    connect(writeSession, &WriteSession::finished, this, [this] { toolkit::guarded([&] { writeFinished(); }); });
    connect(writeSession, &WriteSession::failed, this,
            [this](quorvex::WriteFault fault, int) { toolkit::guarded([&] { writeFailed(int(fault)); }); });
}

// The accepting tick: the cleaned first line into the controls, then the end of the read, which
// comes also when a column does not convert (the error report follows it).
void TForm1::readAccepted(const QByteArray &line)
{
    form->startRead();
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
        if (readSession->onChosenPort()) {
            // The chooser's own words (a blank before the "!"); it stays open, and so does the choice.
            toolkit::showMessage(words::openFailureText(
                QStringLiteral("Erro ao tentar conectar-se com a porta serial !"), *readSession->openFailure()));
            return;
        }
        toolkit::showMessage(words::openFailureText(QStringLiteral("Erro ao tentar conectar-se com a porta serial!"),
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
        return; // the read click answers these once the session's start is back
    }
}

void TForm1::FinishRead()
{
    enterState(LinkState::ReadDone);
    {
        const FormSettings::Applying applying(*form);
        UpdateBeaconControls();
    }
    // The receive buffer holds the accepted line first.
    form->readTaken(quorvex::firstLine(Memo1).toByteArray());
    otherBoardAgreed_.clear();
    changes->boardHolds(false);
    files->readCompleted();
    announce(QStringLiteral("Leitura concluída. ") + changes->text());
}

// ---- writing the tracker -----------------------------------------------------------------------

QString TForm1::writeRefusal() const
{
    // The one check before every write, in the words the window uses for it everywhere: the
    // fields the user edited. The others go back as the line the form came from holds them, and
    // are not held to it.
    const quorvex::Settings values = form->editedValues();
    if (const auto problem = quorvex::findSettingsProblem(values))
        return words::settingsProblemSentence(*problem, values)
               + QStringLiteral("\nCorrija o campo e grave novamente.");
    return {};
}

void TForm1::setSettingsControlsEnabled(bool on)
{
    // While the pieces go out the window shows what is being sent: nothing can be edited.
    const FormSettings::Applying applying(*form);
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        form->control(info.field)->setEnabled(on);
    if (on)
        UpdateBeaconControls();
    else
        for (QWidget *label : std::initializer_list<QWidget *>{Label9, Label10, latLabel, longLabel})
            label->setEnabled(false);
}

void TForm1::announce(const QString &text)
{
    announcer->setAccessibleName(text);
    emit announced(text);
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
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
    if (const QString refusal = writeRefusal(); !refusal.isEmpty()) {
        toolkit::showMessage(refusal);
        return;
    }
    // Another station's file or copy over this board: asked once for each such file.
    if (form->fromAnotherBoard() && otherBoardAgreed_ != form->baseLine()) {
        const QString question =
            QStringLiteral("As configurações na janela são de %1 (%2), outra placa; a placa lida é %3.\n"
                           "Gravar nesta placa as configurações da outra?")
                .arg(FormSettings::stationOf(form->baseLine()),
                     form->fileIsCopy ? QStringLiteral("uma cópia guardada") : QStringLiteral("um arquivo"),
                     FormSettings::stationOf(form->boardLine()));
        if (!toolkit::ask(this, question, toolkit::SafeAnswer::No))
            return;
        otherBoardAgreed_ = form->baseLine();
    }
    // No write replaces the board's settings with no way back.
    if (!files->keepCopyBeforeWriting())
        return;

    WriteStep = 0;
    bar->setValue(0);
    sentPieces_.clear();
    // The line is taken at the first tick and the PHG digits at the last, from what the form
    // holds then; the settings controls take no edit meanwhile.
    writeSession->start(quorvex::WriteSource{
        [this]() -> std::optional<QByteArray> {
            refusal_ = writeRefusal();
            const std::optional<QByteArray> outgoing = form->outgoingLine();
            if (!refusal_.isEmpty() || !outgoing)
                return std::nullopt;
            // Where the received line holds the four PHG digits, which go at the last tick,
            // ConfigLine holds the comment's last four of its 100 bytes, which are never sent.
            const int phg = quorvex::receivedColumns(quorvex::Field::Power).first - 1;
            const QByteArray comment = quorvex::encodeField(currentSettings(), quorvex::Field::Comment);
            ConfigLine = outgoing->left(phg) + quorvex::padRight(comment.mid(quorvex::kReceivedCommentWidth, 4), 4, ' ')
                         + outgoing->mid(phg + 4);
            return ConfigLine;
        },
        [this] {
            const quorvex::ColumnRange power = quorvex::receivedColumns(quorvex::Field::Power);
            if (const auto outgoing = form->outgoingLine())
                return quorvex::columns(*outgoing, power.first, 4).toByteArray();
            return BuildPhgDigits();
        }});
    setSettingsControlsEnabled(false);
    enterState(LinkState::Writing);
    announce(QStringLiteral("Gravando dados na placa."));
}

void TForm1::Timer2Timer()
{
    writeSession->tick();
}

// After the sixth piece the board is given the time of one more piece to store what it got, then
// restarted and read back, as the command line verifies a write.
void TForm1::writeFinished()
{
    writeSession->cancel();
    enterState(LinkState::Verifying);
    announce(QStringLiteral("Todas as partes foram enviadas. Verificando o que a placa guardou."));
    QTimer::singleShot(Timer2->interval(), this, [this] { toolkit::guarded([&] { startVerify(); }); });
}

void TForm1::startVerify()
{
    if (linkState_ != LinkState::Verifying)
        return;
    quorvex::ReadTiming timing;
    timing.replyInterval = std::chrono::milliseconds(Timer1->interval());
    // What the board holds now, not a line it sent before the restart.
    timing.onlyAfterTheRestart = true;
    timing.acceptWholeLineAtOnce = true;
    // The read's session hears the port no more: the read back takes every byte that comes.
    readSession->cancel();
    delete verifySession_;
    verifySession_ = new quorvex::ReadSession(LazSerial1, timing, this);
    connect(verifySession_, &quorvex::ReadSession::accepted, this,
            [this](const QByteArray &line) { toolkit::guarded([&] { verifyAccepted(line); }); });
    connect(verifySession_, &quorvex::ReadSession::failed, this,
            [this](quorvex::ReadFault) { toolkit::guarded([&] { verifyUnanswered(); }); });
    verifySession_->start(LazSerial1->device());
}

// The line of every message after the pieces went out that names the copy kept before them.
QString TForm1::copyNote() const
{
    if (files->copyBeforeWrite().isEmpty())
        return {};
    return QStringLiteral("\nAs configurações anteriores estão guardadas em %1").arg(files->copyBeforeWrite());
}

void TForm1::verifyAccepted(const QByteArray &line)
{
    verifySession_->cancel();
    const QByteArray expected = quorvex::receivedLineFromPieces(sentPieces_);
    const std::vector<quorvex::ColumnDifference> differences = quorvex::compareReceivedLines(expected, line);
    form->boardNowHolds(line.left(quorvex::kConfigLineLength));
    const QString copy = copyNote();
    if (differences.empty()) {
        enterState(LinkState::Completing);
        changes->boardHolds(true);
        const QString done = QStringLiteral("Configurações enviadas ao tracker!\n"
                                            "Desligue-o e religue-o para as novas configurações!\n"
                                            "Verificado: a placa guarda o que foi enviado.")
                             + copy;
        announce(done);
        toolkit::showMessage(done);
        WriteStep = 0;
        enterState(LinkState::Ended);
        requestTermination();
        return;
    }
    // The board holds something else: the window stays, marks what a write would still change,
    // and a write may start again.
    QStringList fields;
    for (const quorvex::ColumnDifference &difference : differences)
        if (const QString name = words::fieldName(difference.field); !fields.contains(name))
            fields << name;
    WriteStep = 0;
    setSettingsControlsEnabled(true);
    enterState(LinkState::VerifyFailed);
    changes->update();
    const QString failed =
        QStringLiteral("A verificação falhou: a placa devolveu outros valores do que os enviados em: "
                       "%1.\nOs campos marcados mostram o que ainda difere; confira-os e grave "
                       "novamente.")
            .arg(fields.join(QStringLiteral(", ")))
        + copy;
    announce(failed);
    toolkit::showMessage(failed);
    endIfAsked();
}

void TForm1::verifyUnanswered()
{
    WriteStep = 0;
    setSettingsControlsEnabled(true);
    enterState(LinkState::Unverified);
    const QString copy = copyNote();
    const QString unverified =
        QStringLiteral("As seis partes foram enviadas, mas a placa não respondeu à leitura de volta: não foi possível "
                       "verificar a gravação.\nFaça a leitura dos dados para conferir o que a placa guarda.")
        + copy;
    announce(unverified);
    toolkit::showMessage(unverified);
    endIfAsked();
}

void TForm1::endIfAsked()
{
    // The user closed the window during the write and chose to wait for its end.
    if (closeWhenDone_)
        requestTermination();
}

void TForm1::writeFailed(int fault)
{
    setSettingsControlsEnabled(true);
    if (quorvex::WriteFault(fault) == quorvex::WriteFault::Refused) {
        WriteStep = 0;
        enterState(LinkState::WriteRefused);
        announce(refusal_);
        toolkit::showMessage(refusal_);
        endIfAsked();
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
    const QString failed = QStringLiteral("A configuração não foi gravada por completo no tracker: "
                                          "a comunicação com a placa falhou.\n"
                                          "Reconecte a placa, faça a leitura dos dados e grave novamente.");
    announce(failed);
    toolkit::showMessage(failed);
    endIfAsked();
}

// ---- settings files and the symbol picture -----------------------------------------------------

void TForm1::createFileControls()
{
    using namespace mainwindowlayout;
    auto button = [this](const char *name, const QString &caption, const QRect &place) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setGeometry(place);
        return b;
    };
    openFileButton = button("openFileButton", QStringLiteral("Abrir arquivo…"), kOpenButton);
    saveFileButton = button("saveFileButton", QStringLiteral("Salvar arquivo…"), kSaveButton);
    toolkit::setHint(openFileButton,
                     QStringLiteral("Abre um arquivo de configurações (.json), salvo por este programa ou pelo "
                                    "quorvex-cli, e mostra as configurações dele na janela (Ctrl+O); as cópias "
                                    "guardadas antes de cada gravação estão em \"Cópias anteriores…\" (Ctrl+H, "
                                    "ou o botão direito na janela). Nada é enviado ao tracker antes de você "
                                    "gravar."));
    toolkit::setHint(saveFileButton,
                     QStringLiteral("Salva as configurações mostradas na janela num arquivo (.json), que depois "
                                    "pode ser aberto aqui ou restaurado com o quorvex-cli (Ctrl+S)."));

    openFileAction = new QAction(QStringLiteral("Abrir arquivo…"), this);
    openFileAction->setObjectName(QStringLiteral("openFileAction"));
    openFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveFileAction = new QAction(QStringLiteral("Salvar arquivo…"), this);
    saveFileAction->setObjectName(QStringLiteral("saveFileAction"));
    saveFileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    copiesAction = new QAction(QStringLiteral("Cópias anteriores…"), this);
    copiesAction->setObjectName(QStringLiteral("copiesAction"));
    copiesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The window's own actions: their keys work wherever the focus is, and a right click on the
    // window (not on an edit box, which has its own menu) offers them.
    addAction(openFileAction);
    addAction(saveFileAction);
    addAction(copiesAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto guardedCall = [this](void (TForm1::*handler)()) {
        return [this, handler] { toolkit::guarded([&] { (this->*handler)(); }); };
    };
    connect(openFileButton, &QPushButton::clicked, this, guardedCall(&TForm1::openFileClick));
    connect(saveFileButton, &QPushButton::clicked, this, guardedCall(&TForm1::saveFileClick));
    connect(openFileAction, &QAction::triggered, this, guardedCall(&TForm1::openFileClick));
    connect(saveFileAction, &QAction::triggered, this, guardedCall(&TForm1::saveFileClick));
    connect(copiesAction, &QAction::triggered, this, guardedCall(&TForm1::copiesClick));

    // Read by rows, the band under the read button comes right after it.
    setTabOrder(btCarregarConf, openFileButton);
    setTabOrder(openFileButton, saveFileButton);
    setTabOrder(saveFileButton, SmartBeacon);

    changesLine = new QLabel(this);
    changesLine->setObjectName(QStringLiteral("changesLine"));
    changesLine->setGeometry(kChangesLine);
    changesLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    symbolPicture = new QLabel(this);
    symbolPicture->setObjectName(QStringLiteral("symbolPicture"));
    symbolPicture->setGeometry(kSymbolPicture);
    symbolPicture->setAlignment(Qt::AlignCenter);
    symbolPicture->setAccessibleName(QStringLiteral("Símbolo escolhido"));
    symbolPicture->setAccessibleDescription(
        QStringLiteral("O símbolo da tabela e do caractere escolhidos, como aparece na tabela de símbolos."));
    connect(tabela, &QComboBox::currentIndexChanged, this, [this] { updateSymbolPicture(); });
    connect(simbolo, &QLineEdit::textChanged, this, [this] { updateSymbolPicture(); });
    // The first picture waits for the window's first paint (eventFilter): nothing is decoded for
    // a window that is not shown yet. It is the icon's own 24 px picture, never the whole chart.
    symbolPicture->installEventFilter(this);
}

void TForm1::updateSymbolPicture()
{
    const QPixmap picture = symbols::symbolPicture(tabela->currentText(), simbolo->text());
    symbolPicture->setPixmap(picture);
    symbolPictureSet_ = true;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == symbolPicture && !symbolPictureSet_)
        QTimer::singleShot(0, this, [this] { updateSymbolPicture(); });
    return QWidget::eventFilter(watched, event);
}

void TForm1::copiesClick()
{
    if (!opensFiles(linkState_)) {
        toolkit::showMessage(QStringLiteral("Espere a gravação terminar para abrir um arquivo."));
        return;
    }
    // Each copy against what a write would send now.
    const std::optional<QByteArray> outgoing = form->outgoingLine();
    const std::optional<quorvex::Settings> sending = outgoing ? quorvex::settingsOfKeptLine(*outgoing) : std::nullopt;
    CopiesDialog dialog(files->backupFolder, sending ? *sending : form->current(), this);
    if (dialog.exec() == QDialog::Accepted && !dialog.chosen().isEmpty())
        files->open(dialog.chosen());
}

void TForm1::openFileClick()
{
    files->openClick();
}

void TForm1::saveFileClick()
{
    files->saveClick();
}

bool TForm1::openSettingsFile(const QString &path)
{
    return files->open(path);
}

bool TForm1::saveSettingsFile(const QString &path)
{
    return files->save(path);
}

bool TForm1::hasPendingFile() const
{
    return files->hasPendingFile();
}

// ---- update check ------------------------------------------------------------------------------

void TForm1::Button3Click()
{
    // The download goes to a private temporary file of our own, never to a "quorvex.txt" that
    // the user may keep in the working directory.
    const auto verdict =
        quorvex::checkForUpdate(Memo1, AppVersion, quorvex::updateFileUrl(updateHost), quorvex::processNumberFormat());
    if (verdict == quorvex::UpdateVerdict::NoDownload)
        return;
    const QByteArray page = quorvex::makerPageUrl(updateHost);
    toolkit::showMessage(words::updateMessage(verdict, page));
    if (verdict == quorvex::UpdateVerdict::NewVersion)
        toolkit::openUrl(QString::fromUtf8(page));
}
