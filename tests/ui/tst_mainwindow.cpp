/*
 * Drives the program's three windows through Qt Test and compares what they show, accept and
 * encode with values written out in data tables. Each test function gets a newly built set of
 * windows, so what one test does to a control cannot leak into the next. Input goes in by the
 * routes a user has (keys, clipboard, input method, mouse) or by the program's own setters, and
 * the two are expected to behave differently. The later tests push a fixed-column configuration
 * line into the controls with DecodeConfigLine and read it back from the global ConfigLine after
 * BuildConfigLine. Column numbers given to receivedLine count from 1, while the offsets used on
 * ConfigLine count from 0.
 */
#include "controls.h"
#include "firsthour.h"
#include "formsettings.h"
#include "linklabel.h"
#include "messagebox.h"
#include "messageboxes.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsfixtures.h"
#include "windows.h"
#include "words.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

#include <memory>

namespace {

using fixtures::receivedLine;

// Lists the object names of those controls, out of the six that the beacon rule governs, that are
// enabled now. The order is that of the initializer list, so expected lists must be written in the
// same order to compare equal.
QStringList enabledStates(TForm1 &f)
{
    QStringList on;
    for (QWidget *w : std::initializer_list<QWidget *>{f.intervalo, f.Label9, f.Label10, f.posicaofixa, f.lat, f.long_})
        on << (w->isEnabled() ? w->objectName() : QString());
    // A disabled control added a null string above; dropping these leaves just the names of the
    // enabled ones, and an empty list means that all six are disabled.
    on.removeAll(QString());
    return on;
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot whose name
// ends in _data fills the table for its namesake, which then runs once per row, with init() and
// cleanup() around every row.
class tst_mainwindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Windows> w;

private slots:
    // Builds the windows anew before each test or row, so the tests may assume the start values
    // that defaultsAtStart() pins.
    void init() { w = std::make_unique<Windows>(); }
    // Destroys the windows before the next init(), which also drops the connections the test made
    // to their controls.
    void cleanup() { w.reset(); }

    void geometryAfterFit_data();
    void geometryAfterFit();

    // A newcomer's first hour: positions as people write them, advice that never blocks.
    void pastedPositionsBecomeTheBoardsText_data();
    void pastedPositionsBecomeTheBoardsText();
    void adviceBesideItsFields_data();
    void adviceBesideItsFields();
    void windowAtStart();
    void defaultsAtStart();
    void openFailureWords_data();
    void openFailureWords();
    void rangesAreTheBoards_data();
    void rangesAreTheBoards();
    void fonts();
    void hintLines_data();
    void hintLines();
    void namesAndHints_data();
    void namesAndHints();
    void tabFollowsTheReadingOrder();
    void otherWindowsAreNamed();

    void beaconRule_data();
    void beaconRule();
    void beaconRuleNestsOnce();
    void sameStateRunsNoRule();

    void coordinateKeyFilter_data();
    void coordinateKeyFilter();
    void typingLimitBindsOnlyTheUser();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void controlCharactersNeverEnter_data();
    void controlCharactersNeverEnter();
    void programSetsControls();

    void popupMenuAndLinks();
    void chartWindowIsOne();
    void messageBoxAndErrorReport_data();
    void messageBoxAndErrorReport();
    void shortenForBox_data();
    void shortenForBox();
    void drivePrefixStaysWhole_data();
    void drivePrefixStaysWhole();
    void boxesKeepToTheScreen_data();
    void boxesKeepToTheScreen();
    void errorReportIsShownForHandlerErrors();
    void errorReportEndings_data();
    void errorReportEndings();

    void decodeIntoControls();
    void decodeWithBothFlagsEndsWithSmartBeacon();
    void decodeStopsAtBadColumn();
    void decodeIgnoresOutOfRange();
    void buildFromControls();
    void receivedBytesGoBackUnlessEdited_data();
    void receivedBytesGoBackUnlessEdited();
};

void tst_mainwindow::geometryAfterFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");

    // Designed places; every visible control ends up 12 px higher.
    const std::pair<const char *, QRect> rows[] = {
        {"Label1", {12, 12, 734, 36}},        {"btCarregarConf", {12, 60, 736, 38}},
        {"Label5", {12, 96, 734, 26}},        {"Label6", {12, 156, 270, 37}},
        {"SmartBeacon", {404, 168, 220, 29}}, {"Label7", {171, 204, 42, 25}},
        {"Label8", {255, 204, 84, 25}},       {"Label9", {404, 204, 200, 25}},
        {"indicativo", {12, 232, 120, 33}},   {"Label2", {144, 237, 8, 29}},
        {"ssid", {171, 232, 75, 33}},         {"wide", {255, 232, 134, 33}},
        {"intervalo", {404, 232, 99, 33}},    {"Label10", {516, 237, 78, 25}},
        {"posicaofixa", {636, 228, 98, 29}},  {"comentario", {12, 300, 376, 33}},
        {"lat", {404, 300, 164, 33}},         {"long", {572, 300, 172, 33}},
        {"Label23", {15, 348, 53, 25}},       {"Label22", {404, 348, 124, 25}},
        {"tabela", {12, 372, 81, 33}},        {"simbolo", {108, 372, 84, 33}},
        {"Button1", {204, 372, 184, 34}},     {"preamble", {404, 372, 148, 33}},
        {"Label11", {560, 366, 183, 38}},     {"Label13", {12, 420, 313, 30}},
        {"Label14", {15, 456, 89, 24}},       {"Label15", {344, 456, 64, 25}},
        {"Label16", {484, 456, 56, 25}},      {"Label17", {606, 456, 137, 25}},
        {"potencia", {15, 480, 129, 33}},     {"Label18", {244, 483, 73, 24}},
        {"dir", {340, 480, 135, 33}},         {"gain", {484, 480, 112, 33}},
        {"alt", {606, 480, 140, 33}},         {"Label12", {15, 528, 139, 30}},
        {"temperatura", {15, 564, 514, 29}},  {"Button2", {12, 600, 734, 50}},
        {"Label3", {0, 651, 756, 26}},        {"Label20", {684, 651, 60, 22}},
    };
    // The table holds the designed places and the shift is applied here in one go: Label1,
    // designed at y 12, is expected at y 0, and Label3, designed at y 651, at y 639.
    for (const auto &[name, rect] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << rect.translated(0, -12);
    // Hidden controls are neither counted nor moved.
    QTest::newRow("Label4 hidden, not moved") << QStringLiteral("Label4") << QRect(12, 114, 736, 26);
    // These rows skip the shift of 12, so a layout step that moved hidden controls too would fail
    // here.
    QTest::newRow("bar hidden, not moved") << QStringLiteral("bar") << QRect(264, 104, 482, 30);
    QTest::newRow("Label19 hidden, not moved") << QStringLiteral("Label19") << QRect(15, 108, 227, 21);
    // This control reaches from x 996 to 1195, far outside the 756 px wide window, so the window
    // would come out much wider if hidden controls counted towards its size.
    QTest::newRow("tensao hidden, not moved") << QStringLiteral("tensao") << QRect(996, 552, 200, 47);
    // The captions of the edit boxes: 25 px high, 3 px above their box, left-aligned.
    QTest::newRow("caption of indicativo") << QStringLiteral("indicativoLabel") << QRect(12, 204 - 12, -1, 25);
    // The width of -1 marks a row whose width is not compared. The caption's designed top of 272
    // plus its 25 px ends at 297, 3 px above the box at 300; both then move up by 12.
    QTest::newRow("caption of lat") << QStringLiteral("latLabel") << QRect(404, 272 - 12, -1, 25);
}

void tst_mainwindow::geometryAfterFit()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    // The lookup goes by object name, which is why the table says "long" although the member is
    // called long_: the plain word is reserved in C++.
    auto *control = w->form1.findChild<QWidget *>(name);
    QVERIFY(control);
    // Rows with a negative width come from the captions and pin only the corner and the height.
    if (designed.width() < 0) {
        QCOMPARE(control->pos(), designed.topLeft());
        QCOMPARE(control->height(), designed.height());
    } else {
        QCOMPARE(control->geometry(), designed);
    }
}

// Checks the frame and the start places of the windows. The main window is shown first, since its
// place and exposure mean something only once it is on the screen.
void tst_mainwindow::windowAtStart()
{
    TForm1 &f = w->form1;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The size follows from the visible controls: Label3 spans 756 px and ends at 651 + 26 = 677,
    // less the shift of 12 gives 665. Minimum and maximum equal it, so the user cannot resize the
    // window.
    QCOMPARE(f.size(), QSize(756, 665));
    QCOMPARE(f.minimumSize(), QSize(756, 665));
    QCOMPARE(f.maximumSize(), QSize(756, 665));
    QCOMPARE(f.pos(), QPoint(100, 50));
    QCOMPARE(f.windowTitle(), QStringLiteral("Configuração Quorvex APRS by Halvane"));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
    // A ratio of 1.0 means that one layout unit is one pixel, which the pixel numbers in these
    // tests rely on.
    QCOMPARE(f.devicePixelRatioF(), 1.0);

    QVERIFY(w->form2.isHidden());
    QVERIFY(w->form3.isHidden());
    QCOMPARE(w->form2.windowTitle(), QStringLiteral("Tabela de Ícones - Halvane"));
    QCOMPARE(w->form2.pos(), QPoint(400, 10));
    QCOMPARE(w->form3.windowTitle(), QStringLiteral("Portas"));
    QCOMPARE(w->form3.pos(), QPoint(370, 282));
    QCOMPARE(w->form3.size(), QSize(192, 88));
}

// Pins the values a user meets before anything is read from a board. Other tests build on them,
// among them buildFromControls(), whose expected line is made mostly of these defaults.
void tst_mainwindow::defaultsAtStart()
{
    TForm1 &f = w->form1;
    QCOMPARE(AppVersion, QByteArray("1.4"));
    QCOMPARE(f.Label20->text(), QStringLiteral("v1.4"));
    QCOMPARE(f.indicativo->text(), QStringLiteral("N0CALL"));
    QCOMPARE(f.ssid->value(), 12);
    QCOMPARE(f.wide->currentIndex(), 0);
    QCOMPARE(f.comentario->text(), QStringLiteral("Tracker APRS - www.quorvex.example"));
    QCOMPARE(f.tabela->currentText(), QStringLiteral("/"));
    QCOMPARE(f.simbolo->text(), QStringLiteral("f"));
    QVERIFY(f.SmartBeacon->isChecked());
    QCOMPARE(f.intervalo->value(), 60);
    QVERIFY(!f.posicaofixa->isChecked());
    QCOMPARE(f.lat->text(), QStringLiteral("-23.558"));
    QCOMPARE(f.long_->text(), QStringLiteral("-51.054"));
    QCOMPARE(f.preamble->value(), 350);
    QCOMPARE(f.potencia->currentText(), QStringLiteral("4W"));
    QCOMPARE(f.dir->currentText(), QStringLiteral("Omnidir"));
    QCOMPARE(f.gain->currentText(), QStringLiteral("1 dB"));
    QCOMPARE(f.alt->currentText(), QStringLiteral("3 metros"));
    // The list lengths matter beyond looks: the decoded digits are used as item indexes, so one
    // entry more or less would change which digits are accepted.
    QCOMPARE(f.potencia->count(), 10);
    QCOMPARE(f.dir->count(), 9);
    QCOMPARE(f.alt->count(), 7);
    // With seven entries the last index is 6, the same upper end that rangesAreTheBoards_data()
    // gives for the height.
    QCOMPARE(f.alt->itemText(6), QStringLiteral("195 metros"));
    QVERIFY(f.temperatura->isChecked());
    QVERIFY(f.tensao->isChecked());
    QCOMPARE(f.Label3->text(), QStringLiteral("WWW.QUORVEX.EXAMPLE"));
    QCOMPARE(f.Label3->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.Label11->text(), QStringLiteral("Se usar com VOX\nrecomenda-se 500 a 800"));

    // SmartBeacon starts checked, so the interval group and the coordinates all start disabled.
    QCOMPARE(enabledStates(f), QStringList());
    QVERIFY(f.btCarregarConf->isEnabled());
    QVERIFY(!f.Button2->isEnabled());
    // The checks use isHidden(), which looks at the control's own state, so they hold although the
    // window itself has not been shown in this test.
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.Label4, f.Label19, f.bar, f.Button3, f.idioma,
                                                             f.Label21, f.tensao})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QCOMPARE(f.Label5->text(), QString());
    QVERIFY(f.Memo1.isEmpty());
    // Both timers are set up with their intervals but must not run yet, and the serial port is
    // named but not open.
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.Timer2->isActive());
    QCOMPARE(f.Timer1->interval(), 3000);
    QCOMPARE(f.Timer2->interval(), 2500);
    QVERIFY(!f.LazSerial1->isActive());
    QCOMPARE(f.LazSerial1->device(), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(f.bar->minimum(), 0);
    QCOMPARE(f.bar->maximum(), 6);
}

// The window's words for what the serial layer found when an open failed: the message, and a
// second line saying what to do.
void tst_mainwindow::openFailureWords_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("denied");
    QTest::addColumn<bool>("groupMayReadWrite");
    QTest::addColumn<QString>("advice");

    // An empty advice means that the message stands alone, without a line break after it.
    QTest::newRow("no such device: the message alone") << false << false << false << "";
    QTest::newRow("held by another program")
        << true << false << false << "A porta /dev/ttyUSB0 está em uso por outro programa: feche-o e tente de novo.";
#ifndef Q_OS_WIN
    QTest::newRow("denied, the group may: join the group")
        << false << true << true
        << "Seu usuário não tem permissão para usar /dev/ttyUSB0: adicione-o ao grupo \"dialout\" "
           "(sudo usermod -aG dialout ana) e entre de novo na sessão.";
    QTest::newRow("denied, the group may not: ask the administrator")
        << false << true << false
        << "Seu usuário não tem permissão para usar /dev/ttyUSB0: peça ao administrador do sistema "
           "acesso de leitura e escrita a esse dispositivo.";
#endif
}

void tst_mainwindow::openFailureWords()
{
    QFETCH(bool, busy);
    QFETCH(bool, denied);
    QFETCH(bool, groupMayReadWrite);
    QFETCH(QString, advice);

    // The device details exist only for a refusal of permission. Left empty, they tell the wording
    // code that there is no group or user to name, so the busy case and the missing device go
    // without them.
    std::optional<quorvex::SerialError::DeniedDevice> who;
    if (denied)
        who = quorvex::SerialError::DeniedDevice{QStringLiteral("dialout"), groupMayReadWrite, QStringLiteral("ana")};
    const quorvex::SerialError error("Permission denied", QStringLiteral("/dev/ttyUSB0"), who, busy);
    const QString message = QStringLiteral("Erro ao tentar conectar-se com a porta serial!");
    // The expected text is put together here from the message, one line feed and the advice; with
    // no advice the line feed must be absent too.
    QCOMPARE(words::openFailureText(message, error), advice.isEmpty() ? message : message + u'\n' + advice);
}

// The board's ranges and list lengths, written out here: the window offers them, and the command
// line checks files against the link's constants, which must say the same.
void tst_mainwindow::rangesAreTheBoards_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("linkLow");
    QTest::addColumn<int>("linkHigh");

    using namespace quorvex;
    // Each row gives the range twice, once as plain numbers and once from the constants, so that a
    // change made on just one side fails the row.
    QTest::newRow("SSID") << "ssid" << 0 << 15 << kSsidRange.low << kSsidRange.high;
    QTest::newRow("interval") << "intervalo" << 20 << 999 << kIntervalRange.low << kIntervalRange.high;
    QTest::newRow("preamble") << "preamble" << 250 << 5000 << kPreambleRange.low << kPreambleRange.high;
    // A list's range is that of its item indexes.
    QTest::newRow("power") << "potencia" << 0 << 9 << 0 << kPowerEntries - 1;
    // A list of n entries has the indexes 0 to n - 1: nine directions give 0 to 8.
    QTest::newRow("direction") << "dir" << 0 << 8 << 0 << kDirectionEntries - 1;
    QTest::newRow("gain") << "gain" << 0 << 9 << 0 << kGainEntries - 1;
    QTest::newRow("height") << "alt" << 0 << 6 << 0 << kHeightEntries - 1;
    QTest::newRow("path") << "wide" << 0 << 3 << 0 << kPathEntries - 1;
}

void tst_mainwindow::rangesAreTheBoards()
{
    QFETCH(QString, control);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, linkLow);
    QFETCH(int, linkHigh);

    auto *widget = w->form1.findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    // Spin boxes carry their own limits. Anything else in the table must be a drop-down list,
    // whose lowest index is 0 by nature, so only its upper end is compared.
    if (auto *box = qobject_cast<QSpinBox *>(widget)) {
        QCOMPARE(box->minimum(), low);
        QCOMPARE(box->maximum(), high);
    } else {
        auto *list = qobject_cast<QComboBox *>(widget);
        QVERIFY2(list, qPrintable(control));
        QCOMPARE(list->count() - 1, high);
    }
    // The second half of the check: the constants of the link must agree with the same written
    // numbers, whatever kind of control the row names.
    QCOMPARE(linkLow, low);
    QCOMPARE(linkHigh, high);
}

void tst_mainwindow::fonts()
{
    TForm1 &f = w->form1;
    QCOMPARE(f.Label1->font().pixelSize(), 30);
    QVERIFY(f.Label1->font().bold());
    // An alignment combines horizontal and vertical flags, so the horizontal one is masked out
    // before the comparison.
    QCOMPARE(f.Label1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(f.Label3->palette().color(QPalette::WindowText), QColor(0, 61, 255));
    QCOMPARE(f.Label4->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(f.Label19->font().underline());
    QCOMPARE(f.Label6->font().pixelSize(), 32);
    // Arial where the layout names it, the program's sans face elsewhere, each with the same
    // metric-compatible stand-ins after it.
    QCOMPARE(f.Label6->font().families(),
             (QStringList{"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "Sans Serif"}));
    QCOMPARE(f.Button2->font().families(),
             (QStringList{"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Sans Serif"}));
    // Here the layout's faces are installed (fonts-liberation2), and they are what is drawn.
    QCOMPARE(QFontInfo(f.Label6->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(f.Label13->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(f.Label20->alignment() & Qt::AlignRight, Qt::AlignRight);
}

void tst_mainwindow::hintLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("lines");

    // The length is the largest number of characters a line may hold, and a break takes the place
    // of the blank it falls on.
    QTest::newRow("short text stays one line") << "Ganho da antena." << 20 << "Ganho da antena.";
    QTest::newRow("exactly the length fits") << "abcde fghij" << 11 << "abcde fghij";
    // "abcde fghijk" has 12 characters against a limit of 11, so the second word moves down; the
    // row above has exactly 11 and stays whole.
    QTest::newRow("one more breaks at the blank") << "abcde fghijk" << 11 << "abcde\nfghijk";
    // With a limit of 10, "um dois tres" would need 12 characters and "tres quatro" 11, so each
    // breaks, while "cinco seis" needs exactly 10 and stays together.
    QTest::newRow("several lines, words kept whole") << "um dois tres quatro cinco seis" << 10
                                                     << "um dois\ntres\nquatro\ncinco seis";
    // The middle word has 15 characters against a limit of 8. It is not split but gets a line of
    // its own, so a result may hold lines longer than the limit.
    QTest::newRow("a word longer than a line stands alone") << "ver WIDE1-1,WIDE2-1 agora" << 8
                                                             << "ver\nWIDE1-1,WIDE2-1\nagora";
}

void tst_mainwindow::hintLines()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, lines);
    QCOMPARE(toolkit::breakIntoLines(text, length), lines);
}

void tst_mainwindow::namesAndHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");       // what a screen reader calls it
    QTest::addColumn<QString>("label");      // the label widget that names it, if any
    QTest::addColumn<QString>("hintSays");   // a word the hint must hold; empty: no hint

    // The names and hints contain accented letters as UTF-8 bytes, hence the fromUtf8 conversions
    // when the rows are made.
    const std::tuple<const char *, const char *, const char *, const char *> rows[] = {
        {"indicativo", "Indicativo", "indicativoLabel", "SSID"},
        {"ssid", "SSID", "Label7", "0 a 15"},
        {"wide", "Wide Path", "Label8", "WIDE1-1"},
        {"comentario", "Comentário da Estação", "comentarioLabel", "50 caracteres"},
        {"tabela", "Tabela", "Label23", "ver tabela"},
        {"simbolo", "Símbolo", "simboloLabel", "ver tabela"},
        {"SmartBeacon", "SmartBeacon de Posição", "", "intervalo fixo"},
        {"intervalo", "Intervalo Fixo do beacon", "Label9", "segundos"},
        {"posicaofixa", "QTH Fixo", "", "latitude"},
        {"lat", "Latitude", "latLabel", "sul"},
        {"long", "Longitude", "longLabel", "oeste"},
        {"preamble", "AFSK Preamble", "Label22", "VOX"},
        {"potencia", "Potência", "Label14", "watts"},
        {"dir", "Direção", "Label15", "Omnidir"},
        {"gain", "Ganho", "Label16", "dBi"},
        {"alt", "Altura da Antena", "Label17", "terreno médio"},
        {"temperatura", "ATIVAR TELEMETRIA DE TENSÃO, TEMPERATURA E UMIDADE", "", "telemetria"},
        {"Button1", "ver tabela", "", "alternativa"},
        {"openFileButton", "Abrir arquivo…", "", "Ctrl+O"},
        {"saveFileButton", "Salvar arquivo…", "", "Ctrl+S"},
        {"btCarregarConf", "1. Ler Dados do Tracker", "", ""},
        {"Button2", "3. Gravar Dados no Tracker", "", ""},
    };
    // An empty label means the control takes its name from its own text; an empty hint means it
    // must have no tool tip.
    for (const auto &[control, name, label, hint] : rows)
        QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(name) << QString::fromUtf8(label)
                               << QString::fromUtf8(hint);
}

// Checks for each control what a screen reader is told: the name, the label tied to it, and a
// description that carries the same words as the tool tip.
void tst_mainwindow::namesAndHints()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, hintSays);

    // Only direct children of the window are searched, so a widget inside another control cannot
    // be found in place of the control itself.
    auto *widget = w->form1.findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(access);
    // A control with a caption of its own is named by it (and follows it when it changes).
    QCOMPARE(widget->accessibleName(), label.isEmpty() ? QString() : name);
#ifdef Q_OS_UNIX
    // Qt gives a drop-down list its current entry as the name on Unix desktops, where screen
    // readers take the list's name from the label it is labelled by (checked below).
    if (access->role() == QAccessible::ComboBox)
        QCOMPARE(access->text(QAccessible::Name), qobject_cast<QComboBox *>(widget)->currentText());
    else
#endif
        QCOMPARE(access->text(QAccessible::Name), name);

    if (!label.isEmpty()) {
        // The label is tied to its control, so a screen reader can also go from one to the other.
        auto *caption = w->form1.findChild<QLabel *>(label, Qt::FindDirectChildrenOnly);
        QVERIFY(caption);
        // The tie is checked from both ends: the label's buddy must be the control, and the
        // control's accessible relations must lead back to a label with that caption.
        QCOMPARE(caption->buddy(), widget);
        QStringList labelledBy;
        // A control may have several relations of this kind, so their names are collected and the
        // caption has to be among them.
        for (const auto &[other, relation] : access->relations(QAccessible::Label))
            labelledBy << other->text(QAccessible::Name);
        QVERIFY2(labelledBy.contains(caption->text()), qPrintable(labelledBy.join(u'|')));
    }

    const QString description = access->text(QAccessible::Description);
    // A control without a tool tip still needs a description of its own. The checks after this
    // block deal with the hint text and do not apply to it.
    if (hintSays.isEmpty()) {
        QVERIFY(widget->toolTip().isEmpty());
        QVERIFY(!description.isEmpty());
        return;
    }
    QVERIFY(!widget->toolTip().isEmpty());
    QVERIFY2(description.contains(hintSays), qPrintable(description));
    // The hint shown is the description broken into short lines; both are one or two sentences.
    const QStringList lines = widget->toolTip().split(u'\n');
    // Joining the lines with blanks must give the description back exactly, which shows that
    // breaking replaced blanks and neither lost nor added a word.
    QCOMPARE(lines.join(u' '), description);
    // Because breakIntoLines() lets an overlong word stand alone, this also demands that no hint
    // contains a word longer than a line.
    for (const QString &line : lines)
        QVERIFY2(line.size() <= toolkit::kHintLineLength, qPrintable(line));
    // Sentences are counted by their separators: one ". " inside the text makes two. An
    // abbreviation followed by a blank counts as a sentence end as well, so hints must avoid
    // those.
    const qsizetype sentences = description.count(QStringLiteral(". ")) + 1;
    QVERIFY2(sentences <= 2 && description.endsWith(u'.'), qPrintable(description));
}

// Walks the whole focus chain with Tab and back again with Shift+Tab, comparing each stop with one
// written list.
void tst_mainwindow::tabFollowsTheReadingOrder()
{
    TForm1 &f = w->form1;
    // Everything that can take the focus enabled, so that the whole chain is walked.
    f.SmartBeacon->setChecked(false);
    // SmartBeacon was turned off first because the rule unchecks fixed position while SmartBeacon
    // is on; in the other order the coordinates would stay disabled and drop out of the chain.
    f.posicaofixa->setChecked(true);
    f.Button2->setEnabled(true);
    f.show();
    // Focus belongs to the active window, so without activation focusWidget() could be null and
    // the key presses below would have no target.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));

    // The control of the window that holds the focus (a spin box's inner edit counts as the box).
    auto focusedControl = [&f]() -> QString {
        // Climbs from the focused widget to the child that sits directly on the window. If the
        // focus is nowhere in this window the loop runs out and the name is empty, which shows up
        // as a mismatch in the list.
        for (QWidget *at = QApplication::focusWidget(); at; at = at->parentWidget()) {
            if (at->parentWidget() == &f)
                return at->objectName();
        }
        return QString();
    };
    // The list describes the state set up above, with mapLink and adviceLine present; a control
    // that is hidden or disabled is skipped by Tab and would shift the entries after it.
    const QStringList reading{"btCarregarConf", "openFileButton", "saveFileButton", "SmartBeacon", "indicativo", "ssid", "wide", "intervalo",
                              "posicaofixa", "comentario", "lat", "long", "mapLink", "tabela", "simbolo", "Button1",
                              "preamble", "potencia", "dir", "gain", "alt", "temperatura", "adviceLine", "Button2", "Label3"};
    f.btCarregarConf->setFocus(Qt::OtherFocusReason);
    QStringList forward{focusedControl()};
    // There are as many steps as entries, so with the starting control noted beforehand the record
    // has one name more than the list.
    for (qsizetype step = 0; step < reading.size(); ++step) {
        // The key goes to whatever has the focus at that moment, which for a spin box may be its
        // inner edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedControl();
    }
    // Round the chain once: the last Tab comes back to the first control.
    QCOMPARE(forward, reading + QStringList{reading.first()});

    QStringList backward{focusedControl()};
    for (qsizetype step = 0; step < reading.size(); ++step) {
        // Shift+Tab reaches Qt as the key Backtab with the Shift modifier, so both are given.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusedControl();
    }
    // The expected way back starts at the first control, jumps to the last one and runs up the
    // list to the first again: btCarregarConf, Label3, Button2 and so on to btCarregarConf.
    QStringList reversed{reading.first()};
    for (auto it = reading.crbegin(); it != reading.crend(); ++it)
        reversed << *it;
    QCOMPARE(backward, reversed);
}

// The chart is a picture, so its name and description are all a screen reader has to go by; the
// port list is named and also tied to its label.
void tst_mainwindow::otherWindowsAreNamed()
{
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w->form2.Image1);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Tabela de símbolos APRS"));
    QVERIFY(chart->text(QAccessible::Description).contains(QStringLiteral("alternativa")));

    QCOMPARE(w->form3.portas->accessibleName(), QStringLiteral("Selecione a Porta Serial"));
    QCOMPARE(w->form3.Label1->buddy(), w->form3.portas);
}

void tst_mainwindow::beaconRule_data()
{
    // Each letter is one click, starting from the defaults with SmartBeacon checked and fixed
    // position unchecked.
    QTest::addColumn<QString>("steps"); // S = toggle SmartBeacon, P = toggle posicaofixa
    QTest::addColumn<bool>("smart");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("enabled");

    // The names follow the order in which enabledStates() collects them, with the coordinates
    // last.
    const QStringList group{"intervalo", "Label9", "Label10", "posicaofixa"};
    const QStringList all = group + QStringList{"lat", "long"};
    QTest::newRow("SmartBeacon off enables the interval group") << "S" << false << false << group;
    QTest::newRow("then fixed position enables the coordinates") << "SP" << false << true << all;
    QTest::newRow("fixed position off disables them again") << "SPP" << false << false << group;
    // The third click turns SmartBeacon on again, which unchecks fixed position and disables all
    // six controls.
    QTest::newRow("SmartBeacon on unchecks fixed position") << "SPS" << true << false << QStringList();
    // Turning SmartBeacon off once more brings back the interval group only: the earlier check of
    // fixed position is not remembered.
    QTest::newRow("SmartBeacon off again leaves it unchecked") << "SPSS" << false << false << group;
}

void tst_mainwindow::beaconRule()
{
    QFETCH(QString, steps);
    QFETCH(bool, smart);
    QFETCH(bool, fixed);
    QFETCH(QStringList, enabled);

    TForm1 &f = w->form1;
    f.show();
    for (QChar step : steps) {
        QCheckBox *box = step == u'S' ? f.SmartBeacon : f.posicaofixa;
        // A check box reacts only to clicks on its indicator and text, so the click is aimed 8 px
        // from the left edge at half height. A disabled box ignores it, which is why each P in the
        // table comes after an S that turned SmartBeacon off.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    QCOMPARE(f.SmartBeacon->isChecked(), smart);
    QCOMPARE(f.posicaofixa->isChecked(), fixed);
    QCOMPARE(enabledStates(f), enabled);
    // The caption must be greyed together with its box.
    QCOMPARE(f.latLabel->isEnabled(), f.lat->isEnabled());
}

// Counts the toggles of fixed position to show that the two check boxes, which react to each
// other, settle without further rounds of signals.
void tst_mainwindow::beaconRuleNestsOnce()
{
    TForm1 &f = w->form1;
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    int fixedChanges = 0;
    // Connected after the setup, so the count begins at zero with SmartBeacon off and fixed
    // position on.
    connect(f.posicaofixa, &QCheckBox::toggled, this, [&] { ++fixedChanges; });

    f.SmartBeacon->setChecked(true);
    // Checking SmartBeacon makes the rule uncheck fixed position, and that is the only toggle.
    QCOMPARE(fixedChanges, 1);
    QVERIFY(!f.posicaofixa->isChecked());
    QCOMPARE(enabledStates(f), QStringList());

    // The program checking fixed position while SmartBeacon is on: the rule unchecks it at once.
    f.posicaofixa->setChecked(true);
    QVERIFY(!f.posicaofixa->isChecked());
    // Two more toggles on top of the first: one for the check made by the program, one for the
    // rule taking it back at once.
    QCOMPARE(fixedChanges, 3);
}

// Setting a check box to the state it already has emits no toggled signal, so the rule must not
// run and the controls keep whatever state they were given.
void tst_mainwindow::sameStateRunsNoRule()
{
    TForm1 &f = w->form1;
    f.intervalo->setEnabled(true); // a state the rule would undo if it ran
    f.SmartBeacon->setChecked(true);
    QVERIFY(f.intervalo->isEnabled());
}

void tst_mainwindow::coordinateKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The same text brought by one key press, as keyboard tools (xdotool type) and some input
    // methods send it: each character judged as its own key would be. A key whose text does not
    // fit is refused whole, as in every box.
    QTest::addColumn<QString>("asOneKey");
    // The comma and the letter are dropped one by one and the rest goes in, so both ways of
    // sending the text give the same result.
    QTest::newRow("letters and comma discarded") << "-23.5a,6"
                                                 << "-23.56"
                                                 << "-23.56";
    // The filter judges single characters and not the number they form, so a text that is no valid
    // number can still be typed.
    QTest::newRow("form not checked") << "1-2..3"
                                      << "1-2..3"
                                      << "1-2..3";
    QTest::newRow("blank discarded") << "1 2"
                                     << "12"
                                     << "12";
    QTest::newRow("nothing that passes") << "a,b"
                                         << ""
                                         << "";
    // Typed key by key, the first ten characters enter and the eleventh is refused. Brought by one
    // key, the eleven do not fit as a whole and nothing enters.
    QTest::newRow("eleventh character refused") << "12345678901"
                                                << "1234567890"
                                                << "";
}

void tst_mainwindow::coordinateKeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, asOneKey);
    TForm1 &f = w->form1;
    // The coordinate boxes start disabled and would take neither focus nor typing, so the rule is
    // used to open them first.
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    f.show();
    for (QLineEdit *box : {f.lat, f.long_}) {
        QVERIFY(box->isEnabled());
        box->clear();
        box->setFocus();
        // keyClicks sends a separate press and release for each character, so the filter and the
        // limit see them one at a time.
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), expected);

        box->clear();
        // One press with the whole text attached and no known key code; the box has only the text
        // to go by.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &release);
        QCOMPARE(box->text(), asOneKey);
    }
}

void tst_mainwindow::typingLimitBindsOnlyTheUser()
{
    TForm1 &f = w->form1;
    f.show();
    // A text set by the program is kept whole...
    f.indicativo->setText(QStringLiteral("PY2ABC1234"));
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2ABC1234"));
    // ...typing into it is refused, deleting works.
    f.indicativo->setFocus();
    // Moves the cursor to the end without marking the text, since a marked text would be replaced
    // by the key and the limit would not come into play.
    f.indicativo->end(false);
    QTest::keyClick(f.indicativo, Qt::Key_X);
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2ABC1234"));
    QTest::keyClick(f.indicativo, Qt::Key_Backspace);
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2ABC123"));

    // A paste is cut to what still fits, and is not filtered by the key filter.
    f.indicativo->setText(QStringLiteral("AB"));
    // Two characters are in the box and the limit is six, so of the six pasted ones only "CDEF"
    // fit.
    f.indicativo->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("CDEFGH"));
    QTest::keySequence(f.indicativo, QKeySequence::Paste);
    QCOMPARE(f.indicativo->text(), QStringLiteral("ABCDEF"));

    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    f.lat->clear();
    // The comma and the letter would not pass the key filter. The text cannot be read as a
    // position either, so it stays as pasted, unlike the readable ones in
    // pastedPositionsBecomeTheBoardsText_data().
    QGuiApplication::clipboard()->setText(QStringLiteral("12,5x"));
    f.lat->setFocus();
    QTest::keySequence(f.lat, QKeySequence::Paste);
    QCOMPARE(f.lat->text(), QStringLiteral("12,5x"));

    f.simbolo->setFocus();
    // With the old symbol marked, the first key replaces it; the box is then full with its single
    // character and the second key is refused.
    f.simbolo->selectAll();
    QTest::keyClicks(f.simbolo, QStringLiteral(">k"));
    QCOMPARE(f.simbolo->text(), QStringLiteral(">"));
}

void tst_mainwindow::inputMethodCommits_data()
{
    // How a dead key (the accents of the ABNT2 layout), a compose sequence or an input method
    // delivers its letters: a preedit first, then the committed text.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    // The callsign already has its six characters, so the committed letter is refused and the text
    // stays as it was.
    QTest::newRow("accent into a full callsign") << "indicativo" << "N0CALL" << "´" << "é" << "N0CALL";
    QTest::newRow("accent into a callsign with room") << "indicativo" << "PY2AB" << "´" << "é" << "PY2ABé";
    // Four characters are there and three arrive; a commit is cut to the two that fit and not
    // refused whole, unlike a key that brings several characters.
    QTest::newRow("commit cut to what fits") << "indicativo" << "PY2A" << "" << "áõü" << "PY2Aáõ";
    QTest::newRow("symbol holds one character") << "simbolo" << "f" << "" << "ç" << "f";
    QTest::newRow("accent refused in latitude") << "lat" << "-23.558" << "´" << "é" << "-23.558";
    // The commit goes through the same character filter as the keys: of the five characters only 5
    // and 8 remain, and they complete "-23.558".
    QTest::newRow("latitude keeps digits, drops letters") << "lat" << "-23.5" << "" << "5éâ8ç" << "-23.558";
    // The longitude has ten characters already, so even a digit that passes the filter finds no
    // room.
    QTest::newRow("full longitude") << "long" << "-51.054000" << "" << "1" << "-51.054000";
}

// Sends the events of an input method straight to the box and compares the text after the commit.
void tst_mainwindow::inputMethodCommits()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    TForm1 &f = w->form1;
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    f.show();
    auto *edit = f.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    edit->setText(before);
    edit->setFocus();
    edit->end(false);

    // The preedit is text still being composed, which must not count as content; the rows without
    // one commit directly.
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(preedit, {});
        QApplication::sendEvent(edit, &composing);
    }
    // A commit event with an empty preedit ends the composition and inserts the text in one step.
    QInputMethodEvent committed;
    committed.setCommitString(commit);
    QApplication::sendEvent(edit, &committed);
    QCOMPARE(edit->text(), expected);
}

void tst_mainwindow::controlCharactersNeverEnter_data()
{
    // Whatever way the user brings a text in, a line break or TAB becomes a blank and every other
    // control character goes (where a filter judges the characters, after that); a text set by
    // the program is not touched.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Built from a character code because a NUL inside a plain string literal would end the text
    // there.
    const QString nul(QChar(0));
    QTest::newRow("comment: pasted a LF b") << "comentario" << "paste" << "" << "a\nb" << "a b";
    // CR LF is one line break and becomes one blank, not two; the TAB becomes another.
    QTest::newRow("comment: pasted CR LF and TAB") << "comentario" << "paste" << "" << "Clube\r\nde\tRadio"
                                                   << "Clube de Radio";
    QTest::newRow("comment: pasted lone CR") << "comentario" << "paste" << "" << "a\rb" << "a b";
    // The literal is split after the escape because "c" is a hexadecimal digit and would otherwise
    // be read as part of the escape's number.
    QTest::newRow("comment: pasted NUL, ESC and DEL removed")
        << "comentario" << "paste" << "" << "a" + nul + "b\x1b" "c\x7f" << "abc";
    QTest::newRow("comment: context-menu paste") << "comentario" << "menu" << "" << "a\nb\x01" << "a b";
    QTest::newRow("comment: middle-click selection") << "comentario" << "selection" << "" << "a\nb\x01" << "a b";
    QTest::newRow("comment: input method") << "comentario" << "input method" << "" << "a\nb\x01" << "a b";
    QTest::newRow("comment: a key bringing a LF") << "comentario" << "key" << "" << "a\nb" << "a b";
    QTest::newRow("comment: drop refused") << "comentario" << "drop" << "x" << "a\nb" << "x";
    QTest::newRow("callsign: pasted SOH") << "indicativo" << "paste" << "" << "PY\x01" "2AB" << "PY2AB";
    // The line end becomes a seventh character, a blank, and falls to the limit of six.
    QTest::newRow("callsign: pasted line end, cut to the limit") << "indicativo" << "paste" << "" << "PY2ABC\r\n"
                                                                 << "PY2ABC";
    // The control character goes before the limit is applied. Counting it would have left "PY2AB"
    // out of the first six, while the expected text has six visible characters.
    QTest::newRow("callsign: context-menu paste, cut to the limit") << "indicativo" << "menu" << ""
                                                                    << "PY2\x01" "ABCDEF" << "PY2ABC";
    QTest::newRow("callsign: input method ESC") << "indicativo" << "input method" << "" << "\x1bPY2" << "PY2";
    QTest::newRow("callsign: a key bringing a TAB") << "indicativo" << "key" << "PY" << "2\tA" << "PY2 A";
    QTest::newRow("callsign: drop refused") << "indicativo" << "drop" << "" << "PY2\n" << "";
    QTest::newRow("symbol: pasted ESC") << "simbolo" << "paste" << "" << "\x1b>" << ">";
    QTest::newRow("symbol: input method NUL") << "simbolo" << "input method" << "" << nul + ">" << ">";
    QTest::newRow("symbol: a key bringing DEL") << "simbolo" << "key" << "" << ">\x7f" << ">";
    QTest::newRow("latitude: pasted DEL") << "lat" << "paste" << "" << "-23.5\x7f" << "-23.5";
    // The line feed first turns into a blank, and the coordinate filter then discards that blank,
    // so ".5" joins "-23" directly.
    QTest::newRow("latitude: input method LF, judged as the blank it becomes")
        << "lat" << "input method" << "-23" << "\n.5" << "-23.5";
    // The NUL is taken out of the key's text before the filter judges it, so it does not make the
    // whole key fail.
    QTest::newRow("longitude: a key bringing NUL") << "long" << "key" << "-5" << "1" + nul + "." << "-51.";
    QTest::newRow("longitude: context-menu paste") << "long" << "menu" << "" << "-51\x01.054" << "-51.054";
}

// Brings one text into a box by the route the row names. Every route has to end in the same
// cleaned text, since each passes through a different handler of the line edit.
void tst_mainwindow::controlCharactersNeverEnter()
{
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TForm1 &f = w->form1;
    // Opens the coordinate boxes for the rows that use them; for the other boxes it changes
    // nothing that matters here.
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *edit = f.findChild<QLineEdit *>(box);
    QVERIFY(edit);
    QVERIFY(edit->isEnabled());
    edit->setText(before);
    edit->setFocus();
    edit->end(false);

    if (way == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else if (way == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(text);
        const QPoint at = edit->rect().center();
        // Asks for the box's standard context menu as a right click would, with the place in both
        // widget and screen coordinates.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &request);
        QMenu *menu = nullptr;
        // The menu is a popup window of its own, so the test waits until it is active and picks
        // the pointer up inside the condition.
        QVERIFY(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
        // The menu's own entry, as Qt 6.4 makes it (no object name): "&Paste", a tab, the shortcut.
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            // The entry is found by its translated text up to the tab, which leaves the shortcut
            // shown after it out of the comparison.
            if (action->text().startsWith(QLineEdit::tr("&Paste") + u'\t'))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
        // trigger() runs the action without closing the menu, which has to be closed before the
        // text is checked.
        menu->close();
    } else if (way == QLatin1String("selection")) {
        // The primary selection is a feature of some platforms only, mainly X11 and Wayland;
        // elsewhere the row is skipped rather than failed.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste with the middle button");
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
    } else if (way == QLatin1String("input method")) {
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(edit, &committed);
    } else if (way == QLatin1String("key")) {
        // One key press that brings several characters, as keyboard tools and some input methods
        // deliver them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &release);
    } else if (way == QLatin1String("drop")) {
        // Drops are turned off for the box as a whole. The events after this follow the order of a
        // real drag, enter, move and drop, and the text must still be the one from before.
        QVERIFY(!edit->acceptDrops());
        QMimeData data;
        data.setText(text);
        const QPoint at = edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    } else {
        // A misspelled route in the table fails here instead of leaving the box unchanged and
        // comparing by chance.
        QFAIL(qPrintable(QStringLiteral("unknown way ") + way));
    }
    QCOMPARE(edit->text(), expected);
    // Looks at the UTF-8 form of the text as a second check, independent of the expected value in
    // the row.
    QVERIFY(!quorvex::hasControlByte(edit->text().toUtf8()));

    // The program still places any text whole.
    const QString fromTheProgram = QStringLiteral("a\r\nb\t") + QChar(0) + QStringLiteral("\x7f");
    // setText() is the program's route, and a text decoded from a board may hold such characters;
    // cleaning it here would change bytes that the user never touched.
    edit->setText(fromTheProgram);
    QCOMPARE(edit->text(), fromTheProgram);
}

// Values set by the program are clamped in the spin boxes, while the lists go through the toolkit
// helpers, which treat a bad index and an unknown text differently.
void tst_mainwindow::programSetsControls()
{
    TForm1 &f = w->form1;
    f.ssid->setValue(20);
    QCOMPARE(f.ssid->value(), 15);
    f.intervalo->setValue(5);
    QCOMPARE(f.intervalo->value(), 20);
    f.preamble->setValue(9999);
    QCOMPARE(f.preamble->value(), 5000);

    f.wide->setCurrentIndex(2);
    // The path list has the indexes 0 to 3. An index of 4 is ignored and the old choice stays,
    // whereas QComboBox itself would clear the choice for an index that does not exist.
    toolkit::setListIndex(f.wide, 4);
    QCOMPARE(f.wide->currentIndex(), 2);
    toolkit::setListIndex(f.wide, -2);
    QCOMPARE(f.wide->currentIndex(), 2);
    // -1 is the one negative index that is obeyed: it means no choice and clears the list.
    toolkit::setListIndex(f.wide, -1);
    QCOMPARE(f.wide->currentIndex(), -1);

    toolkit::setListText(f.tabela, QStringLiteral("\\"));
    QCOMPARE(f.tabela->currentIndex(), 1);
    // A text that is not in the list clears the choice, in contrast to an index past the end,
    // which keeps it.
    toolkit::setListText(f.tabela, QStringLiteral("x"));
    QCOMPARE(f.tabela->currentIndex(), -1);
    QCOMPARE(f.tabela->currentText(), QString());
    // The comparison ignores case: "OMNIDIR" finds the entry "Omnidir" at index 0.
    toolkit::setListText(f.dir, QStringLiteral("OMNIDIR"));
    QCOMPARE(f.dir->currentIndex(), 0);
    toolkit::setListText(f.dir, QString());
    QCOMPARE(f.dir->currentIndex(), -1);
}

void tst_mainwindow::popupMenuAndLinks()
{
    TForm1 &f = w->form1;
    QCOMPARE(f.PopupMenu1->actions().size(), 1);
    QCOMPARE(f.MenuItem1->text(), QStringLiteral("Gerar String de Configuração"));
    QCOMPARE(f.Button1->contextMenuPolicy(), Qt::CustomContextMenu);

    MessageBoxes boxes;
    f.MenuItem1->trigger();
    f.idioma->setCurrentIndex(1); // set by the program: no event
    emit f.idioma->activated(1);  // chosen by the user
    // One text for each of the two user actions, in their order. Had the change of index made by
    // the program counted as a choice, " teste " would appear twice.
    QCOMPARE(boxes.texts, (QStringList{QStringLiteral("Deus seja louvado! Amém!"), QStringLiteral(" teste ")}));
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Quorvex APRS Config"));

    QStringList opened;
    // Stands in for opening a browser and notes the address. The function refers to a local list,
    // so it is taken out again at the end of the test.
    toolkit::setUrlOpener([&](const QString &address) {
        opened << address;
        return false;
    });
    f.show();
    QTest::mouseClick(f.Label3, Qt::LeftButton);
    QCOMPARE(opened, QStringList{QStringLiteral("https://www.quorvex.example/")});
    // From the keyboard: Enter and Space open it; other keys, and Ctrl+Enter, do not.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Label3->setFocus(Qt::TabFocusReason);
    QVERIFY(f.Label3->hasFocus());
    QVERIFY(f.Label3->font().underline());
    QTest::keyClick(f.Label3, Qt::Key_A);
    QTest::keyClick(f.Label3, Qt::Key_Return, Qt::ControlModifier);
    // The letter and Ctrl+Return must have opened nothing: the count is still the one from the
    // mouse click.
    QCOMPARE(opened.size(), 1);
    QTest::keyClick(f.Label3, Qt::Key_Return);
    QTest::keyClick(f.Label3, Qt::Key_Space);
    QCOMPARE(opened.size(), 3);
    f.btCarregarConf->setFocus(Qt::TabFocusReason);
    // The underline is what shows the keyboard focus on the link, so it has to go when the focus
    // moves away.
    QVERIFY(!f.Label3->font().underline());
    toolkit::setUrlOpener({});
}

// The chart is one window that is shown and hidden, never made anew, which is why a place the user
// gave it survives closing.
void tst_mainwindow::chartWindowIsOne()
{
    TForm1 &f = w->form1;
    f.show();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QVERIFY(w->form2.isVisible());
    QCOMPARE(w->form2.size(), QSize(616, 644));
    QCOMPARE(w->form2.Image1->geometry(), QRect(0, 0, 616, 644));
    QCOMPARE(w->form2.Image1->pixmap().size(), QSize(616, 644));
    QCOMPARE(w->form2.Image1->pixmap().devicePixelRatio(), 1.0);
    w->form2.move(420, 30);
    w->form2.close();
    QVERIFY(w->form2.isHidden());
    // The second click comes while the chart is already open and must neither close it nor bring
    // up another one.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QVERIFY(w->form2.isVisible());
    QCOMPARE(w->form2.pos(), QPoint(420, 30));
    QCOMPARE(QApplication::topLevelWidgets().count(&w->form2), 1);
    // The chart must not be a child of the main window either; together with the count above this
    // rules out a second copy.
    QCOMPARE(f.findChildren<TForm2 *>().size(), 0);
}

void tst_mainwindow::messageBoxAndErrorReport_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");
    // The fixed lines of the report mix line feeds with a CR LF, and the expected texts keep that
    // mix because errorReportText() returns them before any normalising.
    const QString tail = QStringLiteral("\n\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");
    QTest::newRow("full stop appended") << "\"A\" is an invalid integer" << "\"A\" is an invalid integer." + tail;
    QTest::newRow("no second full stop") << "Já termina." << "Já termina." + tail;
    QTest::newRow("empty message") << "" << "." + tail;
    // The limit of 400 applies to the message alone: at exactly 400 nothing is cut, and the full
    // stop comes on top.
    QTest::newRow("400 characters whole, full stop appended") << QString(400, u'x') << QString(400, u'x') + "." + tail;
    // The message has 51 times 8 characters plus a full stop, 409 in all. It is cut after 400,
    // that is after 50 words, and the ellipsis takes the place of the full stop.
    QTest::newRow("longer message cut, no full stop after the ellipsis")
        << QStringLiteral("palavra ").repeated(51) + "." << QStringLiteral("palavra ").repeated(50) + QStringLiteral("\u2026") + tail;
    // Nine lines are cut to eight. The lines of the tail are added after the cut, so they never
    // count towards the limit.
    QTest::newRow("many lines cut, the fixed lines whole")
        << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9.")
        << QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\u2026") + tail;
}

void tst_mainwindow::shortenForBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString cut = QStringLiteral("\u2026");

    const QString written = QStringLiteral("Configurações enviadas ao tracker!\nDesligue-o e religue-o para as novas "
                                           "configurações!");
    QTest::newRow("an ordinary message whole") << written << written;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("400 characters whole") << QString(400, u'a') << QString(400, u'a');
    // 100 times 4 characters plus one make 401, one more than fits, so the last one gives way to
    // the ellipsis.
    QTest::newRow("401 characters cut at 400")
        << QStringLiteral("abc ").repeated(100) + "d" << QStringLiteral("abc ").repeated(100) + cut;
    // A zero-width space: invisible, but it lets the box wrap a run that has no blank in it.
    const QString breakChance = QStringLiteral("\u200B");
    // The 400 characters that remain form ten groups of 40 with nine break chances between them.
    // The chances are added on top and do not use up the limit.
    QTest::newRow("1 MB without a space: cut, with a break chance every 40")
        << QString(1 << 20, u'a') << (QString(40, u'a') + breakChance).repeated(9) + QString(40, u'a') + cut;
    // Break chances go only into a text that was cut; one that fits comes back unchanged, even
    // with a run of 300.
    QTest::newRow("a long run that is not cut is kept as it is") << QString(300, u'a') << QString(300, u'a');
    QTest::newRow("8 lines whole") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8");
    QTest::newRow("9 lines cut before the 8th break")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8") + cut;
    // Seven breaks in either order of the two characters make eight lines, which still fit.
    // Counting CR and LF separately would cut this text.
    QTest::newRow("CR LF and LF CR are one break each")
        << QStringLiteral("1\r\n2\n\r3\r\n4\r\n5\r\n6\r\n7\n\r8") << QStringLiteral("1\r\n2\n\r3\r\n4\r\n5\r\n6\r\n7\n\r8");
    // The eight CRs are eight breaks, so the cut falls before the last of them and seven remain.
    QTest::newRow("CR CR is two breaks")
        << QStringLiteral("1\r\r3\r\r5\r\r7\r\r9") << QStringLiteral("1\r\r3\r\r5\r\r7\r") + cut;
    const QString antenna = QStringLiteral("\U0001F4E1");
    // 99 times 4 plus 3 characters make 399, and the antenna takes the units 400 and 401. A cut at
    // 400 would leave half of a surrogate pair, so it moves back to 399.
    QTest::newRow("the cut never splits a character of two code units")
        << QStringLiteral("abc ").repeated(99) + "abc" + antenna + "b" << QStringLiteral("abc ").repeated(99) + "abc" + cut;
    // The 40th unit is the first half of the pair, so no break chance may follow it; after the
    // pair the blanks begin and none is needed. The 41 units and 359 blanks make up the 400.
    QTest::newRow("a break chance never splits a character of two code units")
        << QString(39, u'a') + antenna + QString(400, u' ') << QString(39, u'a') + antenna + QString(359, u' ') + cut;
    // U+2060, the word joiner, is invisible and forbids a line break where it stands; it is put
    // between the drive's colon and the slash or backslash.
    const QString joiner = QStringLiteral("\u2060");
    QTest::newRow("a drive prefix is joined to its path")
        << QStringLiteral("guardadas em C:\\Users\\Maria\\PY2XYZ.quorvex.json e D:/dados")
        << QStringLiteral("guardadas em C:") + joiner + QStringLiteral("\\Users\\Maria\\PY2XYZ.quorvex.json e D:") + joiner
               + QStringLiteral("/dados");
    // After 38 letters and the bracket the drive letter is the 40th unit, where a break chance
    // would be due. It waits until the backslash is past, and 42 + 5 + 353 units make up the 400.
    QTest::newRow("no break chance inside a drive prefix of a long run")
        << QString(38, u'a') + QStringLiteral("(C:\\dados") + QString(400, u' ')
        << QString(38, u'a') + QStringLiteral("(C:") + joiner + QStringLiteral("\\") + breakChance + QStringLiteral("dados")
               + QString(353, u' ') + cut;
}

// The note after a write names the folder of the copy: the box's line breaking (Unicode's, as Qt
// does it) must never leave "C:" at the end of one line and the rest of the path on the next.
void tst_mainwindow::drivePrefixStaysWhole_data()
{
    QTest::addColumn<QString>("text");
    const QString path = QStringLiteral("C:\\Users\\Maria\\AppData\\Roaming\\quorvex\\backups\\"
                                        "PY2XYZ-20261216-120000.quorvex.json");
    const QString done = QStringLiteral("Configurações enviadas ao tracker!\nDesligue-o e religue-o para as novas "
                                        "configurações!\nVerificado: a placa guarda o que foi enviado.\nAs configurações "
                                        "anteriores estão guardadas em ");
    QTest::newRow("the note after a write") << done + path;
    // The words take 320 units, so the drive comes before the cut at 400 while the whole text is
    // well beyond it.
    QTest::newRow("a note cut for its length") << QStringLiteral("palavra ").repeated(40) + path + QString(100, u'x');
    // The bracket is the 39th unit and the drive letter the 40th, so the regular break chance
    // would fall inside the prefix.
    QTest::newRow("the path at the start of a cut run") << QString(38, u'a') + "(" + path + QString(400, u' ');
}

// Tests the prefix twice: by the Unicode line-breaking rules at each position inside it, and by
// laying the text out at many widths.
void tst_mainwindow::drivePrefixStaysWhole()
{
    QFETCH(QString, text);
    // Applies the same two steps, shortening and then unified line breaks, to get the text as a
    // box would show it.
    const QString shown = toolkit::normalizeLineBreaks(toolkit::shortenForBox(text));
    const qsizetype drive = shown.indexOf(QStringLiteral("C:"));
    QVERIFY(drive >= 0);
    qsizetype separator = drive + 2;
    // Steps over whatever stands between the colon and the slash, such as the invisible joiner, so
    // that the range checked below covers it too.
    while (separator < shown.size() && shown[separator] != u'\\' && shown[separator] != u'/')
        ++separator;
    QVERIFY(separator < shown.size());
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    // A position is the gap before the character with that index. The loop runs from the gap after
    // the drive letter to the one before the separator, so none of the gaps inside the prefix is
    // left out.
    for (qsizetype at = drive + 1; at <= separator; ++at) {
        lines.setPosition(at);
        QVERIFY2(!lines.isAtBoundary(), qPrintable(QStringLiteral("a line may break at %1 of \"%2\"")
                                                       .arg(at).arg(shown.mid(drive, 12))));
    }
    // What a box shows, laid out at every width from a narrow box to a wide one: no line ends
    // with the drive's colon.
    QTextLayout layout(shown, QApplication::font());
    QTextOption option;
    // Breaks only where the line-breaking rules allow it, so a word is not split simply because
    // the line is too narrow.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Steps of 7 px move the line ends through the text, so the prefix comes near the edge at some
    // of the widths.
    for (int width = 120; width <= 900; width += 7) {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line is read: it decides how much text the line
            // takes and where the next one starts.
            line.setLineWidth(width);
            const QString ends = shown.mid(line.textStart(), line.textLength());
            // Both endings are refused, with and without the joiner, since the joiner is invisible
            // and would leave the same broken path on the screen.
            QVERIFY2(!ends.endsWith(QStringLiteral("C:")) && !ends.endsWith(QStringLiteral("C:\u2060")),
                     qPrintable(QStringLiteral("at %1 px a line ends \"%2\"").arg(width).arg(ends.right(20))));
        }
        layout.endLayout();
    }
}

void tst_mainwindow::shortenForBox()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(toolkit::shortenForBox(text), shown);
}

// A message of a megabyte, as a hostile update server could once bring about: the box, cut,
// stays within the screen and its buttons can be reached.
void tst_mainwindow::boxesKeepToTheScreen_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("text");

    const qsizetype megabyte = 1 << 20;
    const QString oneLine(megabyte, u'7');
    // Five characters for each line, so about 200,000 lines: this one exceeds the limit on lines
    // as well as the one on length.
    const QString shortLines = QStringLiteral("1,5\r\n").repeated(megabyte / 5);
    // The repeated piece has 22 characters, which keeps this text at about a megabyte like the
    // others, but with blanks to wrap at.
    const QString words = QStringLiteral("<p>Entrar na rede</p> ").repeated(megabyte / 22);
    QTest::newRow("message: one line") << false << oneLine;
    QTest::newRow("message: short lines") << false << shortLines;
    QTest::newRow("message: words") << false << words;
    QTest::newRow("error report: one line") << true << oneLine;
    QTest::newRow("error report: short lines") << true << shortLines;
    QTest::newRow("error report: words") << true << words;
}

// Opens a real box with the huge text and measures it while it is open.
void tst_mainwindow::boxesKeepToTheScreen()
{
    QFETCH(bool, report);
    QFETCH(QString, text);
    MessageBoxes boxes;
    QRect available;
    QRect frame;
    QList<QRect> buttons;
    // The measurements are copied out as plain rectangles here, while the box is still open; the
    // checks come after it has closed.
    boxes.inspect = [&](QMessageBox *box) {
        available = box->screen()->availableGeometry();
        frame = box->frameGeometry();
        for (QAbstractButton *button : box->buttons()) {
            if (button->isVisible())
                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        }
    };

    if (report)
        toolkit::reportError(text);
    else
        toolkit::showMessage(text);

    QCOMPARE(boxes.texts.size(), 1);
    // The rectangle starts out empty, so this fails if the box was never measured and the checks
    // below would have nothing real to judge.
    QVERIFY(!available.isEmpty());
    // The frame geometry includes the title bar and borders, so the whole window has to fit and
    // not just its contents.
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("box %1,%2 %3 x %4 on a screen of %5 x %6")
                                                       .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                       .arg(frame.height()).arg(available.width())
                                                       .arg(available.height())));
    // The error report offers OK and Abort, a plain message only OK.
    QCOMPARE(buttons.size(), report ? 2 : 1);
    for (const QRect &button : buttons)
        QVERIFY(available.contains(button));
    // The ellipsis shows that the box fitted because the text was cut.
    QVERIFY(boxes.texts.first().contains(QStringLiteral("\u2026")));
}

void tst_mainwindow::messageBoxAndErrorReport()
{
    QFETCH(QString, message);
    QFETCH(QString, report);
    QCOMPARE(toolkit::errorReportText(message), report);
    // CR, LF, CR LF and LF CR each become one line feed, while CR CR is two breaks and leaves an
    // empty line.
    QCOMPARE(toolkit::normalizeLineBreaks(QStringLiteral("a\rb\nc\r\nd\n\re\r\rf")),
             QStringLiteral("a\nb\nc\nd\ne\n\nf"));
}

void tst_mainwindow::errorReportIsShownForHandlerErrors()
{
    // A received line that fails part-way: the report names the field, OK goes on.
    TForm1 &f = w->form1;
    MessageBoxes boxes;
    // The failing call is run from the event loop, as a real handler would be; QTRY_COMPARE below
    // keeps that loop going until the box has been noted.
    QTimer::singleShot(0, &f, [&] {
        // Column 109 holds the digit for the power, and a blank there cannot be converted;
        // guarded() turns the error thrown into the report.
        toolkit::guarded([&] { f.DecodeConfigLine(receivedLine({{109, " "}})); });
    });
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(),
             toolkit::normalizeLineBreaks(toolkit::errorReportText(QStringLiteral("\" \" is an invalid integer"))));
    QCOMPARE(boxes.titles.first(), QStringLiteral("Quorvex APRS Config"));
}

void tst_mainwindow::errorReportEndings_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("wentOn");
    QTest::newRow("OK goes on") << "ok" << true;
    QTest::newRow("Abort ends at once") << "abort" << false;
    QTest::newRow("a second error while the report is open ends it") << "twice" << false;
    QTest::newRow("Esc goes on") << "esc" << true;
    QTest::newRow("the close button goes on") << "close" << true;
}

// Runs each ending in a separate process, because some of them end the program and would take the
// test run with them.
void tst_mainwindow::errorReportEndings()
{
    QFETCH(QString, mode);
    QFETCH(bool, wentOn);
    QProcess child;
    child.start(QStringLiteral(QUORVEX_ERRORREPORTCHILD), {mode});
    // Gives the child up to 20 seconds; a report that nobody answers would otherwise hang the
    // test.
    QVERIFY(child.waitForFinished(20000));
    // Ending through Abort must still be an orderly exit with a code, not a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput().contains("went on"), wentOn);
    // The exit code has to agree with the output: zero exactly when the program went on.
    QCOMPARE(child.exitCode() == 0, wentOn);
}

void tst_mainwindow::decodeIntoControls()
{
    TForm1 &f = w->form1;
    // Start away from the line's values, so that every column decoded shows.
    f.intervalo->setValue(300);
    // Each pair lays a text over a standard line from the given column on, and later pairs win:
    // "\>2007" reaches column 118, then "$3C" replaces 117 to 119. The leading dollar sign marks a
    // hexadecimal number, so the interval is 3 x 16 + 12 = 60.
    f.DecodeConfigLine(receivedLine({{1, "PY2XYZ    "}, {11, " 7"}, {109, "9681"}, {113, "\\>2007"},
                                     {117, "$3C"}, {120, "1"}, {121, "-22.900000"}, {141, "0500"}, {145, "0"}}));
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2XYZ"));
    QCOMPARE(f.ssid->value(), 7);
    QCOMPARE(f.comentario->text(), QStringLiteral("Teste"));
    // The four digits "9681" from column 109 on are the item indexes for power, direction, gain
    // and height.
    QCOMPARE(f.potencia->currentIndex(), 9);
    QCOMPARE(f.dir->currentIndex(), 6);
    QCOMPARE(f.gain->currentIndex(), 8);
    QCOMPARE(f.alt->currentIndex(), 1);
    QCOMPARE(f.tabela->currentText(), QStringLiteral("\\"));
    QCOMPARE(f.simbolo->text(), QStringLiteral(">"));
    QCOMPARE(f.wide->currentIndex(), 2);
    QVERIFY(!f.SmartBeacon->isChecked());
    QCOMPARE(f.intervalo->value(), 60);
    QVERIFY(f.posicaofixa->isChecked());
    QCOMPARE(f.lat->text(), QStringLiteral("-22.900000"));
    QCOMPARE(f.preamble->value(), 500);
    QVERIFY(!f.temperatura->isChecked());
    QVERIFY(f.tensao->isChecked());
    // The rule ran as it does for the user: the coordinates are editable now.
    QVERIFY(f.lat->isEnabled());
}

// The window cannot hold both flags at once. Decoding the second one triggers the same rule as a
// click would, which unchecks fixed position again.
void tst_mainwindow::decodeWithBothFlagsEndsWithSmartBeacon()
{
    TForm1 &f = w->form1;
    f.SmartBeacon->setChecked(false);
    f.DecodeConfigLine(receivedLine({{116, "1"}, {120, "1"}}));
    QVERIFY(f.SmartBeacon->isChecked());
    QVERIFY(!f.posicaofixa->isChecked());
    f.BuildConfigLine();
    // Columns 116 and 120 sit at the offsets 115 and 119. The rebuilt line says "10" although "11"
    // was received, because it follows the controls.
    QCOMPARE(ConfigLine.mid(115, 1) + ConfigLine.mid(119, 1), QByteArray("10"));
}

// Decoding works through the columns in order and does not roll back: what came before the bad one
// is already in the controls, what comes after is untouched.
void tst_mainwindow::decodeStopsAtBadColumn()
{
    TForm1 &f = w->form1;
    f.potencia->setCurrentIndex(5);
    try {
        f.DecodeConfigLine(receivedLine({{1, "PY2XYZ"}, {13, "Outro"}, {109, " "}, {141, "0999"}}));
        // Reached only if no error was thrown; without it a decoder that accepted the blank would
        // slip past the catch block.
        QFAIL("no error");
    } catch (const quorvex::ConversionError &e) {
        QCOMPARE(e.message(), QByteArray("\" \" is an invalid integer"));
    }
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2XYZ"));
    QCOMPARE(f.comentario->text(), QStringLiteral("Outro"));
    // The power keeps the index set above, since its own column was the one that failed, and the
    // preamble keeps its default although the line held 0999.
    QCOMPARE(f.potencia->currentIndex(), 5);
    QCOMPARE(f.preamble->value(), 350);
}

void tst_mainwindow::decodeIgnoresOutOfRange()
{
    TForm1 &f = w->form1;
    // Lists away from their defaults: an index past the end must leave each one as it was.
    f.dir->setCurrentIndex(3);
    f.alt->setCurrentIndex(2);
    f.wide->setCurrentIndex(1);
    // Every value lies one or more beyond its range. Spin boxes clamp (20 becomes 15, 005 becomes
    // 20, 9999 becomes 5000), lists ignore an index past the end, and a table character that is
    // not in the list clears the choice.
    f.DecodeConfigLine(receivedLine({{11, "20"}, {110, "9"}, {112, "7"}, {113, "X"}, {115, "4"}, {117, "005"},
                                     {141, "9999"}, {116, "2"}}));
    QCOMPARE(f.ssid->value(), 15);
    QCOMPARE(f.dir->currentIndex(), 3);
    QCOMPARE(f.alt->currentIndex(), 2);
    QCOMPARE(f.wide->currentIndex(), 1);
    QCOMPARE(f.tabela->currentIndex(), -1);
    QCOMPARE(f.tabela->currentText(), QString());
    QCOMPARE(f.intervalo->value(), 20);
    QCOMPARE(f.preamble->value(), 5000);
    // Only "1" is known here to check the box; the "2" in column 116 leaves SmartBeacon unchecked
    // although it starts out checked.
    QVERIFY(!f.SmartBeacon->isChecked());
}

void tst_mainwindow::buildFromControls()
{
    TForm1 &f = w->form1;
    f.comentario->setText(QStringLiteral("Teste"));
    f.indicativo->setText(QStringLiteral("n0call"));
    f.BuildConfigLine();
    // The callsign goes out in capitals and padded with blanks to 10 columns, the comment to 100,
    // and the coordinates with zeros: "-23.558" becomes "-23.558000".
    QCOMPARE(ConfigLine, "N0CALL    12" + QByteArray("Teste").leftJustified(100, ' ')
                             + "/f010600-23.558000-51.054000035011");
    // The capitals are made for the line only; the text in the box stays as the user wrote it.
    QCOMPARE(f.indicativo->text(), QStringLiteral("n0call"));
    QCOMPARE(f.BuildPhgDigits(), QByteArray("2010"));
    // Disabled controls are encoded all the same.
    QVERIFY(!f.intervalo->isEnabled());
    // SmartBeacon is on, so this box is disabled; its value still has to reach columns 117 to 119.
    f.intervalo->setValue(999);
    f.BuildConfigLine();
    QCOMPARE(ConfigLine.mid(116, 3), QByteArray("999"));
}

void tst_mainwindow::receivedBytesGoBackUnlessEdited_data()
{
    // A field as the board holds it, and what an edit (one "!" typed at the end) makes of it.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArray>("afterEdit");
    // Two bytes that are not valid UTF-8 show as two replacement characters. Once the text is
    // edited it is encoded from the box, so each of them goes out as three bytes.
    QTest::newRow("Latin-1 comment") << QByteArray("comentario") << QByteArray("Esta\xe7\xe3o")
                                     << QByteArray("Esta\xef\xbf\xbd\xef\xbf\xbdo!");
    QTest::newRow("lone 0xC3") << QByteArray("comentario") << QByteArray("Teste\xc3")
                               << QByteArray("Teste\xef\xbf\xbd!");
    QTest::newRow("byte-order mark") << QByteArray("comentario") << QByteArray("\xef\xbb\xbfTeste")
                                     << QByteArray("Teste!"); // the box never showed the mark
    QTest::newRow("control bytes") << QByteArray("comentario") << QByteArray("Te\x01\x1b" "ste")
                                   << QByteArray("Te\x01\x1b" "ste!");
    // The lengths are given because the arrays would otherwise end at the NUL.
    QTest::newRow("NUL") << QByteArray("comentario") << QByteArray("Te\0ste", 6) << QByteArray("Te\0ste!", 7);
    QTest::newRow("DEL") << QByteArray("comentario") << QByteArray("Te\x7fste") << QByteArray("Te\x7fste!");
    QTest::newRow("valid UTF-8") << QByteArray("comentario") << QByteArray("Esta\xc3\xa7\xc3\xa3o")
                                 << QByteArray("Esta\xc3\xa7\xc3\xa3o!");
    QTest::newRow("Latin-1 callsign") << QByteArray("indicativo") << QByteArray("PY2\xc7")
                                      << QByteArray("PY2\xef\xbf\xbd!");
}

// As long as the text in the box is the one that decoding put there, the line is built from the
// received bytes; otherwise it is built from the text.
void tst_mainwindow::receivedBytesGoBackUnlessEdited()
{
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, afterEdit);
    TForm1 &f = w->form1;
    f.show();
    const bool comment = box == "comentario";
    // The callsign fills 10 columns from 1 on. The comment is laid over 96 columns from 13 on,
    // which ends at 108 and leaves the digits from column 109 alone.
    const int first = comment ? 13 : 1;
    const int width = comment ? 96 : 10;
    f.DecodeConfigLine(receivedLine({{first, received.leftJustified(width, ' ')}}));

    f.BuildConfigLine();
    // Nothing was edited, so even bytes that the box cannot show must come back unchanged.
    QCOMPARE(ConfigLine.mid(first - 1, received.size()), received);

    auto *edit = f.findChild<QLineEdit *>(QString::fromLatin1(box));
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("!"));
    f.BuildConfigLine();
    QCOMPARE(ConfigLine.mid(first - 1, afterEdit.size()), afterEdit);
    // The byte after the edited text must be padding, which shows that no tail of the longer or
    // older content is left behind.
    QCOMPARE(ConfigLine.at(first - 1 + afterEdit.size()), ' ');

    // Undoing the edit brings the received bytes back.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // What counts is the text and not whether a key was pressed: once it equals the decoded text
    // again, the received bytes are used.
    f.BuildConfigLine();
    QCOMPARE(ConfigLine.mid(first - 1, received.size()), received);
}

// Supplies main() with a QApplication and runs the slots declared in the class, so the functions
// defined below this line are run as well.
QTEST_MAIN(tst_mainwindow)
void tst_mainwindow::pastedPositionsBecomeTheBoardsText_data()
{
    QTest::addColumn<QString>("box"); // lat or long
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("latitude");  // what the boxes hold then
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("said");      // a part of the line under the boxes
    QTest::addColumn<bool>("map");

    // Reading a decimal comma turns it into the point that the board's text uses.
    QTest::newRow("a decimal comma") << "lat" << "-23,5505" << "-23.5505" << "-51.054"
                                     << "Entendido (graus decimais): -23.5505" << true;
    // 23 + 33/60 + 1.8/3600 = 23.5505, and S makes it negative.
    QTest::newRow("degrees, minutes and seconds") << "lat" << "23°33'01.8\"S" << "-23.5505" << "-51.054"
                                                  << "Entendido (graus, minutos e segundos): -23.5505" << true;
    // A pair pasted into one box is split: the first number goes to the latitude, the second to
    // the longitude.
    QTest::newRow("a pair fills both boxes") << "lat" << "-23.5505, -46.6333" << "-23.5505" << "-46.6333"
                                             << "-23.5505, -46.6333" << true;
    // The first three digits are degrees and the rest minutes: 46 + 37.99/60 = 46.633167 after
    // rounding to six decimals, negative for W. With its sign this just fills the ten characters
    // of the box.
    QTest::newRow("the APRS form") << "long" << "04637.99W" << "-23.558" << "-46.633167" << "forma do APRS" << true;
    // A number outside the range stays in the box as pasted; the line below says why, and the map
    // link is hidden.
    QTest::newRow("beyond 90 degrees") << "lat" << "-90.5" << "-90.5" << "-51.054"
                                       << "Latitude: -90.5 está fora da faixa; deve ser de -90 a 90." << false;
    QTest::newRow("beyond 180 degrees") << "long" << "181.0" << "-23.558" << "181.0"
                                        << "Longitude: 181.0 está fora da faixa; deve ser de -180 a 180." << false;
    QTest::newRow("no position") << "lat" << "perto" << "perto" << "-51.054" << "Latitude: não entendi" << false;
}

// Pastes into one coordinate box and follows the result through both boxes, the line under them,
// the map link and the outgoing line.
void tst_mainwindow::pastedPositionsBecomeTheBoardsText()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, said);
    QFETCH(bool, map);
    TForm1 &f = w->form1;
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    QStringList opened;
    toolkit::setUrlOpener([&](const QString &address) {
        opened << address;
        return true;
    });
    QLineEdit *target = box == QLatin1String("lat") ? f.lat : f.long_;
    QGuiApplication::clipboard()->setText(pasted);
    // Marks the default coordinate so that the paste replaces it; otherwise only a few characters
    // would fit after it.
    target->selectAll();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.lat->text(), latitude);
    QCOMPARE(f.long_->text(), longitude);
    QVERIFY2(f.firstHour->positionLine->toolTip().contains(said), qPrintable(f.firstHour->positionLine->toolTip()));
    // The window is never shown in this test, so isVisible() would be false in any case;
    // isVisibleTo() tells whether the link would show along with the window.
    QCOMPARE(f.firstHour->mapLink->isVisibleTo(&f), map);
    if (map) {
        emit f.firstHour->mapLink->clicked();
        // Both coordinates appear twice in the address, once for the marker and once for the
        // centre of the map.
        QCOMPARE(opened, QStringList{QStringLiteral("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=15/%1/%2")
                                         .arg(latitude, longitude)});
    }
    // What a write would send is the decimal text, and a position beyond the limits is refused.
    const QByteArray out = *f.form->outgoingLine();
    // Columns 121 to 130 hold the latitude filled up with zeros: "-23.5505" goes out as
    // "-23.550500".
    QCOMPARE(out.mid(120, 10), latitude.toUtf8().leftJustified(10, ' ').replace(' ', '0'));
    toolkit::setUrlOpener({});
}

void tst_mainwindow::adviceBesideItsFields_data()
{
    // Each row carries a function that brings the window into the state to be advised on, so the
    // test body stays the same for all.
    QTest::addColumn<std::function<void(TForm1 &)>>("setUp");
    QTest::addColumn<QString>("mark");    // the field whose mark shows
    QTest::addColumn<QString>("line");    // the line near the write button
    QTest::addColumn<QString>("sentence"); // a part of the advice

    QTest::newRow("a new board's callsign") << std::function<void(TForm1 &)>([](TForm1 &) {}) << "callsign"
                                            << "Conselhos: indicativo" << "N0CALL é o indicativo de toda placa nova";
    // The callsign is changed first because the default one brings advice of its own, which would
    // show a second mark.
    QTest::newRow("a beacon every 30 s") << std::function<void(TForm1 &)>([](TForm1 &f) {
        f.indicativo->setText(QStringLiteral("PY2ABC"));
        f.SmartBeacon->setChecked(false);
        f.intervalo->setValue(30);
    }) << "interval" << "Conselhos: intervalo" << "um beacon a cada 30 s congestiona o canal";
    // Index 3 is the last entry of the path list; SmartBeacon stays on here, so the interval gives
    // no advice.
    QTest::newRow("WIDE3-3") << std::function<void(TForm1 &)>([](TForm1 &f) {
        f.indicativo->setText(QStringLiteral("PY2ABC"));
        f.wide->setCurrentIndex(3);
    }) << "path" << "Conselhos: wide path" << "WIDE3-3 repete cada beacon";
}

void tst_mainwindow::adviceBesideItsFields()
{
    QFETCH(std::function<void(TForm1 &)>, setUp);
    QFETCH(QString, mark);
    QFETCH(QString, line);
    QFETCH(QString, sentence);
    TForm1 &f = w->form1;
    // PHG on a station that moves is advice of its own (the window's defaults have it).
    QVERIFY(f.findChild<QLabel *>(QStringLiteral("adviceMark-power"))->isVisibleTo(&f));
    // The first entries of power and gain silence the advice just checked, leaving the row's own
    // as the only one. This has to come before setUp(), which adds the state under test.
    f.potencia->setCurrentIndex(0);
    f.gain->setCurrentIndex(0);
    setUp(f);
    auto *shown = f.findChild<QLabel *>(QStringLiteral("adviceMark-") + mark);
    QVERIFY(shown);
    QVERIFY(shown->isVisibleTo(&f));
    QVERIFY2(shown->toolTip().contains(sentence), qPrintable(shown->toolTip()));
    QVERIFY(shown->accessibleDescription().contains(sentence));
    // The line near the button only names the fields concerned; the full sentence is in its
    // accessible description and in the mark's tool tip.
    QVERIFY2(f.firstHour->adviceLine->text().startsWith(line), qPrintable(f.firstHour->adviceLine->text()));
    QVERIFY(f.firstHour->adviceLine->accessibleDescription().contains(sentence));
    // Every other field's mark is hidden.
    for (QLabel *other : f.findChildren<QLabel *>())
        if (other->objectName().startsWith(QLatin1String("adviceMark-")) && other != shown)
            QVERIFY2(!other->isVisibleTo(&f), qPrintable(other->objectName()));
    // Advice is no refusal: the write's checks find nothing to stop.
    QCOMPARE(quorvex::findSettingsProblem(f.form->editedValues()), std::nullopt);
}

#include "tst_mainwindow.moc"
