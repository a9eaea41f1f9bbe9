#include "settingsfiles.h"

#include "backupcopies.h"
#include "files.h"
#include "formsettings.h"
#include "messagebox.h"
#include "sending.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "words.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace {

// The window's sentences of this file, in the context "settingsfiles" of its catalogue.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(settingsfiles)
};

} // namespace

using quorvex::Field;
using quorvex::Settings;

namespace {

// The one local file a drag brings, or nothing: several files, or anything else, are not ours.
std::optional<QString> droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    return data->urls().first().toLocalFile();
}

// The bytes the system names a file by. A name that is not UTF-8 (Latin-1 from an older system or
// a memory stick) reaches the window from the dialog, a drop or the program's argument with a
// U+FFFD in place of each byte that is not, and encoding that back names another file: such a
// part of the path is looked up among the entries of its folder, and taken when exactly one of
// them reads the same.
// On Windows the name is UTF-16 and reaches the file calls as it is (quorvex::pathBytes()).
QByteArray systemPath(const QString &path)
{
#ifndef Q_OS_WIN
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (!path.contains(QChar::ReplacementCharacter) || ::lstat(encoded.constData(), &info) == 0)
        return encoded;
    const QStringList parts = path.split(u'/');
    QByteArray resolved;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QByteArray bytes = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter)) {
            const QByteArray folder = i == 0 ? QByteArray(".") : resolved.isEmpty() ? QByteArray("/") : resolved;
            if (DIR *entries = ::opendir(folder.constData())) {
                int found = 0;
                while (const dirent *entry = ::readdir(entries)) {
                    if (QFile::decodeName(entry->d_name) == part && ++found == 1)
                        bytes = entry->d_name;
                }
                ::closedir(entries);
                if (found != 1)
                    bytes = QFile::encodeName(part);
            }
        }
        if (i > 0)
            resolved += '/';
        resolved += bytes;
    }
    return resolved;
#else
    return quorvex::pathBytes(path);
#endif
}

// Whether anything, a link that leads nowhere included, has the name.
bool nameTaken(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat info {};
    return ::lstat(systemPath(path).constData(), &info) == 0;
#else
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
#endif
}

// A symbolic link whose target does not exist.
bool danglingLink(const QString &path)
{
#ifndef Q_OS_WIN
    const QByteArray bytes = systemPath(path);
    struct stat link {};
    struct stat target {};
    return ::lstat(bytes.constData(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(bytes.constData(), &target) != 0;
#else
    return QFileInfo(path).isSymLink() && !QFileInfo::exists(path);
#endif
}

// Settings files end in ".quorvex.json", the file type the desktop knows them by: a new name
// typed without it gets it ("tracker" and "tracker.json" become "tracker.quorvex.json"). A file
// that is there already, which the user chose to replace, keeps its name.
const QString kSettingsEnding = QStringLiteral(".quorvex.json");

QString settingsFileName(const QString &chosen)
{
    if (chosen.endsWith(kSettingsEnding, Qt::CaseInsensitive) || nameTaken(chosen))
        return chosen;
    QString base = chosen;
    if (base.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        base.chop(5);
    while (base.endsWith(u'.'))
        base.chop(1);
    return base + kSettingsEnding;
}

// Where the dialogs start: the folder of the last file opened or saved, else the user's documents
// folder where there is one (a file dialog takes a folder that does not exist for a file name).
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

enum class Default { Yes, No };

bool ask(QWidget *parent, const QString &text, Default answer)
{
    return toolkit::ask(parent, text, answer == Default::No ? toolkit::SafeAnswer::No : toolkit::SafeAnswer::Yes);
}

} // namespace

SettingsFiles::SettingsFiles(QWidget *window, FormSettings &form, std::function<LinkState()> linkState)
    : QObject(window)
    , backupFolder(quorvex::backupFolder())
    , window_(window)
    , form_(form)
    , linkState_(std::move(linkState))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);

    chooseFileToOpen = [this] {
        return QFileDialog::getOpenFileName(
            window_, Tr::tr("Abrir arquivo de configurações"), startFolder(),
            Tr::tr("Arquivos de configurações (*.json);;Todos os arquivos (*)"));
    };
    chooseFileToSave = [this](const QString &suggested) {
        QFileDialog dialog(window_, Tr::tr("Salvar arquivo de configurações"), suggested,
                           Tr::tr("Arquivos de configurações (*.json)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an ending gets the file type's; the dialog asks before it replaces an
        // existing file of that name.
        dialog.setDefaultSuffix(kSettingsEnding.mid(1));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

// ---- opening -----------------------------------------------------------------------------------

void SettingsFiles::openClick()
{
    const QString path = chooseFileToOpen();
    if (!path.isEmpty())
        open(path);
}

bool SettingsFiles::open(const QString &path)
{
    if (!opensFiles(linkState_())) {
        toolkit::showMessage(Tr::tr("Espere a gravação terminar para abrir um arquivo."));
        return false;
    }
    const QString name = QDir::toNativeSeparators(path);
    auto refuse = [&](const QString &problem) {
        toolkit::showMessage(
            Tr::tr("O arquivo %1 não foi aberto: %2\nA janela continua como estava.").arg(name, problem));
        return false;
    };

    // Only a regular file of a settings file's size is read: a FIFO, a device or a huge file
    // given by mistake must not hold the window.
    const quorvex::OpenedSettingsFile file = quorvex::openSettingsFile(systemPath(path));
    if (file.fileProblem)
        return refuse(words::fileProblemText(*file.fileProblem));
    if (file.problem)
        return refuse(words::documentProblemText(*file.problem));
    const quorvex::SettingsDocument &opened = file.document;
    // The rule of every settings file (sending.h): an unedited backup, or the line alone, gives
    // the board its own line; anything else passes the checks a write makes.
    const quorvex::FileSending sending = quorvex::sendingOfFile(opened);
    if (const auto &problem = sending.settingsProblem)
        return refuse(QStringLiteral("settings.%1 (%2): %3")
                          .arg(QLatin1String(quorvex::fieldInfo(problem->field).key), words::fieldLabel(problem->field),
                               words::settingsProblemText(*problem, *opened.settings)));
    if (sending.lineProblem)
        return refuse(words::documentProblemText(*sending.lineProblem));
    const bool givesLine = !sending.boardLine.isEmpty();
    // The form keeps the line the board sent, whole, when the file has one that is a board's.
    const QByteArray line = !opened.settings || quorvex::settingsOfKeptLine(opened.receivedLine)
                                ? opened.receivedLine
                                : QByteArray();

    // Before a read the board's settings are still to come and would take the file's place: the
    // file is kept, and the end of the read asks which of the two the window shows. What the form
    // held before the first such file is kept too, for the fields the board's line may not reach.
    const LinkState state = linkState_();
    const bool afterRead =
        state == LinkState::ReadDone || state == LinkState::WriteRefused || state == LinkState::VerifyFailed;
    if (afterRead)
        beforeFile_.reset();
    else if (!pending_)
        beforeFile_ = form_.shown();
    form_.fileIsCopy = QFileInfo(path).absoluteDir() == QDir(backupFolder);
    form_.takeFile(opened.settings, line, givesLine);
    lastFolder() = QFileInfo(path).absolutePath();
    if (afterRead)
        pending_.reset();
    else
        pending_ = OpenedFile{path, opened.settings, line, givesLine};
    return true;
}

void SettingsFiles::readCompleted()
{
    if (!pending_)
        return;
    const OpenedFile file = *pending_;
    pending_.reset();
    const bool useFile = ask(window_,
                             Tr::tr("O tracker foi lido. Colocar na janela as configurações do arquivo "
                                            "%1, aberto antes da leitura, no lugar das lidas do tracker?\n"
                                            "Sim: a janela mostra as do arquivo. Não: ficam as do tracker.")
                                 .arg(QDir::toNativeSeparators(file.path)),
                             Default::Yes);
    if (useFile)
        form_.takeFile(file.settings, file.receivedLine, file.givesLine);
    else
        form_.keepBoardsSettings(beforeFile_);
    beforeFile_.reset();
}

// ---- the copy before every write ---------------------------------------------------------------

bool SettingsFiles::keepCopyBeforeWriting()
{
    copyBeforeWrite_.clear();
    // Every line the read accepted has its copy: its settings with it when it decodes, else the
    // line alone, which both front ends give back byte for byte all the same.
    const quorvex::SavedCopy copy = quorvex::saveCopyBeforeWrite(backupFolder, form_.boardLine());
    if (copy.saved()) {
        copyBeforeWrite_ = copy.path;
        return true;
    }
    const QString reason = Tr::tr("não foi possível gravar em %1: %2")
                               .arg(QDir::toNativeSeparators(backupFolder), words::copyProblemText(*copy.problem));
    return ask(window_,
               Tr::tr("Não foi possível guardar uma cópia das configurações atuais do tracker antes "
                              "da gravação (%1).\nSem ela não haverá como voltar às configurações de agora. "
                              "Gravar assim mesmo?")
                   .arg(reason),
               Default::No);
}

// ---- saving ------------------------------------------------------------------------------------

void SettingsFiles::saveClick()
{
    // A name that says whose settings they are.
    const Settings shown = form_.shown();
    const QString callsign = quorvex::callsignFileStem(shown.callsign.trimmed());
    const QString suggested =
        QDir(startFolder()).filePath(QStringLiteral("%1-%2.quorvex.json").arg(callsign).arg(shown.ssid));
    const QString chosen = chooseFileToSave(suggested);
    if (chosen.isEmpty())
        return;
    const QString path = settingsFileName(chosen);
    // The dialog asked about the name it gave, not about this one.
    if (path != chosen && nameTaken(path)
        && !ask(window_,
                Tr::tr("Já existe um arquivo chamado %1. Substituí-lo pelas configurações da janela?")
                    .arg(QDir::toNativeSeparators(path)),
                Default::No))
        return;
    save(path);
}

bool SettingsFiles::save(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    // A form nobody changed since the read or the file is saved as what it came from, values the
    // controls cannot show (an SSID of 20, the board's digipeater flag) and the board's line
    // included; otherwise what the form holds. A line that does not decode is saved alone, as the
    // copy before a write keeps it.
    const QByteArray &keptLine = form_.keptLine();
    const std::optional<Settings> &source = form_.sourceSettings();
    const bool edited = !form_.baseLine().isEmpty() ? !form_.editedFields().empty() : form_.edited();
    if (!edited && form_.source() != FormSettings::Source::Defaults && !source
        && keptLine.size() >= quorvex::kConfigLineLength)
        return saveDocument(path, quorvex::lineDocumentToJson(keptLine));
    if (!form_.baseLine().isEmpty() && edited) {
        // Edited over a line: what a write would send, the line's own columns for every field not
        // edited; it opens again, here and in the command line, as exactly that.
        const Settings values = form_.editedValues();
        const std::optional<QByteArray> line = form_.outgoingLine();
        if (const auto problem = quorvex::findSettingsProblem(values); problem || !line) {
            const auto why =
                problem ? *problem : quorvex::SettingsProblem{quorvex::SettingsProblem::TooWide, Field::Comment};
            toolkit::showMessage(
                Tr::tr("O arquivo %1 não foi salvo: %2")
                    .arg(name, words::settingsProblemSentence(why, problem ? values : form_.current())));
            return false;
        }
        if (const auto settings = quorvex::settingsOfKeptLine(*line))
            return saveDocument(path, quorvex::documentToJson(*settings, *line));
        return saveDocument(path, quorvex::lineDocumentToJson(*line));
    }
    const Settings settings = !edited && source ? *source : form_.current();
    // What is saved must open again, here and in the command line: the rule of every file.
    if (const auto problem = quorvex::findFileSettingsProblem(settings, keptLine)) {
        toolkit::showMessage(Tr::tr("O arquivo %1 não foi salvo: %2")
                                 .arg(name, words::settingsProblemSentence(*problem, settings)));
        return false;
    }
    const bool unedited = quorvex::isUneditedBackup(settings, keptLine);
    // The board's line goes with the settings only while they are exactly what it decodes to:
    // then a restore gives the board its own bytes back.
    return saveDocument(path, quorvex::documentToJson(settings, unedited ? keptLine : QByteArray()));
}

bool SettingsFiles::saveDocument(const QString &path, const QJsonObject &document)
{
    const QString name = QDir::toNativeSeparators(path);
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // The dialog has asked before an existing file is replaced. Written as the command line writes
    // its files: a new file beside it takes the name only when whole on the disk (QSaveFile took a
    // full disk for a saved file and left an empty one in its place).
    if (danglingLink(path)) {
        toolkit::showMessage(Tr::tr("O arquivo %1 não foi salvo: esse nome é um link simbólico para um "
                                            "arquivo que não existe. Escolha outro nome, ou apague o link.")
                                 .arg(name));
        return false;
    }
    const QByteArray bytes = systemPath(path);
    if (const auto problem = quorvex::writeOutputFile(bytes, text, quorvex::Replace::RegularFile)) {
        // A name that was free when the dialog asked can be taken while the file is written.
        const QString reason = problem->kind == quorvex::FileProblem::Kind::Exists
                                   ? Tr::tr("outro arquivo com esse nome apareceu enquanto este era gravado.")
                                   : words::fileProblemText(*problem);
        toolkit::showMessage(Tr::tr("O arquivo %1 não foi salvo: %2\nUm arquivo que já existia com esse "
                                            "nome continua como estava.")
                                 .arg(name, reason));
        return false;
    }
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

// ---- dropping ----------------------------------------------------------------------------------

bool SettingsFiles::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!droppedFile(drag->mimeData()))
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const std::optional<QString> path = droppedFile(drop->mimeData());
        if (!path)
            break;
        drop->acceptProposedAction();
        // Opened once the drop is over: a message box inside the drop would hold the file
        // manager's drag until it is closed.
        QTimer::singleShot(0, this, [this, file = *path] { toolkit::guarded([&] { open(file); }); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
