// The main window's settings files: opening, saving and the copies kept before every write, and
// the symbol's picture beside its field.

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
#include "linklabel.h"
#include "mainwindowlayout.h"
#include "messagebox.h"
#include "readsession.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsfiles.h"
#include "symbolpicture.h"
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

// ---- settings files and the symbol picture -----------------------------------------------------

void TForm1::createFileControls()
{
    using namespace mainwindowlayout;
    // Unlike the helper in createControls, this one also takes the button's rectangle, so the file
    // buttons get their places right here, from the constants in mainwindowlayout.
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
    // Qt builds the menu from the window's actions in the order they were added: open, save,
    // copies. A further action added to the window would appear in it without more code.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Returns a slot that runs the handler behind the same guard as in connectHandlers. The member
    // pointer is captured by value because the connection lives on long after this call has
    // returned.
    auto guardedCall = [this](void (TForm1::*handler)()) {
        return [this, handler] { toolkit::guarded([&] { (this->*handler)(); }); };
    };
    // Each button and its action lead to the same handler, so a click, a key and the context menu
    // behave alike.
    connect(openFileButton, &QPushButton::clicked, this, guardedCall(&TForm1::openFileClick));
    connect(saveFileButton, &QPushButton::clicked, this, guardedCall(&TForm1::saveFileClick));
    connect(openFileAction, &QAction::triggered, this, guardedCall(&TForm1::openFileClick));
    connect(saveFileAction, &QAction::triggered, this, guardedCall(&TForm1::saveFileClick));
    connect(copiesAction, &QAction::triggered, this, guardedCall(&TForm1::copiesClick));

    // Read by rows, the band under the read button comes right after it.
    setTabOrder(btCarregarConf, openFileButton);
    // Each call continues from the widget placed by the one before, which gives read, open, save,
    // SmartBeacon. Swapping the calls could break the chain.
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
    // The picture depends on both the table and the character, so a change of either redraws it.
    // Both signals also come for values set by the program, so settings loaded into the window
    // update the picture too.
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
    // Setting the picture makes the label paint again. Without this flag eventFilter would answer
    // that paint with another update, and so on without end. A change of table or symbol before
    // the first paint sets it too, and the paint then asks for nothing.
    symbolPictureSet_ = true;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The zero timer puts the update off until the current paint is over, since the label should
    // not be given new contents while it is drawing. If it paints twice before the timer fires,
    // the same picture is merely set twice.
    if (event->type() == QEvent::Paint && watched == symbolPicture && !symbolPictureSet_)
        QTimer::singleShot(0, this, [this] { updateSymbolPicture(); });
    // The event is passed on, not consumed: returning true for a paint would leave the label
    // undrawn.
    return QWidget::eventFilter(watched, event);
}

void TForm1::copiesClick()
{
    // Checked before the dialog opens, because a chosen copy would replace the values in the
    // controls while a write is still running.
    if (!opensFiles(linkState_)) {
        toolkit::showMessage(QStringLiteral("Espere a gravação terminar para abrir um arquivo."));
        return;
    }
    // Each copy against what a write would send now.
    const std::optional<QByteArray> outgoing = form->outgoingLine();
    // Either step can come back empty: the form may give no outgoing line, or the line may not
    // turn into settings. In both cases the dialog compares the copies with the form's current
    // values instead, so it has something to compare with.
    const std::optional<quorvex::Settings> sending = outgoing ? quorvex::settingsOfKeptLine(*outgoing) : std::nullopt;
    CopiesDialog dialog(files->backupFolder, sending ? *sending : form->current(), this);
    // Cancelling, or accepting with nothing chosen, leaves the form as it was. A chosen copy takes
    // the same path as any other settings file.
    if (dialog.exec() == QDialog::Accepted && !dialog.chosen().isEmpty())
        files->open(dialog.chosen());
}

// This and saveFileClick are thin members of the window because guardedCall takes TForm1 member
// pointers; the work is done by SettingsFiles.
void TForm1::openFileClick()
{
    files->openClick();
}

void TForm1::saveFileClick()
{
    files->saveClick();
}

// Opens a known path without asking for one, and hands back the result of SettingsFiles unchanged.
bool TForm1::openSettingsFile(const QString &path)
{
    return files->open(path);
}

bool TForm1::saveSettingsFile(const QString &path)
{
    return files->save(path);
}

// The window keeps no flag of its own for this, so its answer cannot drift from what SettingsFiles
// holds.
bool TForm1::hasPendingFile() const
{
    return files->hasPendingFile();
}
