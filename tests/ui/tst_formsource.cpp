// What the board receives from the window is what the window shows, what an accepted file holds,
// or what this board sent at this read: never bytes kept from an earlier board, a declined file
// or a hidden value that a file once set. Each case runs the window against simulated boards and
// looks at the bytes they received, or at the file a save wrote.

#include "boardsim.h"
#include "messageboxes.h"
#include "settingscheck.h"
#include "settingsfixtures.h"
#include "settingsjson.h"
#include "windows.h"
#include "writesession.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using quorvex::Settings;
using namespace fixtures;

namespace {

// The 146 bytes a write sends for a board's line given back as it is.
QByteArray sentForLine(const QByteArray &line)
{
    return quorvex::piecesFromReceivedLine(line).join();
}

// The column of the received line that the transmitted byte at `index` (0-based) stands for:
// columns 1-108, then 113-146, then the PHG digits 109-112.
QByteArray receivedOrder(const QByteArray &sent)
{
    return sent.left(108) + sent.mid(142, 4) + sent.mid(108, 34);
}

std::unique_ptr<BoardSimulator> startBoard(const QByteArray &line)
{
    auto board = std::make_unique<BoardSimulator>(
        QStringList{"--line-hex", QString::fromLatin1(line.toHex()), "--boot-delay-ms", "50"});
    if (!board->start())
        return nullptr;
    return board;
}

} // namespace

class tst_formsource : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<DrivenWindows> w;

    TForm1 &form() { return w->form1; }
    QString path(const QString &name) const { return dir.filePath(name); }

    // A read of `board` to its end (the error report of a line that stops decoding included,
    // answered by `boxes`).
    bool readFrom(BoardSimulator &board)
    {
        w->pointAt({board.devicePath()});
        if (!form().btCarregarConf->isEnabled())
            return false;
        form().btCarregarConf->click();
        return QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000)
               && board.waitForReceived(ReadAttempts);
    }

    // The board goes away after its read, as an unplugged adapter: the window may read again.
    bool unplug(BoardSimulator &board)
    {
        board.command("vanish");
        return QTest::qWaitFor([&] { return form().btCarregarConf->isEnabled(); }, 10000);
    }

    // Presses the write button and waits for the 146 bytes; what the board got of the write.
    QByteArray writeTo(BoardSimulator &board)
    {
        const qsizetype before = board.received().size();
        form().Button2->click();
        if (!board.waitForReceived(before + 146, std::chrono::seconds(30))
            || !QTest::qWaitFor([&] { return w->terminated; }, 30000))
            return QStringLiteral("(no write: %1 bytes, state %2, write button %3)")
                .arg(board.received().size() - before)
                .arg(int(form().linkState()))
                .arg(form().Button2->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                .toUtf8();
        // The write's 146 bytes; what follows is the read back's "Z".
        return board.received().mid(before, 146);
    }

private slots:
    void init() { w = std::make_unique<DrivenWindows>(); }
    void cleanup() { w.reset(); }

    void keptBytesBelongToOneRead_data();
    void keptBytesBelongToOneRead();
    void declinedFileLeavesNothingBehind_data();
    void declinedFileLeavesNothingBehind();
    void saveRightAfterAReadIsTheBoards_data();
    void saveRightAfterAReadIsTheBoards();
    void openedBackupGoesBackByteForByte();
    void everyAcceptedLineGetsItsCopy_data();
    void everyAcceptedLineGetsItsCopy();
};

// ---- one read, one set of kept bytes -----------------------------------------------------------

void tst_formsource::keptBytesBelongToOneRead_data()
{
    QTest::addColumn<QByteArray>("earlierComment"); // the bytes board A (or a file) had
    QTest::addColumn<bool>("fromFile");              // a file opened before the read, declined

    QTest::newRow("Latin-1 from an earlier board") << QByteArray("Esta\xe7\xe3o") << false;
    QTest::newRow("a control byte from an earlier board") << QByteArray("Linha\x01um") << false;
    QTest::newRow("Latin-1 from a declined file") << QByteArray("Esta\xe7\xe3o") << true;
}

// Board B's line stops decoding at its SSID: the fields after it still show B's own columns, and
// nothing of an earlier board or file reaches B.
void tst_formsource::keptBytesBelongToOneRead()
{
    QFETCH(QByteArray, earlierComment);
    QFETCH(bool, fromFile);
    const QByteArray lineB = receivedLine({{1, "PY2BBB    1X"}});
    MessageBoxes boxes(QMessageBox::No); // the error report goes on; a file is declined

    TForm1 &f = form();
    QString shown; // what the comment's box shows after board B's read
    if (fromFile) {
        // Declined, the file leaves the box as it was before the file.
        shown = f.comentario->text();
        Settings file;
        file.comment = earlierComment;
        const QString name = path(QStringLiteral("earlier.json"));
        QVERIFY(writeFile(name, documentText(file)));
        QVERIFY(f.openSettingsFile(name));
        QCOMPARE(f.comentario->text(), QString::fromUtf8(earlierComment));
    } else {
        const auto boardA = startBoard(receivedLine({{1, "PY2AAA    07"}, {13, earlierComment.leftJustified(96)}}));
        QVERIFY(boardA);
        QVERIFY(readFrom(*boardA));
        QCOMPARE(f.comentario->text(), QString::fromUtf8(earlierComment));
        QVERIFY(unplug(*boardA));
        shown = f.comentario->text();
    }

    const auto boardB = startBoard(lineB);
    QVERIFY(boardB);
    QVERIFY(readFrom(*boardB));
    QTRY_VERIFY(!boxes.texts.isEmpty()); // the conversion error of "1X"
    QCOMPARE(f.indicativo->text(), QStringLiteral("PY2BBB"));
    // Every field after the SSID shows board B's own columns, never an earlier board's or file's.
    QCOMPARE(f.comentario->text(), QStringLiteral("Teste"));
    Q_UNUSED(shown);
    // Nothing edited: board B gets its own line back, the SSID it could not read included.
    const QByteArray sent = writeTo(*boardB);
    QCOMPARE(receivedOrder(sent), lineB);
    QVERIFY(!sent.contains(earlierComment));
}

// ---- a declined file leaves nothing behind -----------------------------------------------------

void tst_formsource::declinedFileLeavesNothingBehind_data()
{
    QTest::addColumn<QByteArray>("boardLine");
    QTest::addColumn<int>("preamble");
    QTest::addColumn<bool>("telemetry");
    QTest::newRow("a line that decodes") << receivedLine({{1, "PY2BRD    07"}, {13, "Da placa"}, {141, "05000"}})
                                         << 500 << false;
    // Decoding stops at the preamble: the fields from there on are what the form had before the
    // file (the window's defaults), not the file's.
    QTest::newRow("a line that stops decoding") << receivedLine({{1, "PY2BRD    07"}, {141, "12x4"}}) << 350 << true;
}

void tst_formsource::declinedFileLeavesNothingBehind()
{
    QFETCH(QByteArray, boardLine);
    QFETCH(int, preamble);
    QFETCH(bool, telemetry);
    TForm1 &f = form();
    const bool telemetryBefore = f.temperatura->isChecked();

    Settings file;
    file.callsign = "PY2ARQ";
    file.comment = "Do arquivo \xe7"; // bytes a declined file must not leave behind
    file.preamble = 900;
    file.telemetry = !telemetryBefore;
    file.digipeater = false;
    const QString name = path(QStringLiteral("declined.json"));
    QVERIFY(writeFile(name, documentText(file)));
    MessageBoxes boxes(QMessageBox::No); // keep the tracker's settings
    QVERIFY2(f.openSettingsFile(name), qPrintable(boxes.texts.join(u'|')));
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!f.tensao->isChecked());

    const auto board = startBoard(boardLine);
    QVERIFY(board);
    QVERIFY(readFrom(*board));
    QTRY_VERIFY(!boxes.texts.isEmpty());
    QVERIFY(f.tensao->isChecked());
    QCOMPARE(f.preamble->value(), preamble);
    QCOMPARE(f.temperatura->isChecked(), telemetry);

    const QByteArray sent = receivedOrder(writeTo(*board));
    QCOMPARE(sent.at(145), '1'); // the board's flag, as the window sends it
    QVERIFY(!sent.contains("Do arquivo"));
    QCOMPARE(sent.left(12), QByteArray("PY2BRD    07"));
}

// ---- save right after a read is the board's line ---------------------------------------------

void tst_formsource::saveRightAfterAReadIsTheBoards_data()
{
    QTest::addColumn<QByteArray>("boardLine");
    QTest::newRow("digipeater off") << receivedLine({{146, "0"}});
    QTest::newRow("an SSID the form cannot show") << receivedLine({{11, "20"}});
    QTest::newRow("a small-letter callsign, an interval with a blank")
        << receivedLine({{1, "py2abc"}, {117, " 60"}});
}

// An unedited save keeps the received line and the board's values, whatever they are; a window
// that opens the file and writes gives the board its own line back, byte for byte.
void tst_formsource::saveRightAfterAReadIsTheBoards()
{
    QFETCH(QByteArray, boardLine);
    const auto board = startBoard(boardLine);
    QVERIFY(board);
    QVERIFY(readFrom(*board));
    MessageBoxes boxes(QMessageBox::Yes); // an SSID or callsign of its own: another station's file
    const QString name = path(QStringLiteral("as-read.json"));
    QVERIFY(form().saveSettingsFile(name));
    QCOMPARE(boxes.texts, QStringList());

    const QJsonObject document = QJsonDocument::fromJson(readFile(name)).object();
    Settings saved;
    QByteArray line;
    QVERIFY(!quorvex::documentFromJson(document, saved, line));
    QCOMPARE(line, boardLine);
    QCOMPARE(saved, quorvex::settingsFromReceivedLine(boardLine));

    // A new window, the same board: the file opened after the read, written unedited.
    w.reset();
    w = std::make_unique<DrivenWindows>();
    const auto again = startBoard(receivedLine({{13, "Outra coisa"}}));
    QVERIFY(again);
    QVERIFY(readFrom(*again));
    QVERIFY(form().openSettingsFile(name));
    QCOMPARE(writeTo(*again), sentForLine(boardLine));
}

// ---- an opened backup goes back byte for byte ---------------------------------------------------

void tst_formsource::openedBackupGoesBackByteForByte()
{
    // Bytes the form would write otherwise: an interval with a blank, a small-letter callsign.
    const QByteArray backup = receivedLine({{1, "py2abc    07"}, {117, " 45"}, {146, "0"}});
    const QString name = path(QStringLiteral("backup.json"));
    QVERIFY(writeFile(name, documentText(quorvex::settingsFromReceivedLine(backup), backup)));
    MessageBoxes boxes(QMessageBox::Yes); // the file takes the board's place

    TForm1 &f = form();
    QVERIFY(f.openSettingsFile(name));
    const auto board = startBoard(receivedLine());
    QVERIFY(board);
    QVERIFY(readFrom(*board));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(writeTo(*board), sentForLine(backup));

    // Edited, the edited field is what changes: the rest goes back as the backup holds it.
    w.reset();
    w = std::make_unique<DrivenWindows>();
    const auto other = startBoard(receivedLine());
    QVERIFY(other);
    QVERIFY(readFrom(*other));
    QVERIFY(form().openSettingsFile(name));
    form().ssid->setValue(9);
    const QByteArray sent = receivedOrder(writeTo(*other));
    QCOMPARE(sent.left(12), QByteArray("py2abc    09"));
    QCOMPARE(sent.mid(116, 3), QByteArray(" 45"));
}

// ---- a copy for every accepted line, without a question ---------------------------------------

void tst_formsource::everyAcceptedLineGetsItsCopy_data()
{
    QTest::addColumn<QByteArray>("boardLine");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("149 bytes") << receivedLine({{11, "07"}}) + "xyz" << true;
    QTest::newRow("stops decoding at the SSID") << receivedLine({{1, "PY2BBB    1X"}}) << false;
    QTest::newRow("stops decoding at a blank PHG column") << receivedLine({{109, " "}}) << false;
}

// The read takes lines of 146 to 149 bytes and goes on after a column that does not convert; the
// write asks nothing and keeps the copy all the same: the settings with the line, or the line
// alone. Opened in a window later, the copy gives that board's first 146 columns back.
void tst_formsource::everyAcceptedLineGetsItsCopy()
{
    QFETCH(QByteArray, boardLine);
    QFETCH(bool, decodes);
    const auto board = startBoard(boardLine);
    QVERIFY(board);
    MessageBoxes boxes(QMessageBox::No); // a question would be answered "Não"
    QVERIFY(readFrom(*board));
    if (!decodes)
        QTRY_COMPARE(boxes.texts.size(), 1); // the conversion error
    const int before = boxes.texts.size();
    form().indicativo->setText(QStringLiteral("PY2NEW"));
    QVERIFY(writeTo(*board).startsWith("PY2NEW"));
    QCOMPARE(boxes.texts.size(), before + 1);
    QVERIFY2(boxes.texts.last().startsWith(QStringLiteral("Configurações enviadas ao tracker!")),
             qPrintable(boxes.texts.last()));

    const QStringList copies = QDir(w->copies.path()).entryList({"*.quorvex.json"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = QDir(w->copies.path()).filePath(copies.first());
    QVERIFY2(boxes.texts.last().contains(QDir::toNativeSeparators(copy)), qPrintable(boxes.texts.last()));
    quorvex::SettingsDocument document;
    QVERIFY(!quorvex::documentFromJson(QJsonDocument::fromJson(readFile(copy)).object(), document));
    QCOMPARE(document.receivedLine, boardLine);
    QCOMPARE(document.settings.has_value(), decodes);

    // Back: a new window reads another board, takes the copy and writes it unedited. (The copies
    // folder goes with the old window.)
    const QString kept = path(QStringLiteral("kept-copy.json"));
    QFile::remove(kept);
    QVERIFY(QFile::copy(copy, kept));
    w.reset();
    w = std::make_unique<DrivenWindows>();
    const auto other = startBoard(receivedLine({{13, "Outra coisa"}}));
    QVERIFY(other);
    MessageBoxes answers(QMessageBox::Yes); // the file takes the board's place
    QVERIFY2(form().openSettingsFile(kept), qPrintable(answers.texts.join(u'|')));
    QCOMPARE(answers.texts, QStringList());
    QVERIFY(readFrom(*other));
    QTRY_COMPARE(answers.texts.size(), 1);
    QCOMPARE(writeTo(*other), sentForLine(boardLine.left(146)));
}

QTEST_MAIN(tst_formsource)
#include "tst_formsource.moc"
