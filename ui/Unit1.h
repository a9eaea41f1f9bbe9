#pragma once

// The main window: the settings controls (the only store of the tracker's configuration), the
// rule between the beacon and position controls, and the read, write and update handlers.

#include <QByteArray>
#include <QWidget>
#include <chrono>
#include <functional>

#include "configline.h"
#include "linkstate.h"

#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QJsonObject;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace toolkit {
class LinkLabel;
}
namespace quorvex {
class SerialPort;
class ReadSession;
class WriteSession;
}

// Globals of the unit, as the rest of the program knows them.
extern QByteArray ConfigLine;   // the outgoing configuration line of the current write
extern int WriteStep;           // pieces sent in the current write (0..6)
extern int ReadAttempts;        // reply ticks of the current read
extern QByteArray AppVersion;   // "1.4", set when the main window is created

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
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
    quorvex::SerialPort *LazSerial1;
    quorvex::ReadSession *readSession;
    quorvex::WriteSession *writeSession;
    QByteArray &Memo1; // the receive buffer: bytes exactly as they came
    QTimer *Timer1;
    QTimer *Timer2;

    // The maker's web site that the update check asks; tests point it at a local server.
    QByteArray updateHost;
    // Where the copy kept before every write goes; tests point it at a folder of their own.
    QString backupFolder;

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

    // The bytes the board sent for a text field, when the box still shows what was decoded from
    // them; otherwise the UTF-8 of the box's text. What is not edited goes back byte for byte.
    QByteArray fieldBytes(const QLineEdit *box) const;
    // The texts as the board sent them (the bytes kept for each text box), for the check of what
    // the next read could get back; the other fields are not the board's.
    quorvex::Settings receivedTexts() const;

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
    // field; mainwindowfiles.cpp.
    QLabel *symbolPicture;
    QPushButton *openFileButton;
    QPushButton *saveFileButton;
    QAction *openFileAction; // Ctrl+O, also in the window's context menu
    QAction *saveFileAction; // Ctrl+S

    // The file dialogs; tests replace them. An empty path: the user cancelled.
    std::function<QString()> chooseFileToOpen;
    std::function<QString(const QString &suggested)> chooseFileToSave;

    // Fills the form with a settings file as a read fills it, without touching the port. Before a
    // read the file is also kept, and the end of the read asks whether it takes the board's place.
    // A file that is not a settings file: one message, the form as it was, false.
    bool openSettingsFile(const QString &path);
    // The form as a settings file; false after a message when nothing was written.
    bool saveSettingsFile(const QString &path);
    void openFileClick();
    void saveFileClick();
    // The end of every read, after the board's line is in the form.
    void readCompleted();
    bool hasPendingFile() const { return pendingFile_.has_value(); }
    void updateSymbolPicture();

    // Where the form's values came from, and whether anything changed them since. Only values
    // the program itself put there (a read, an accepted file) count as unedited; any other change
    // of a settings control, by the user or by anyone else, is an edit.
    enum class FormSource { Defaults, Read, File };
    FormSource formSource() const { return formSource_; }
    bool formEdited() const { return formEdited_; }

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
    void writeFailed(int fault);
    void writeFinished();
    void failWrite();
    QString writeRefusal() const;
    void setDecodedText(QLineEdit *box, const QByteArray &bytes);

    void createFileControls();
    void applyDecodeStep(const quorvex::DecodeStep &step, bool keepBytes = true);
    // Puts a settings record into the form as a read would; the texts' bytes are kept (they go
    // back as they are while the box shows them) only with keepBytes.
    void applySettings(const quorvex::Settings &settings, bool keepBytes = true);
    // A settings file takes the form's place: its values, its texts' bytes and its line.
    // A settings record, or nothing for a file holding the line alone.
    void takeFile(const std::optional<quorvex::Settings> &settings, const QByteArray &line);
    bool saveDocument(const QString &path, const QJsonObject &document);
    // The user kept the board's settings over a file opened before the read.
    void keepBoardsSettings();
    // The form's values with the texts as their boxes show them, to put back as typed text.
    quorvex::Settings shownValues() const;
    // Forgets the bytes of every text box: from now on each box is what it shows.
    void forgetKeptTexts();
    // Notes a change of a settings control that the program did not make itself.
    void noteEdit();
    void watchForEdits();
    // The line a write sends as it is: a file's line, while the form is that file unedited.
    std::optional<QByteArray> verbatimLine() const;

    struct OpenedFile {
        QString path;
        std::optional<quorvex::Settings> settings; // nothing: the line alone
        QByteArray receivedLine;
    };
    // A file opened before the read, asked about at its end.
    std::optional<OpenedFile> pendingFile_;
    // The form as it was before that file came: what stays where the board's line says nothing
    // when the user keeps the board's settings.
    std::optional<quorvex::Settings> beforeFile_;
    FormSource formSource_ = FormSource::Defaults;
    bool formEdited_ = false;
    int applying_ = 0; // above 0 while the program itself sets the controls
    struct Applying {
        int &depth;
        explicit Applying(int &d) : depth(d) { ++depth; }
        ~Applying() { --depth; }
        Applying(const Applying &) = delete;
        Applying &operator=(const Applying &) = delete;
    };
    // The complete settings record the form was filled from (a read's line that decodes whole,
    // or an opened file); nothing when the line stopped decoding.
    std::optional<quorvex::Settings> sourceSettings_;
    // The board's line behind the form: from the read, or kept in an opened backup.
    QByteArray keptLine_;
    QByteArray boardLine_;  // the line the board sent at the last read, whatever the form shows since
    QString copyBeforeWrite_; // where the board's settings were kept before this write; empty: no copy
    // Keeps the board's settings of the last read as a settings file before a write starts; when
    // that fails, asks whether to write anyway. False: the user chose not to write.
    bool keepCopyBeforeWriting();
    // The first picture waits for the window's first paint.
    bool symbolPictureSet_ = false;

    struct ReceivedText {
        QString shown;    // the box's text right after decoding
        QByteArray bytes; // the field's bytes as the board sent them
    };
    std::map<const QLineEdit *, ReceivedText> received_;
    LinkState linkState_ = LinkState::Idle;
    QString refusal_; // why the write's first tick refused it, for the message
};

extern TForm1 *Form1;

// The window's name of a field, as its label reads.
QString fieldLabel(quorvex::Field field);
