#pragma once

// The main window: the settings controls (the only store of the tracker's configuration), the
// rule between the beacon and position controls, and the read, write and update handlers.

#include <QByteArray>
#include <QByteArrayList>
#include <QWidget>
#include <chrono>
#include <functional>

#include "configline.h"
#include "formsettings.h"
#include "linkstate.h"
#include "portsearch.h"

class QCheckBox;
class QComboBox;
class ChangeMarks;
class FirstHour;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class SettingsFiles;

namespace toolkit {
class LinkLabel;
}
namespace quorvex {
class PortInterface;
class ReadSession;
class WriteSession;
} // namespace quorvex

// Globals of the unit, as the rest of the program knows them.
extern QByteArray ConfigLine; // the outgoing configuration line of the current write
extern int WriteStep;         // pieces sent in the current write (0..6)
extern int ReadAttempts;      // reply ticks of the current read
extern QByteArray AppVersion; // "1.4", set when the main window is created

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // The window reads and writes the board on `port`, which stays the caller's and must outlive
    // the window.
    explicit TForm1(quorvex::PortInterface *port, QWidget *parent = nullptr);
    ~TForm1() override;

    // Settings controls.
    QLineEdit *indicativo;
    QSpinBox *ssid;
    QComboBox *wide;
    QLineEdit *comentario;
    QComboBox *tabela;
    QLineEdit *simbolo;
    QCheckBox *SmartBeacon;
    QSpinBox *intervalo;
    QCheckBox *posicaofixa;
    QLineEdit *lat;
    QLineEdit *long_; // "long" in the stored layout; a reserved word here
    QSpinBox *preamble;
    QComboBox *potencia;
    QComboBox *dir;
    QComboBox *gain;
    QComboBox *alt;
    QCheckBox *temperatura;
    QCheckBox *tensao;

    // The labels that stand above the edit boxes.
    QLabel *indicativoLabel;
    QLabel *comentarioLabel;
    QLabel *simboloLabel;
    QLabel *latLabel;
    QLabel *longLabel;

    // Other controls.
    QLabel *Label1;
    QPushButton *btCarregarConf;
    QLabel *Label5;
    QLabel *Label4;
    QLabel *Label19;
    QProgressBar *bar;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label16;
    QLabel *Label17;
    QLabel *Label18;
    QLabel *Label2;
    QLabel *Label22;
    QLabel *Label23;
    QPushButton *Button1;
    QPushButton *Button2;
    toolkit::LinkLabel *Label3;
    QLabel *Label20;
    QPushButton *Button3;
    QComboBox *idioma;
    QLabel *Label21;
    QMenu *PopupMenu1;
    QAction *MenuItem1;

    // Components without a window. The read and the write are the link's sessions, the same the
    // command line runs; the window drives them and shows what they report. Timer1, Memo1 and
    // ReadAttempts are the read session's reply timer, receive buffer and tick count; Timer2,
    // WriteStep and ConfigLine the write session's pacing timer, pieces sent and line.
    quorvex::PortInterface *LazSerial1;
    quorvex::ReadSession *readSession;
    quorvex::WriteSession *writeSession;
    QByteArray &Memo1; // the receive buffer: bytes exactly as they came
    QTimer *Timer1;
    QTimer *Timer2;

    // The maker's web site that the update check asks; tests point it at a local server.
    QByteArray updateHost;

    // Ends the program after a completed write; tests replace it to observe the request.
    std::function<void()> requestTermination;

    void UpdateBeaconControls();
    void DecodeConfigLine(QByteArrayView line);
    void BuildConfigLine();
    QByteArray BuildPhgDigits() const;
    quorvex::Settings currentSettings() const;

    void FinishRead();

    // The read and write lifecycle: every handler moves it through enterState, which applies the
    // state's row of kLinkRows to the port, the buttons, the labels, the bar and the timers.
    LinkState linkState() const { return linkState_; }
    void enterState(LinkState state);

    // Event handlers.
    void FormCreate();
    void SmartBeaconChange();
    void posicaofixaChange();
    void Label3Click();
    void Button1Click();
    void MenuItem1Click();
    void idiomaChange();
    void indicativoChange();
    void comentarioKeyPress();
    void tensaoChange();
    void btCarregarConfClick();
    void Timer1Timer();
    void Button2Click();
    void Timer2Timer();
    void Button3Click();
    void LazSerial1LostConnection();

    static bool isCoordinateKey(QChar key);

    // ---- settings files and the symbol picture -----------------------------------------------
    // Beside the specified controls, in the band under the read button and beside the symbol
    // field.
    QLabel *symbolPicture;
    QPushButton *openFileButton;
    QPushButton *saveFileButton;
    QAction *openFileAction; // Ctrl+O, also in the window's context menu
    QAction *saveFileAction; // Ctrl+S
    QAction *copiesAction;   // Ctrl+H: the copies kept before every write, to open one
    // What changed since the board last told its settings: the marks and the line that names them.
    QLabel *changesLine;
    // What a screen reader is told of a read or a write as it goes, begins and ends: its
    // accessible name; nothing on the screen.
    QLabel *announcer;
    void announce(const QString &text);

signals:
    // Each text told to a screen reader, as it is told.
    void announced(const QString &text);

public:
    ChangeMarks *changes;
    // A position pasted in any usual form, the map link, and advice beside the fields.
    FirstHour *firstHour;
    // Why no port came, as the system shows it; tests put their own in its place.
    std::function<quorvex::PortSearch()> searchPorts;

    // The controls as a settings record, and where their values came from; settings files are
    // opened into it and saved from it.
    FormSettings *form;
    SettingsFiles *files;

    // The files' buttons and keys, and the ways tests open and save a file without a dialog.
    bool openSettingsFile(const QString &path);
    bool saveSettingsFile(const QString &path);
    void openFileClick();
    void saveFileClick();
    void copiesClick();
    bool hasPendingFile() const;
    void updateSymbolPicture();

    // Where the form's values came from, and whether anything changed them since. Only values
    // the program itself put there (a read, an accepted file) count as unedited; any other change
    // of a settings control, by the user or by anyone else, is an edit.
    using FormSource = FormSettings::Source;
    FormSource formSource() const { return form->source(); }
    bool formEdited() const { return form->edited(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void applyLayout();
    void describeControls();
    void connectHandlers();
    void connectSessions();
    void readAccepted(const QByteArray &line);
    void readFailed(int fault);
    void choosePort();
    void readChosenPort(const QString &port);
    void writeFailed(int fault);
    void writeFinished();
    void startVerify();
    void verifyAccepted(const QByteArray &line);
    void verifyUnanswered();
    void setSettingsControlsEnabled(bool on);
    void endIfAsked();
    QString copyNote() const;
    void failWrite();
    QString writeRefusal() const;
    void createFileControls();
    // The write button's caption when no write runs, and the maker's site the window names.
    static QString writeCaption();
    static QString makerHost();

    // The first picture waits for the window's first paint.
    bool symbolPictureSet_ = false;
    LinkState linkState_ = LinkState::Idle;
    QString refusal_;                               // why the write's first tick refused it, for the message
    QByteArrayList sentPieces_;                     // the pieces of the current write, as sent
    quorvex::ReadSession *verifySession_ = nullptr; // the read back after a write
    QByteArray otherBoardAgreed_;                   // the other board's line the user agreed to write over this one
    bool closeWhenDone_ = false;                    // the user closed the window during a write, and chose to wait
};

extern TForm1 *Form1;
