// The main window's side of the link: the read, the write in six pieces and the check after it,
// each moved through enterState and told to the user and to screen readers.

#include "Unit1.h"

#include "Unit3.h"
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
                                                       : writeCaption());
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
    if (!quorvex::isSymbolTable(tabela->currentText().toUtf8())) {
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
            // The PHG digits go at the last tick, from what the form holds then.
            ConfigLine = quorvex::outgoingFromReceivedLine(*outgoing, currentSettings());
            return ConfigLine;
        },
        [this] {
            if (const auto outgoing = form->outgoingLine())
                return quorvex::receivedPhgDigits(*outgoing);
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
