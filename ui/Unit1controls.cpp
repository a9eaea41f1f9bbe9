// The main window's controls: made, named, laid out at their fixed places, described for screen
// readers and joined to their handlers.

#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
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

using quorvex::Field;

namespace {

// Builds the main window's widgets in passes: one makes and names them with their starting values,
// one places them and sets fonts, colours and key filters, one describes them for screen readers,
// and one joins their signals to the handlers. The later passes dereference the member pointers
// that createControls fills, so it has to run first. The port, the sessions and their two timers
// are not made here: createControls names the timers and connectHandlers listens to the port, so
// these must exist beforehand.
QFont lookFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

// Each widget gets the window as its parent, which owns and deletes it, so the member pointers
// must not be deleted by hand. The starting values are set while no handler is connected, so
// filling the controls here runs none of the change handlers.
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
    // The entries go in before the selection, because an index means nothing to an empty list: Qt
    // would drop it and then select the first entry added. An index beyond the last entry leaves
    // nothing selected.
    auto list = [this](const char *name, const QStringList &entries, int selected) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(entries);
        c->setCurrentIndex(selected);
        return c;
    };
    // The range must be set before the value. A new QSpinBox accepts 0 to 99, so a value of 500
    // set first would be cut to 99 and stay there after the range was widened.
    auto spin = [this](const char *name, int min, int max, int value) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(min, max);
        s->setValue(value);
        s->setAlignment(Qt::AlignCenter);
        return s;
    };
    // Makes the edit box and its caption label together. The label goes back through `caption`,
    // which must point at the member that keeps it, and its object name is derived from the
    // field's: "lat" gives "latLabel".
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
    // One unit stands for one piece of the configuration line. WriteStep runs from 0 to 6 as well,
    // so a bar value of 3 is half the line sent.
    bar->setRange(0, 6);
    bar->setValue(0);
    bar->setTextVisible(false);
    Label19 = label("Label19", QStringLiteral("Gravando dados na placa:"));
    Label4 = label("Label4", QStringLiteral("lendo dados..."));
    Label6 = label("Label6", QStringLiteral("2. Configurações:"));
    SmartBeacon = check("SmartBeacon", words::fieldLabel(Field::SmartBeacon), defaults.smartBeacon);
    Label7 = label("Label7", words::fieldCaption(Field::Ssid));
    Label8 = label("Label8", words::fieldCaption(Field::Path));
    Label9 = label("Label9", words::fieldCaption(Field::Interval));
    indicativo =
        edit("indicativo", QString::fromUtf8(defaults.callsign), 6, &indicativoLabel, words::fieldCaption(Field::Callsign));
    Label2 = label("Label2", QStringLiteral("-"));
    // The box enforces these limits itself, for typed values and for values set by the program.
    // They come from the shared quorvex constants, so a changed range needs no change here.
    ssid = spin("ssid", quorvex::kSsidRange.low, quorvex::kSsidRange.high, defaults.ssid);
    wide = list("wide", quorvex::boardListLabels<quorvex::kPathEntries>(quorvex::kPathLabels),
                defaults.path);
    intervalo = spin("intervalo", quorvex::kIntervalRange.low, quorvex::kIntervalRange.high, defaults.interval);
    Label10 = label("Label10", QStringLiteral("segundos"));
    posicaofixa = check("posicaofixa", words::fieldLabel(Field::FixedPosition), defaults.fixedPosition);
    comentario = edit("comentario", QStringLiteral("Tracker APRS - ") + makerHost(), 50, &comentarioLabel,
                      words::fieldCaption(Field::Comment));
    lat = edit("lat", QString::fromUtf8(defaults.latitude), 10, &latLabel, words::fieldCaption(Field::Latitude));
    long_ = edit("long", QString::fromUtf8(defaults.longitude), 10, &longLabel, words::fieldCaption(Field::Longitude));
    Label23 = label("Label23", words::fieldCaption(Field::Table));
    Label22 = label("Label22", words::fieldCaption(Field::Preamble));
    // The settings record holds the table as a character while the list needs a position: "/"
    // selects entry 0, and any other value selects entry 1.
    tabela = list("tabela", quorvex::boardListLabels<2>(quorvex::kSymbolTables), defaults.table == "/" ? 0 : 1);
    simbolo = edit("simbolo", QString::fromUtf8(defaults.symbol), 1, &simboloLabel, words::fieldCaption(Field::Symbol));
    Button1 = button("Button1", QStringLiteral("ver tabela"));
    preamble = spin("preamble", quorvex::kPreambleRange.low, quorvex::kPreambleRange.high, defaults.preamble);
    Label11 = label("Label11", QStringLiteral("Se usar com VOX\nrecomenda-se 500 a 800"));
    Label13 = label("Label13", QStringLiteral("Dados da Estação (PHG):"));
    Label14 = label("Label14", words::fieldCaption(Field::Power));
    Label15 = label("Label15", words::fieldCaption(Field::Direction));
    Label16 = label("Label16", words::fieldCaption(Field::Gain));
    Label17 = label("Label17", words::fieldCaption(Field::Height));
    // The record's power is used directly as the list position, so the order of the entries is
    // part of the data and must not be rearranged. Entry n stands for n squared watts: position 3
    // is "9W" and position 9 is "81W".
    potencia = list("potencia",
                    quorvex::boardListLabels<quorvex::kPowerEntries>(
                        {"0W", "1W", "4W", "9W", "16W", "25W", "36W", "49W", "64W", "81W"}),
                    defaults.power);
    Label18 = label("Label18", QStringLiteral("Antena:"));
    // Position 0 is the antenna without a direction, and each later position adds 45 degrees, so 6
    // stands for 270° and 8 for 360°. North is therefore 360°, not an entry of 0°.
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
    Label12 = label("Label12", words::fieldCaption(Field::Telemetry));
    // The member names do not match what these two boxes hold: tensao carries the digipeater
    // setting, and temperatura carries the whole telemetry setting, voltage included. Go by the
    // fields used here when reading or setting them.
    tensao = check("tensao", words::fieldLabel(Field::Digipeater), defaults.digipeater);
    temperatura =
        check("temperatura", QStringLiteral("ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE"), defaults.telemetry);
    Button2 = button("Button2", writeCaption());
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
    // With this policy a right click on Button1 only emits customContextMenuRequested, which
    // connectHandlers answers by opening PopupMenu1. Under the default policy the signal would not
    // come and the menu would stay out of reach.
    Button1->setContextMenuPolicy(Qt::CustomContextMenu);

    // The timers belong to the read and write sessions. Only their object names are set here, so
    // they can be found under the same names as the members.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));

    // Hidden from the start; nothing ever shows idioma, Label21, Button3 or tensao.
    for (QWidget *w : std::initializer_list<QWidget *>{idioma, bar, Label19, Label4, tensao, Label21, Button3})
        w->hide();

    // Enabled states at start are those the beacon rule gives with SmartBeacon checked.
    for (QWidget *w : std::initializer_list<QWidget *>{intervalo, posicaofixa, lat, long_, Label9, Label10})
        w->setEnabled(false);
    // The captions are separate widgets, not children of their fields, so disabling lat and long_
    // does not grey them. They have to be switched together with the fields.
    latLabel->setEnabled(false);
    longLabel->setEnabled(false);
    // The window starts in LinkState::Idle with writing off. From then on enterState sets the
    // buttons, by the row of the state it enters.
    Button2->setEnabled(false);
}

// Font sizes are given in pixels because the controls have fixed places: sizes in points would
// grow with the screen's resolution setting while the boxes stayed as they are, and the text would
// be cut.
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

    // Each palette starts as a copy of the label's own and changes only the text colour, so the
    // other colours stay those of the style.
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);
    Label19->setPalette(red);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 61, 255));
    Label3->setPalette(blue);

    for (QLabel *centred : std::initializer_list<QLabel *>{Label1, Label5, Label4, Label3})
        centred->setAlignment(Qt::AlignCenter);
    // setAlignment replaces both directions at once, so the vertical centring has to be repeated
    // beside AlignRight or the text would move to the top of its box.
    Label20->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    simbolo->setAlignment(Qt::AlignCenter);
    lat->setAlignment(Qt::AlignCenter);
    long_->setAlignment(Qt::AlignCenter);

    // The filter judges one character at a time and knows nothing of the text around it, so
    // passing it does not mean that the whole field is a valid coordinate.
    toolkit::installKeyFilter(lat, &TForm1::isCoordinateKey);
    toolkit::installKeyFilter(long_, &TForm1::isCoordinateKey);
}

void TForm1::describeControls()
{
    // The call returns the widget after which the tab order continues, and Label3 is hung on it
    // below. A control added to the layout's own chain therefore still comes before the link.
    QWidget *previous = mainwindowlayout::describeControls(*this);
    // These two show no caption that a screen reader could speak, so they need a name. The buttons
    // below are already named by their text and get only a description.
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
        // The signal's arguments are dropped, so a handler must read the new state from the
        // control itself. Having `this` as context ends the connection when the window is
        // destroyed.
        connect(sender, signal, this, [this, handler] { toolkit::guarded([&] { (this->*handler)(); }); });
    };
    // toggled also comes when the program sets a box, not only on a click, so the rule between the
    // beacon and position controls is applied to loaded settings too.
    on(SmartBeacon, &QCheckBox::toggled, &TForm1::SmartBeaconChange);
    on(posicaofixa, &QCheckBox::toggled, &TForm1::posicaofixaChange);
    on(tensao, &QCheckBox::toggled, &TForm1::tensaoChange);
    on(Label3, &toolkit::LinkLabel::clicked, &TForm1::Label3Click);
    on(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    on(MenuItem1, &QAction::triggered, &TForm1::MenuItem1Click);
    // activated comes only when the user picks an entry; selecting one from code does not run the
    // handler.
    on(idioma, &QComboBox::activated, &TForm1::idiomaChange);
    // The two signals differ on purpose of use: textChanged also reports a callsign set by the
    // program, while textEdited below reports only the user's own editing, so loading a comment
    // does not run comentarioKeyPress.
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
