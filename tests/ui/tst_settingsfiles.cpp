// The main window's settings files and symbol picture: opening a file (dialog, drop, the
// program's argument) fills the form as a read of the same line does, bad files leave it as it
// was with one message, saving writes what the form holds in the command line's format, a file
// opened before a read is asked about at its end, and the picture beside the symbol field is the
// chart's own cell.

#include "boardsim.h"
#include "controls.h"
#include "messageboxes.h"
#include "settingscheck.h"
#include "settingsfixtures.h"
#include "settingsjson.h"
#include "startup.h"
#include "symbolpicture.h"
#include "windows.h"
#include "words.h"
#include "writesession.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using quorvex::Settings;
using namespace fixtures;

namespace {

// Everything the form shows and holds, the bytes a write would send included.
QStringList formState(TForm1 &f)
{
    auto on = [](QWidget *w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
    auto checked = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("checked") : QStringLiteral("-"); };
    return {f.indicativo->text(),
            QString::number(f.ssid->value()),
            QString::number(f.wide->currentIndex()),
            f.comentario->text(),
            f.tabela->currentText(),
            f.simbolo->text(),
            checked(f.SmartBeacon),
            QString::number(f.intervalo->value()) + on(f.intervalo),
            checked(f.posicaofixa) + on(f.posicaofixa),
            f.lat->text() + on(f.lat),
            f.long_->text() + on(f.long_),
            QString::number(f.preamble->value()),
            QString::number(f.potencia->currentIndex()),
            QString::number(f.dir->currentIndex()),
            QString::number(f.gain->currentIndex()),
            QString::number(f.alt->currentIndex()),
            checked(f.temperatura),
            checked(f.tensao),
            QString::fromLatin1(quorvex::encodeConfigLine(f.currentSettings()).toHex())};
}

// The settings of a saved file as the command line reads them.
std::optional<Settings> settingsOfFile(const QString &path, QByteArray *line = nullptr)
{
    const QByteArray text = readFile(path);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || quorvex::findDuplicateKey(text))
        return std::nullopt;
    Settings settings;
    QByteArray kept;
    if (quorvex::documentFromJson(document.object(), settings, kept))
        return std::nullopt;
    if (line)
        *line = kept;
    return settings;
}

// The icon square of a chart cell, from the chart's figures: a 40 px label column, 36 px
// columns, bands of a 35 px header and two 36 px icon rows under a 1 px frame, and the 24 px
// icon in the middle of its cell.
QRect chartIcon(char symbol, bool alternate)
{
    const int index = symbol - '!';
    const int band = index / 16;
    const int column = index % 16;
    return QRect(40 + column * 36 + 6, 1 + band * (35 + 2 * 36) + 35 + (alternate ? 36 : 0) + 6, 24, 24);
}

} // namespace

class tst_settingsfiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    // The form after a read of `line`, in a window of its own.
    // The form after a read of the line: every control shows what its columns hold, values
    // outside the window's ranges included.
    static QStringList stateAfterRead(const QByteArray &line)
    {
        Windows w;
        w.form1.Memo1 = line + "\r\n";
        w.form1.DecodeConfigLine(line);
        w.form1.FinishRead();
        return formState(w.form1);
    }

private slots:
    void symbolPicture_data();
    void symbolPicture();
    void symbolPictureFollowsBothFields();
    void symbolPictureOfEveryCode_data();
    void symbolPictureOfEveryCode();

    void newControlsCoverNoSpecifiedOne();
    void buttonsKeysAndMenuReachTheFiles();
    void dialogsCancelled();

    void openFillsTheFormAsAReadDoes_data();
    void openFillsTheFormAsAReadDoes();
    void badFilesLeaveTheFormAsItWas_data();
    void badFilesLeaveTheFormAsItWas();
    void dropOpensTheFile();

    void saveThenOpenGivesTheSameForm_data();
    void saveThenOpenGivesTheSameForm();
    void savedFileKeepsTheBoardsLineOnlyWhileUnedited();
    void commandLineSendsWhatTheWindowSaved_data();
    void commandLineSendsWhatTheWindowSaved();
    void saveRefusesWhatCouldNotBeOpenedAgain();
    void saveErrorKeepsTheOldFile();
    void saveErrorsInPortuguese();
    void systemReasonsInPortuguese_data();
    void systemReasonsInPortuguese();
    void savedNameGetsTheFileType_data();
    void savedNameGetsTheFileType();
    void savingOverALinkToNothing();
    void nameThatIsNotUtf8();

    void fileOpenedBeforeTheReadIsAskedAbout_data();
    void fileOpenedBeforeTheReadIsAskedAbout();
    void fileOpenedAfterTheReadTakesThePlaceAtOnce();
    void noOpeningDuringAWrite();
    void openingIsOffWhileAWriteRuns();
    void copiesFolderProblemInPortuguese();
};

// ---- the symbol picture ------------------------------------------------------------------------

void tst_settingsfiles::symbolPicture_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QRect>("cell"); // null: no picture

    QTest::newRow("primary car") << "/"
                                 << ">" << chartIcon('>', false);
    QTest::newRow("alternate car") << "\\"
                                   << ">" << chartIcon('>', true);
    QTest::newRow("first primary") << "/"
                                   << "!" << chartIcon('!', false);
    QTest::newRow("the last alternate with a symbol") << "\\"
                                                      << "{" << chartIcon('{', true);
    QTest::newRow("fire truck, the default") << "/"
                                             << "f" << chartIcon('f', false);
    QTest::newRow("the digit 0 in the alternate table") << "\\"
                                                        << "0" << chartIcon('0', true);
    QTest::newRow("| is blank on the chart") << "/"
                                             << "|" << QRect();
    QTest::newRow("~ is past the chart") << "/"
                                         << "~" << QRect();
    QTest::newRow("a blank is no symbol") << "/"
                                          << " " << QRect();
    QTest::newRow("no symbol") << "/"
                               << "" << QRect();
    QTest::newRow("an accented letter") << "\\"
                                        << "ç" << QRect();
    QTest::newRow("no table") << ""
                              << ">" << QRect();
    // Codes no symbol is assigned to: the chart holds a placeholder cross there, no symbol.
    QTest::newRow("unassigned /\"") << "/"
                                    << "\"" << QRect();
    QTest::newRow("unassigned /D") << "/"
                                   << "D" << QRect();
    QTest::newRow("unassigned \\1") << "\\"
                                    << "1" << QRect();
    QTest::newRow("unassigned \\8") << "\\"
                                    << "8" << QRect();
    QTest::newRow("unassigned \\}") << "\\"
                                    << "}" << QRect();
    QTest::newRow("\\9 is assigned, beside the unassigned \\8") << "\\"
                                                                << "9" << chartIcon('9', true);
    QTest::newRow("/1 is assigned") << "/"
                                    << "1" << chartIcon('1', false);
}

void tst_settingsfiles::symbolPicture()
{
    QFETCH(QString, table);
    QFETCH(QString, symbol);
    QFETCH(QRect, cell);
    Windows w;
    TForm1 &f = w.form1;
    f.show();
    QTRY_VERIFY(!f.symbolPicture->pixmap().isNull()); // the default symbol, after the first paint
    toolkit::setListText(f.tabela, table);
    f.simbolo->setText(symbol);

    const QPixmap shown = f.symbolPicture->pixmap();
    if (cell.isNull()) {
        QVERIFY(shown.isNull());
        return;
    }
    const QImage chart = QImage(QStringLiteral(":/chart/aprs-symbol-chart.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!chart.isNull());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), chart.copy(cell));
    // The cell holds an icon, not only the row's background.
    const QImage icon = chart.copy(cell);
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY(colours.size() > 4);
}

void tst_settingsfiles::symbolPictureFollowsBothFields()
{
    Windows w;
    TForm1 &f = w.form1;
    const QImage chart = QImage(QStringLiteral(":/chart/aprs-symbol-chart.png")).convertToFormat(QImage::Format_ARGB32);
    auto shown = [&f] { return f.symbolPicture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };

    // At start, once the window is shown: the default primary "f".
    f.show();
    QTRY_COMPARE(shown(), chart.copy(chartIcon('f', false)));
    f.simbolo->setFocus();
    f.simbolo->selectAll();
    QTest::keyClicks(f.simbolo, QStringLiteral(">"));
    QCOMPARE(shown(), chart.copy(chartIcon('>', false)));
    f.tabela->setCurrentIndex(1);
    QCOMPARE(shown(), chart.copy(chartIcon('>', true)));
    QTest::keyClick(f.simbolo, Qt::Key_Backspace);
    QVERIFY(f.symbolPicture->pixmap().isNull());
    // A read sets both.
    f.DecodeConfigLine(receivedLine({{113, "/["}}));
    QCOMPARE(shown(), chart.copy(chartIcon('[', false)));
}

// The small picture of each icon against its square of the full chart, for every printable
// character in both tables: the same pixels wherever the chart has a symbol, nothing elsewhere.
void tst_settingsfiles::symbolPictureOfEveryCode_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QRect>("cell"); // null: no picture

    for (const bool alternate : {false, true}) {
        const QByteArray placeholders = alternate ? QByteArray("\"%12345678=MYZ\\]lqx}") : QByteArray("\"DJ{}");
        for (char code = ' '; code <= '~'; ++code) {
            const bool onChart = code >= '!' && code <= '}' && code != '|';
            const QRect cell = onChart && !placeholders.contains(code) ? chartIcon(code, alternate) : QRect();
            QTest::addRow("%s%c", alternate ? "\\" : "/", code)
                << QString(QLatin1Char(alternate ? '\\' : '/')) << QString(QLatin1Char(code)) << cell;
        }
    }
}

void tst_settingsfiles::symbolPictureOfEveryCode()
{
    QFETCH(QString, table);
    QFETCH(QString, symbol);
    QFETCH(QRect, cell);

    const QPixmap picture = symbols::symbolPicture(table, symbol);
    if (cell.isNull()) {
        QVERIFY(picture.isNull());
        return;
    }
    static const QImage chart =
        QImage(QStringLiteral(":/chart/aprs-symbol-chart.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!chart.isNull());
    QCOMPARE(picture.size(), QSize(24, 24));
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32), chart.copy(cell));
}

// ---- the buttons -------------------------------------------------------------------------------

void tst_settingsfiles::newControlsCoverNoSpecifiedOne()
{
    Windows w;
    TForm1 &f = w.form1;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QList<QWidget *> added{f.openFileButton, f.saveFileButton, f.symbolPicture};
    const QRect client = f.rect();
    for (QWidget *control : added) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    }
    QCOMPARE(f.openFileButton->text(), QStringLiteral("Abrir arquivo…"));
    QCOMPARE(f.saveFileButton->text(), QStringLiteral("Salvar arquivo…"));
    QVERIFY(!f.openFileButton->geometry().intersects(f.saveFileButton->geometry()));

    // No control of the window, shown now or at some time of a read or a write, lies under them.
    for (QWidget *control : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (added.contains(control) || control == f.Label4 || control == f.Label5)
            continue;
        const bool showsSometimes = control == f.Label19 || control == f.bar;
        if (!control->isVisible() && !showsSometimes)
            continue;
        for (QWidget *mine : added)
            QVERIFY2(!control->geometry().intersects(mine->geometry()),
                     qPrintable(mine->objectName() + " covers " + control->objectName()));
    }
    // The status lines are as wide as the window; their centred texts must stay clear.
    const std::pair<QLabel *, QString> statuses[] = {
        {f.Label4, QStringLiteral("lendo dados...")},
        {f.Label4, QStringLiteral("sem resposta do tracker")},
        {f.Label5, QStringLiteral("Lendo Quorvex em /dev/ttyUSB0")},
        {f.Label5, QStringLiteral("Tracker em: /dev/ttyUSB0")},
    };
    for (const auto &[label, text] : statuses) {
        const QRect textRect = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                                   label->fontMetrics().boundingRect(text).size(), label->geometry());
        for (QWidget *mine : added)
            QVERIFY2(!textRect.intersects(mine->geometry()), qPrintable(mine->objectName() + " covers " + text));
    }
}

void tst_settingsfiles::buttonsKeysAndMenuReachTheFiles()
{
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    const QString saved = path(QStringLiteral("keys.quorvex.json"));
    QFile::remove(saved);
    QStringList suggestions;
    int opened = 0;
    f.files->chooseFileToSave = [&](const QString &suggested) {
        suggestions << suggested;
        return saved;
    };
    f.files->chooseFileToOpen = [&] {
        ++opened;
        return saved;
    };
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));

    // Ctrl+S from an edit box saves; the name suggested is the station's, as .json.
    f.indicativo->setText(QStringLiteral("py2xyz"));
    f.ssid->setValue(9);
    f.comentario->setFocus();
    QTest::keyClick(f.comentario, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(suggestions.size(), 1);
    QVERIFY2(QFileInfo(suggestions.first()).fileName().startsWith(QStringLiteral("PY2XYZ-9")),
             qPrintable(suggestions.first()));
    // The desktop knows the type of a file so named (the package's MIME type, by its glob).
    QVERIFY(suggestions.first().endsWith(QStringLiteral(".quorvex.json")));
    QCOMPARE(settingsOfFile(saved), std::optional<Settings>(f.currentSettings()));

    // Ctrl+O opens it again over an edited form.
    f.indicativo->setText(QStringLiteral("OUTRO"));
    QTest::keyClick(f.comentario, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened, 1);
    QCOMPARE(f.indicativo->text(), QStringLiteral("py2xyz"));

    // The buttons and the window's context menu do the same.
    f.indicativo->setText(QStringLiteral("OUTRO"));
    QTest::mouseClick(f.openFileButton, Qt::LeftButton);
    QCOMPARE(opened, 2);
    QCOMPARE(f.indicativo->text(), QStringLiteral("py2xyz"));
    QTest::mouseClick(f.saveFileButton, Qt::LeftButton);
    QCOMPARE(suggestions.size(), 2);
    // The first suggestion is in a folder that exists; the next one where the last file went.
    QVERIFY2(QFileInfo(suggestions.first()).dir().exists(), qPrintable(suggestions.first()));
    QCOMPARE(QFileInfo(suggestions.last()).absolutePath(), QFileInfo(saved).absolutePath());

    QCOMPARE(f.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(f.actions(), (QList<QAction *>{f.openFileAction, f.saveFileAction, f.copiesAction}));
    QCOMPARE(f.copiesAction->text(), QStringLiteral("Cópias anteriores…"));
    QCOMPARE(f.copiesAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    QCOMPARE(f.openFileAction->text(), QStringLiteral("Abrir arquivo…"));
    QCOMPARE(f.saveFileAction->text(), QStringLiteral("Salvar arquivo…"));
    QCOMPARE(f.openFileAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(f.saveFileAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    f.indicativo->setText(QStringLiteral("OUTRO"));
    f.openFileAction->trigger();
    QCOMPARE(opened, 3);
    QCOMPARE(f.indicativo->text(), QStringLiteral("py2xyz"));
    QCOMPARE(boxes.texts, QStringList());
}

void tst_settingsfiles::dialogsCancelled()
{
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    f.files->chooseFileToOpen = [] { return QString(); };
    f.files->chooseFileToSave = [](const QString &) { return QString(); };
    const QStringList before = formState(f);
    f.openFileClick();
    f.saveFileClick();
    QCOMPARE(formState(f), before);
    QVERIFY(!f.hasPendingFile());
    QCOMPARE(boxes.texts, QStringList());
}

// ---- opening -----------------------------------------------------------------------------------

void tst_settingsfiles::openFillsTheFormAsAReadDoes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("withinRanges"); // a file of the settings alone opens too

    QTest::newRow("the example") << receivedLine() << true;
    QTest::newRow("a Latin-1 comment") << receivedLine({{13, "Esta\xe7\xe3o m\xf3vel"}}) << true;
    // The board's own callsign goes back as it came; the same callsign in a file of settings alone
    // is one the user gives, and only A-Z and 0-9 are.
    QTest::newRow("a Latin-1 callsign") << receivedLine({{1, "PY2\xc7"}}) << false;
    QTest::newRow("fixed position and interval")
        << receivedLine({{116, "0045"}, {120, "1-22.900000-43.200000"}}) << true;
    QTest::newRow("both beacon flags: SmartBeacon wins") << receivedLine({{116, "1"}, {120, "1"}}) << true;
    QTest::newRow("alternate car, PHG, path, no telemetry")
        << receivedLine({{1, "PY2XYZ    07"}, {109, "9681\\>2"}, {141, "08000"}}) << true;
    QTest::newRow("values beyond the window's ranges, taken as a read takes them")
        << receivedLine({{11, "20"}, {117, "005"}, {141, "9999"}}) << false;
}

void tst_settingsfiles::openFillsTheFormAsAReadDoes()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, withinRanges);
    const QStringList read = stateAfterRead(line);
    const Settings settings = quorvex::settingsFromReceivedLine(line);

    // A backup, through the program's argument, as a file manager opens it.
    const QString backup = path(QStringLiteral("backup.json"));
    QVERIFY(writeFile(backup, documentText(settings, line)));
    {
        Windows w;
        MessageBoxes boxes;
        const QStringList before = formState(w.form1);
        startup::openFileArgument(w.form1, {QStringLiteral("quorvex-config"), backup});
        QTRY_VERIFY(formState(w.form1) != before || read == before);
        QCOMPARE(formState(w.form1), read);
        QCOMPARE(boxes.texts, QStringList());
    }
    // The settings alone, opened as from the dialog.
    QVERIFY(writeFile(backup, documentText(settings)));
    {
        Windows w;
        MessageBoxes boxes;
        QCOMPARE(w.form1.openSettingsFile(backup), withinRanges);
        if (withinRanges) {
            QCOMPARE(formState(w.form1), read);
            QCOMPARE(boxes.texts, QStringList());
        } else {
            QCOMPARE(boxes.texts.size(), 1);
        }
    }
}

void tst_settingsfiles::badFilesLeaveTheFormAsItWas_data()
{
    QTest::addColumn<QString>("kind"); // file, fifo, folder, device, missing
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says"); // a part of the message that names the problem

    Settings example;
    example.callsign = "PY2XYZ";
    const QJsonObject good = quorvex::documentToJson(example, {});
    auto changed = [&](const QString &key, const QJsonValue &value) {
        QJsonObject document = good;
        document.insert(key, value);
        return QJsonDocument(document).toJson();
    };
    auto setting = [&](const QString &key, const QJsonValue &value) {
        QJsonObject settings = good.value(QLatin1String("settings")).toObject();
        if (value.isUndefined())
            settings.remove(key);
        else
            settings.insert(key, value);
        return changed(QStringLiteral("settings"), settings);
    };
    const QByteArray text = QJsonDocument(good).toJson();

    QTest::newRow("not JSON") << "file" << QByteArray("callsign=PY2XYZ\n") << "JSON";
    QTest::newRow("empty") << "file" << QByteArray() << "o arquivo está vazio";
    QTest::newRow("only blanks and line ends") << "file" << QByteArray(" \n\r\n\t") << "o arquivo está vazio";
    QTest::newRow("JSON, not an object") << "file" << QByteArray("[1, 2]") << "objeto";
    QTest::newRow("another format") << "file" << changed("format", "other-settings") << "quorvex-settings";
    QTest::newRow("a later version") << "file" << changed("version", 2) << "versão 1";
    QTest::newRow("a setting missing") << "file" << setting("ssid", QJsonValue::Undefined) << "settings.ssid: ausente";
    QTest::newRow("a number as text") << "file" << setting("preamble", "350") << "settings.preamble";
    QTest::newRow("SSID out of range") << "file" << setting("ssid", 20)
                                       << "settings.ssid (SSID): 20 está fora da faixa; deve ser de 0 a 15.";
    QTest::newRow("list code out of range") << "file" << setting("height", 7) << "0 a 6";
    QTest::newRow("comment too long") << "file" << setting("comment", QString(97, u'x')) << "97 bytes";
    QTest::newRow("table not / or \\") << "file" << setting("table", "x") << "settings.table (Tabela): deve ser";
    QTest::newRow("a key twice") << "file" << QByteArray(text).replace("\"ssid\"", "\"ssid\": 3, \"ssid\"")
                                 << "settings.ssid";
    QTest::newRow("bytes that are not UTF-8") << "file" << QByteArray(text).replace("PY2XYZ", "PY2\xc7YZ") << "UTF-8";
    QTest::newRow("a byte-order mark and UTF-16") << "file" << QByteArray("\xff\xfe{\0}\0", 6) << "UTF-8";
    QTest::newRow("over 64 KiB, valid all the same") << "file" << text + QByteArray(64 * 1024, ' ') << "64 KiB";
    QTest::newRow("a FIFO nobody writes to") << "fifo" << QByteArray() << "comum";
    QTest::newRow("a folder") << "folder" << QByteArray() << "comum";
    QTest::newRow("a device") << "device" << QByteArray() << "comum";
    QTest::newRow("no such file") << "missing" << QByteArray() << "ler";
    QTest::newRow("no such file, in Portuguese") << "missing" << QByteArray() << "o arquivo ou a pasta não existe";
    QTest::newRow("a link that leads to itself") << "loop" << QByteArray() << "links simbólicos demais";
}

void tst_settingsfiles::badFilesLeaveTheFormAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);

    QString file =
        path(QStringLiteral("bad-%1.json")
                 .arg(QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]"), "-")));
    if (kind == QLatin1String("file")) {
        QVERIFY(writeFile(file, bytes));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(file).fileName()));
    } else if (kind == QLatin1String("device")) {
        file = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFile::link(file, file));
    }

    Windows w;
    TForm1 &f = w.form1;
    // A form unlike the defaults, partly from a read, so that any change shows.
    f.DecodeConfigLine(receivedLine({{13, "Esta\xe7\xe3o"}, {113, "\\>"}}));
    f.SmartBeacon->setChecked(false);
    const QStringList before = formState(f);

    MessageBoxes boxes;
    QVERIFY(!f.openSettingsFile(file));
    QCOMPARE(boxes.texts.size(), 1);
    const QString message = boxes.texts.first();
    QVERIFY2(message.contains(file), qPrintable(message));
    QVERIFY2(message.contains(says), qPrintable(message));
    // The window's words only: no reason left as the system gives it in English.
    for (const char *english : {"No such file", "Too many levels", "Permission denied", "not a regular file"})
        QVERIFY2(!message.contains(QLatin1String(english)), qPrintable(message));
    QCOMPARE(formState(f), before);
    QVERIFY(!f.hasPendingFile());
}

void tst_settingsfiles::dropOpensTheFile()
{
    Settings settings;
    settings.callsign = "PY2DRP";
    settings.comment = "Solto na janela";
    const QString file = path(QStringLiteral("dropped.json"));
    QVERIFY(writeFile(file, documentText(settings)));

    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    auto drag = [&](QWidget *target, const QList<QUrl> &urls) {
        QMimeData data;
        data.setUrls(urls);
        data.setText(urls.value(0).toString());
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    };

    // Two files at once are not a settings file: the edit box gets them as it always did.
    const QStringList before = formState(f);
    QVERIFY(!drag(&f, {QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)}));
    QTest::qWait(20);
    QCOMPARE(formState(f), before);

    // Dropped over the comment box: the file opens, the box does not take its address.
    QVERIFY(drag(f.comentario, {QUrl::fromLocalFile(file)}));
    QTRY_COMPARE(f.comentario->text(), QStringLiteral("Solto na janela"));
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2DRP"));
    // And over the window itself.
    f.indicativo->setText(QStringLiteral("OUTRO"));
    QVERIFY(drag(&f, {QUrl::fromLocalFile(file)}));
    QTRY_COMPARE(f.indicativo->text(), QStringLiteral("PY2DRP"));
    QCOMPARE(boxes.texts, QStringList());
}

// ---- saving ------------------------------------------------------------------------------------

void tst_settingsfiles::saveThenOpenGivesTheSameForm_data()
{
    QTest::addColumn<QByteArray>("line"); // read first; empty: the defaults
    QTest::addColumn<QString>("edits");

    QTest::newRow("the defaults") << QByteArray() << "";
    QTest::newRow("as read") << receivedLine({{1, "PY2XYZ    07"}, {109, "9681\\>2"}}) << "";
    QTest::newRow("a Latin-1 comment as read") << receivedLine({{13, "Esta\xe7\xe3o"}}) << "";
    QTest::newRow("read, then fixed position typed") << receivedLine() << "fixed";
    QTest::newRow("read, then an accented comment typed") << receivedLine({{13, "Esta\xe7\xe3o"}}) << "comment";
}

void tst_settingsfiles::saveThenOpenGivesTheSameForm()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, edits);
    const QString file = path(QStringLiteral("roundtrip.json"));
    QFile::remove(file);
    QStringList saved;
    {
        Windows w;
        TForm1 &f = w.form1;
        MessageBoxes boxes;
        if (!line.isEmpty()) {
            f.DecodeConfigLine(line);
            f.UpdateBeaconControls();
        }
        if (edits == QLatin1String("fixed")) {
            f.SmartBeacon->setChecked(false);
            f.posicaofixa->setChecked(true);
            f.lat->setText(QStringLiteral("-22.9"));
            f.intervalo->setValue(120);
        } else if (edits == QLatin1String("comment")) {
            f.comentario->setText(QStringLiteral("Estação móvel"));
        }
        saved = formState(f);
        QVERIFY(f.saveSettingsFile(file));
        QCOMPARE(settingsOfFile(file), std::optional<Settings>(f.currentSettings()));
        QCOMPARE(boxes.texts, QStringList());
    }
    Windows w;
    MessageBoxes boxes;
    QVERIFY(w.form1.openSettingsFile(file));
    QCOMPARE(formState(w.form1), saved);
    QCOMPARE(boxes.texts, QStringList());
}

void tst_settingsfiles::savedFileKeepsTheBoardsLineOnlyWhileUnedited()
{
    const QByteArray line = receivedLine({{1, "PY2XYZ    07"}, {13, "Esta\xe7\xe3o"}});
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    f.Memo1 = line + "\r\n";
    f.DecodeConfigLine(line);
    f.FinishRead();

    const QString file = path(QStringLiteral("line.json"));
    QVERIFY(f.saveSettingsFile(file));
    QByteArray kept;
    QCOMPARE(settingsOfFile(file, &kept), std::optional<Settings>(f.currentSettings()));
    QCOMPARE(kept, line);
    // The comment is in the file as the bytes the board holds.
    const QJsonObject json = QJsonDocument::fromJson(readFile(file)).object();
    QCOMPARE(json.value("settings").toObject().value("comment").toObject().value("hex").toString(),
             QString::fromLatin1(QByteArray("Esta\xe7\xe3o").toHex()));

    // Edited: the file holds what a write would send, the board's line with the edited field's
    // columns, and its settings are that line's.
    f.ssid->setValue(9);
    QVERIFY(f.saveSettingsFile(file));
    QCOMPARE(settingsOfFile(file, &kept), std::optional<Settings>(f.currentSettings()));
    QByteArray edited = line;
    edited.replace(10, 2, "09");
    QCOMPARE(kept, edited);
    QCOMPARE(boxes.texts, QStringList());
}

void tst_settingsfiles::commandLineSendsWhatTheWindowSaved_data()
{
    QTest::addColumn<QByteArray>("line"); // read first; empty: the defaults
    QTest::addColumn<bool>("edited");

    // Bytes a write of the same settings would not send: a callsign in small letters (sent in
    // capitals) and an SSID with a blank (sent as "07").
    const QByteArray line = receivedLine({{1, "py2xyz     7"}, {13, "Esta\xe7\xe3o"}, {109, "9681\\>2"}});
    QTest::newRow("the defaults") << QByteArray() << false;
    QTest::newRow("as read: the board's own line goes back") << line << false;
    QTest::newRow("read, then edited: the edited field goes, the rest as the board sent it") << line << true;
}

void tst_settingsfiles::commandLineSendsWhatTheWindowSaved()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, edited);
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    if (!line.isEmpty()) {
        f.Memo1 = line + "\r\n";
        f.DecodeConfigLine(line);
        f.FinishRead();
    }
    if (edited)
        f.preamble->setValue(600);
    const QString file = path(QStringLiteral("for-the-cli.json"));
    QVERIFY(f.saveSettingsFile(file));

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUORVEX_CLI), {QStringLiteral("encode"), file});
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    // What the window would send: the board's line, the edited preamble's columns changed.
    QByteArray sent = line;
    if (edited)
        sent.replace(140, 4, "0600");
    const QByteArrayList expected =
        !line.isEmpty() ? quorvex::piecesFromReceivedLine(sent) : quorvex::writePieces(f.currentSettings());
    // The board's line and the settings it decodes to give different pieces, so the output says
    // which of the two the file made the command line send.
    if (!line.isEmpty())
        QVERIFY(expected != quorvex::writePieces(f.currentSettings()));
    QCOMPARE(cli.readAllStandardOutput(), expected.join('\n') + '\n');
    QCOMPARE(boxes.texts, QStringList());
}

void tst_settingsfiles::saveRefusesWhatCouldNotBeOpenedAgain()
{
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    const QString file = path(QStringLiteral("toolong.json"));
    QFile::remove(file);
    // 50 characters, 100 bytes: more than the board's 96.
    f.comentario->setText(QString(50, u'ç'));
    QVERIFY(!f.saveSettingsFile(file));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("Comentário da Estação")), qPrintable(boxes.texts.first()));
    QVERIFY(boxes.texts.first().contains(file));
}

void tst_settingsfiles::saveErrorKeepsTheOldFile()
{
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;

    // A folder that is a file: nothing can be written there.
    const QString notAFolder = path(QStringLiteral("plain"));
    QVERIFY(writeFile(notAFolder, "x"));
    QVERIFY(!f.saveSettingsFile(notAFolder + QStringLiteral("/settings.json")));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("não foi salvo")));
    QCOMPARE(readFile(notAFolder), QByteArray("x"));

    // A disk that fills up while the file is written (here a file size limit, which fails the
    // write the same way): an error, and the old file whole, never a cut file reported as saved.
    const QString full = path(QStringLiteral("full.json"));
    QVERIFY(writeFile(full, "the old file"));
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit small{64, before.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedOnAFullDisk = f.saveSettingsFile(full);
    ::setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(!savedOnAFullDisk);
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts.last().contains(QStringLiteral("não foi salvo")), qPrintable(boxes.texts.last()));
    QCOMPARE(readFile(full), QByteArray("the old file"));
    // No leftovers: the new copies are made as ".quorvex-XXXXXX" beside the file.
    QCOMPARE(QDir(path(QString())).entryList({".quorvex-*"}, QDir::Files | QDir::Hidden), QStringList());

    // A file in a folder the user may not write to: the old file stays whole.
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    const QString folder = path(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QString old = folder + QStringLiteral("/old.json");
    QVERIFY(writeFile(old, "the old file"));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0500) == 0);
    const bool saved = f.saveSettingsFile(old);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    QVERIFY(!saved);
    QCOMPARE(boxes.texts.size(), 3);
    QCOMPARE(readFile(old), QByteArray("the old file"));
}

// The reasons the system gives come in the window's words.
void tst_settingsfiles::saveErrorsInPortuguese()
{
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    const QString notAFolder = path(QStringLiteral("plain-file"));
    QVERIFY(writeFile(notAFolder, "x"));
    QVERIFY(!f.saveSettingsFile(notAFolder + QStringLiteral("/settings.quorvex.json")));

    // A disk that fills up while the file is written (a file size limit fails the write the same way).
    const QString full = path(QStringLiteral("full-pt.quorvex.json"));
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit small{64, before.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = f.saveSettingsFile(full);
    ::setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(!saved);

    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts.at(0).contains(QStringLiteral(": uma parte do caminho não é uma pasta\n")),
             qPrintable(boxes.texts.at(0)));
    QVERIFY2(boxes.texts.at(1).contains(QStringLiteral(": o arquivo ficaria grande demais\n")),
             qPrintable(boxes.texts.at(1)));
    for (const QString &text : boxes.texts) {
        QVERIFY2(!text.contains(QLatin1String("Not a directory")) && !text.contains(QLatin1String("File too large")),
                 qPrintable(text));
    }
}

void tst_settingsfiles::systemReasonsInPortuguese_data()
{
    using Kind = quorvex::FileProblem::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");     // errno; 0: the system gave words alone
    QTest::addColumn<QString>("reason"); // those words
    QTest::addColumn<QString>("shown");  // as the window shows it

    const QString write = QStringLiteral("Não foi possível gravar /media/PENDRIVE/%2-7.quorvex.json: %1");
    auto row = [&](const char *name, Kind kind, int error, const QString &reason, const QString &shown) {
        QTest::newRow(name) << int(kind) << error << reason << shown;
    };
    row("a full disk", Kind::CannotWrite, ENOSPC, {}, write.arg("não há espaço livre no disco"));
    row("a disk that is only read", Kind::CannotWrite, EROFS, {},
        write.arg("o disco só pode ser lido (sistema de arquivos somente leitura)"));
    row("no permission", Kind::CannotWrite, EACCES, {}, write.arg("permissão negada"));
    row("no such file", Kind::CannotWrite, ENOENT, {}, write.arg("o arquivo ou a pasta não existe"));
    row("a link loop", Kind::CannotWrite, ELOOP, {},
        write.arg("links simbólicos demais no caminho (talvez um link que leva a si mesmo)"));
    row("too many open files in the system", Kind::CannotWrite, ENFILE, {}, write.arg("arquivos abertos demais no sistema"));
    row("a number not known here: the system's words", Kind::CannotWrite, ECHILD, {},
        write.arg(QString::fromLocal8Bit(std::strerror(ECHILD))));
    // Words alone come from Qt's file classes: the C library's English, or Qt's own.
    row("Qt's words for a full disk", Kind::CannotWrite, 0, "No space left on device",
        write.arg("não há espaço livre no disco"));
    row("the longer of two reasons that begin alike", Kind::CannotWrite, 0, "Too many open files in system",
        write.arg("arquivos abertos demais no sistema"));
    row("words not known here stay", Kind::CannotWrite, 0, "Das Medium ist voll", write.arg("Das Medium ist voll"));
    row("reading", Kind::CannotRead, EACCES, {},
        "Não foi possível ler /media/PENDRIVE/%2-7.quorvex.json: permissão negada");
    row("too large", Kind::TooLarge, 0, {},
        "/media/PENDRIVE/%2-7.quorvex.json tem mais de 64 KiB: não é um arquivo de configurações.");
    row("the copies folder that cannot be made", Kind::CannotMakeFolder, 0, {},
        "não foi possível criar a pasta /media/PENDRIVE/%2-7.quorvex.json");
    row("the copies of one second", Kind::NoFreeName, 0, {}, "já há cópias demais com o nome deste segundo");
}

void tst_settingsfiles::systemReasonsInPortuguese()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    // A "%2" in the file's name is part of the name.
    const quorvex::FileProblem problem{quorvex::FileProblem::Kind(kind), "/media/PENDRIVE/%2-7.quorvex.json", error,
                                       reason};
    QCOMPARE(words::fileProblemText(problem), shown);
}

void tst_settingsfiles::savedNameGetsTheFileType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file there before; empty: none
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("saved"); // the file the settings go to; empty: none

    QTest::newRow("a bare name") << "PY2XYZ"
                                 << "" << QMessageBox::Ok << "PY2XYZ.quorvex.json";
    QTest::newRow("a .json name") << "tracker.json"
                                  << "" << QMessageBox::Ok << "tracker.quorvex.json";
    QTest::newRow("another ending") << "tracker.txt"
                                    << "" << QMessageBox::Ok << "tracker.txt.quorvex.json";
    QTest::newRow("the whole ending, any case") << "Clube.Quorvex.JSON"
                                                << "" << QMessageBox::Ok << "Clube.Quorvex.JSON";
    QTest::newRow("an existing file chosen keeps its name") << "backup.json"
                                                            << "backup.json" << QMessageBox::Ok << "backup.json";
    QTest::newRow("the name with the ending exists: no keeps it") << "kept"
                                                                  << "kept.quorvex.json" << QMessageBox::No << "";
    QTest::newRow("the name with the ending exists: yes replaces it")
        << "replaced"
        << "replaced.quorvex.json" << QMessageBox::Yes << "replaced.quorvex.json";
}

void tst_settingsfiles::savedNameGetsTheFileType()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, saved);

    QTemporaryDir folder;
    if (!existing.isEmpty())
        QVERIFY(writeFile(folder.filePath(existing), "the user's file"));
    Windows w;
    TForm1 &f = w.form1;
    f.indicativo->setText(QStringLiteral("PY2TYP"));
    f.files->chooseFileToSave = [&](const QString &) { return folder.filePath(typed); };
    MessageBoxes boxes(answer);
    f.saveFileClick();

    QStringList expected{existing, saved};
    expected.removeAll(QString());
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    if (!saved.isEmpty())
        QCOMPARE(settingsOfFile(folder.filePath(saved)), std::optional<Settings>(f.currentSettings()));
    else
        QCOMPARE(readFile(folder.filePath(existing)), QByteArray("the user's file"));
    // Asked only about a name the dialog did not give.
    const bool asked = !existing.isEmpty() && existing != typed;
    QCOMPARE(boxes.texts.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(boxes.texts.first().contains(folder.filePath(existing)), qPrintable(boxes.texts.first()));
}

void tst_settingsfiles::savingOverALinkToNothing()
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("old.quorvex.json"));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone/settings.json")), link));
    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    QVERIFY(!f.saveSettingsFile(link));
    QCOMPARE(boxes.texts.size(), 1);
    const QString message = boxes.texts.first();
    QVERIFY2(message.contains(link) && message.contains(QStringLiteral("link simbólico")), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("--force")), qPrintable(message));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("gone"))));
}

// A file whose name is not UTF-8 (Latin-1, as older systems and memory sticks leave them) reaches
// the window with a replacement character in the name, from the dialog, a drop or the argument.
void tst_settingsfiles::nameThatIsNotUtf8()
{
    QTemporaryDir folder;
    Settings settings;
    settings.callsign = "PY2LAT";
    settings.comment = "Estação";
    const QByteArray raw = QFile::encodeName(folder.path()) + "/esta\xe7\xe3o.quorvex.json";
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const QByteArray text = documentText(settings);
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
    }
    const QString shown = QFile::decodeName(raw);
    QVERIFY(shown.contains(QChar::ReplacementCharacter));

    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    QVERIFY(f.openSettingsFile(shown));
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2LAT"));
    QCOMPARE(boxes.texts, QStringList());

    // As a file manager gives it.
    Windows other;
    startup::openFileArgument(other.form1, {QStringLiteral("quorvex-config"), shown});
    QTRY_COMPARE(other.form1.indicativo->text(), QStringLiteral("PY2LAT"));

    // Saved over, it is the same file that changes, not a new one beside it.
    f.indicativo->setText(QStringLiteral("PY2NEW"));
    QVERIFY(f.saveSettingsFile(shown));
    QCOMPARE(boxes.texts, QStringList());
    // Counted by the system's names: Qt skips a name it cannot give back.
    QByteArrayList names;
    if (DIR *entries = ::opendir(QFile::encodeName(folder.path()).constData())) {
        while (const dirent *entry = ::readdir(entries)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << entry->d_name;
        }
        ::closedir(entries);
    }
    QCOMPARE(names, QByteArrayList{"esta\xe7\xe3o.quorvex.json"});
    QFile file;
    const int fd = ::open(raw.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    QVERIFY(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QVERIFY(file.readAll().contains("PY2NEW"));
    file.close();
    QCOMPARE(::unlink(raw.constData()), 0); // Qt could not remove it with the folder
}

// ---- a file and a read -------------------------------------------------------------------------

void tst_settingsfiles::fileOpenedBeforeTheReadIsAskedAbout_data()
{
    QTest::addColumn<bool>("useFile");
    QTest::newRow("yes: the file's settings") << true;
    QTest::newRow("no: the board's settings") << false;
}

void tst_settingsfiles::fileOpenedBeforeTheReadIsAskedAbout()
{
    QFETCH(bool, useFile);
    const QByteArray boardLine = receivedLine({{1, "PY2BRD    07"}, {13, "Da placa"}, {109, "9681\\>2"}});
    const QStringList boardState = stateAfterRead(boardLine);

    Settings fileSettings;
    fileSettings.callsign = "PY2ARQ";
    fileSettings.comment = "Do arquivo";
    fileSettings.smartBeacon = false;
    fileSettings.fixedPosition = true;
    const QString file = path(QStringLiteral("before-read.json"));
    QVERIFY(writeFile(file, documentText(fileSettings)));

    BoardSimulator board({"--line", QString::fromLatin1(boardLine), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    DrivenWindows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes(useFile ? QMessageBox::Yes : QMessageBox::No);

    QVERIFY(f.openSettingsFile(file));
    const QStringList fileState = formState(f);
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2ARQ"));
    QVERIFY(f.lat->isEnabled());
    QVERIFY(f.hasPendingFile());
    QVERIFY(boxes.texts.isEmpty());
    // Opening never touched the port.
    QVERIFY(!f.LazSerial1->isActive());
    QCOMPARE(board.eventCount("open"), 0);

    w.pointAt({board.devicePath()});
    f.btCarregarConf->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Button2->isEnabled() && !boxes.texts.isEmpty(), 10000);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(file), qPrintable(boxes.texts.first()));
    QCOMPARE(formState(f), useFile ? fileState : boardState);
    QVERIFY(!f.hasPendingFile());
    QCOMPARE(f.linkState(), LinkState::ReadDone);
}

void tst_settingsfiles::fileOpenedAfterTheReadTakesThePlaceAtOnce()
{
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    DrivenWindows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    w.pointAt({board.devicePath()});
    f.btCarregarConf->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Button2->isEnabled(), 10000);

    Settings settings;
    settings.callsign = "PY2NEW";
    const QString file = path(QStringLiteral("after-read.json"));
    QVERIFY(writeFile(file, documentText(settings)));
    QVERIFY(f.openSettingsFile(file));
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2NEW"));
    QVERIFY(!f.hasPendingFile());
    QVERIFY(f.Button2->isEnabled());
    QCOMPARE(boxes.texts, QStringList());
}

void tst_settingsfiles::noOpeningDuringAWrite()
{
    Settings settings;
    settings.callsign = "PY2NEW";
    const QString file = path(QStringLiteral("during-write.json"));
    QVERIFY(writeFile(file, documentText(settings)));

    Windows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    const QStringList before = formState(f);
    f.enterState(LinkState::Writing);
    QVERIFY(!f.openSettingsFile(file));
    QCOMPARE(formState(f), before);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("gravação")));
    f.enterState(LinkState::Idle);
}

// Through a real write: "Abrir arquivo…" and Ctrl+O are off from the first piece to the end.
void tst_settingsfiles::openingIsOffWhileAWriteRuns()
{
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    DrivenWindows w;
    TForm1 &f = w.form1;
    MessageBoxes boxes;
    int chosen = 0;
    f.files->chooseFileToOpen = [&] {
        ++chosen;
        return QString();
    };
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    w.pointAt({board.devicePath()});
    f.btCarregarConf->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Button2->isEnabled(), 10000);
    QVERIFY(f.openFileButton->isEnabled());
    QVERIFY(f.openFileAction->isEnabled());

    f.Button2->click();
    QCOMPARE(f.linkState(), LinkState::Writing);
    QVERIFY(!f.openFileButton->isEnabled());
    QVERIFY(!f.openFileAction->isEnabled());
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    QTest::mouseClick(f.openFileButton, Qt::LeftButton);
    QCOMPARE(chosen, 0);
    // The save button stays: saving the form harms no write.
    QVERIFY(f.saveFileButton->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(w.terminated, 10000);
    QCOMPARE(f.linkState(), LinkState::Ended);
    QVERIFY(!f.openFileButton->isEnabled());
    QVERIFY(!f.openFileAction->isEnabled());
    QCOMPARE(chosen, 0);
}

// The copy before a write cannot be kept: the question gives the reason in Portuguese.
void tst_settingsfiles::copiesFolderProblemInPortuguese()
{
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    DrivenWindows w;
    TForm1 &f = w.form1;
    w.pointAt({board.devicePath()});
    f.btCarregarConf->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.Button2->isEnabled(), 10000);
    // A file stands where the folder should be made.
    QVERIFY(writeFile(w.copies.filePath(QStringLiteral("file")), "x"));
    f.files->backupFolder = w.copies.filePath(QStringLiteral("file/backups"));
    MessageBoxes boxes(QMessageBox::No);
    f.Button2->click();
    QCOMPARE(boxes.texts.size(), 1);
    const QString question = boxes.texts.first();
    QVERIFY2(question.contains(QStringLiteral("não foi possível criar a pasta ") + f.files->backupFolder),
             qPrintable(question));
    QVERIFY2(!question.contains(QLatin1String("cannot")), qPrintable(question));
    QCOMPARE(f.linkState(), LinkState::ReadDone);
}

QTEST_MAIN(tst_settingsfiles)
#include "tst_settingsfiles.moc"
