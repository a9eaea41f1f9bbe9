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


QByteArray ConfigLine;
int WriteStep = 0;
int ReadAttempts = 0;
QByteArray AppVersion;
TForm1 *Form1 = nullptr;

QString TForm1::writeCaption()
{
    return QStringLiteral("3. Gravar Dados no Tracker");
}

QString TForm1::makerHost()
{
    return QStringLiteral(QUORVEX_MAKER_HOST);
}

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
