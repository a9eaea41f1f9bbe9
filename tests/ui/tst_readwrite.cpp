// The read, edit and write cycle end to end: the real windows on one side, the board simulator
// on a pseudo-terminal on the other. The timers run shortened; everything else is as shipped.

#include "boardsim.h"
#include "messageboxes.h"
#include "readrules.h"
#include "serialport.h"
#include "windows.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <map>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Label4 carries this text once a read has given up after its ninth tick. readGaveUp() waits for
// it, and its absence tells a lost connection apart from a silent board.
const QString kReadFailed = QStringLiteral("sem resposta do tracker");
const QString kWriteCaption = QStringLiteral("3. Gravar Dados no Tracker");
// After the read back: the board holds what it was sent.
const QString kDone = QStringLiteral("Configurações enviadas ao tracker!\nDesligue-o e religue-o para as novas configurações!"
                                     "\nVerificado: a placa guarda o que foi enviado.");
// The write button's refusal: the window's one sentence for the problem, then what to do.
QString refused(const QString &sentence)
{
    // The callers fill in their placeholders before the text comes here, so the second line is
    // appended to a finished sentence and user text holding a percent sign cannot disturb it.
    return sentence + QStringLiteral("\nCorrija o campo e grave novamente.");
}
QString callsignStart(const QString &value)
{
    // An empty callsign has its own sentence, because quoting the value would show the user an
    // empty pair of quotes.
    if (value.isEmpty())
        return refused(QStringLiteral("Indicativo: não pode ficar vazio."));
    return refused(QStringLiteral("Indicativo: \"%1\" precisa começar com uma letra ou um algarismo.").arg(value));
}
QString callsignLetters(const QString &value)
{
    return refused(
        QStringLiteral("Indicativo: \"%1\" só pode ter letras de A a Z e algarismos, como PY2ABC.").arg(value));
}
QString notACoordinate(const QString &field, const QString &value)
{
    // Both arguments go into one arg() call, which substitutes them in a single pass. With chained
    // calls, a value holding something like "%1" would be expanded a second time.
    return refused(QStringLiteral("%1: \"%2\" precisa ser um número decimal com ponto, como -23.558, sem espaços.")
                       .arg(field, value));
}
QString controlCharacterIn(const QString &field)
{
    return refused(QStringLiteral("%1: tem um caractere de controle (quebra de linha, tabulação ou semelhante), que "
                                  "a linha da placa não comporta.")
                       .arg(field));
}
// The count is in UTF-8 bytes, not characters: 'a' followed by 49 times 'ç' is 50 characters but 1
// + 49 * 2 = 99 bytes, over a limit of 96.
QString tooLong(const QString &field, int bytes, int limit)
{
    return refused(QStringLiteral("%1: tem %2 bytes e cabem no máximo %3 na configuração da placa (letras "
                                  "acentuadas ocupam mais de um byte).")
                       .arg(field)
                       .arg(bytes)
                       .arg(limit));
}

// A configuration unlike the window's defaults, as the board sends it.
QByteArray boardLine()
{
    // The 146 bytes by offset: callsign padded to 10 (0), SSID (10), comment padded to 96 (12),
    // power, directivity, gain and height digits (108), symbol table (112), symbol (113), path
    // (114), SmartBeacon (115), interval in three digits (116), fixed position (119), latitude
    // (120), longitude (130), preamble in four digits (140), temperature (144) and a closing 1.
    // Tests cut and patch the line by these offsets, so a change of width here moves them.
    return "py2xyz    07" + QByteArray("Rumo ao norte").leftJustified(96, ' ') + "5321"
           + "\\>200450-22.900000-43.200000080001";
}

// User and kernel time are added because a loop spinning on a dead descriptor spends much of its
// time inside system calls. Only differences between two calls mean anything, as the total runs
// from the start of the process.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

// A test points the window at a simulated port, clicks the real buttons and then compares two
// things: what the controls show and which bytes the board received. Most waits go through
// QTest::qWaitFor, which keeps the event loop running so that the window's timers and the port can
// work meanwhile.
class tst_readwrite : public QObject
{
    Q_OBJECT

    std::unique_ptr<DrivenWindows> w;

    // Valid only between init() and cleanup(): the windows are rebuilt for the next test, so a
    // reference taken here must not outlive the test function.
    TForm1 &form() { return w->form1; }

    // Returns false if the read does not finish within ten seconds. Tests that go on to write take
    // board.received().size() right afterwards as their baseline. Without the wait for the last
    // "Z", a late one would slip past that baseline and be counted as part of the write.
    bool readFrom(BoardSimulator &board)
    {
        w->pointAt({board.devicePath()});
        // The second condition is evaluated after the first has come true, so ReadAttempts has its
        // final value by then: a read accepted at its second tick waits for two bytes.
        form().btCarregarConf->click();
        // Done when the window says so and every "Z" of the read has reached the board.
        return QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000)
               && board.waitForReceived(ReadAttempts);
    }

    // Every field of boardLine() is in the controls; none of its values is a default.
    void checkBoardLineDecoded()
    {
        // A failing QCOMPARE returns from this helper alone. The test is marked as failed, but its
        // caller carries on with the next statement, so callers must not rely on the values having
        // matched.
        TForm1 &f = form();
        QCOMPARE(f.indicativo->text(), QStringLiteral("py2xyz"));
        QCOMPARE(f.ssid->value(), 7);
        QCOMPARE(f.comentario->text(), QStringLiteral("Rumo ao norte"));
        QCOMPARE(f.potencia->currentIndex(), 5);
        QCOMPARE(f.dir->currentIndex(), 3);
        QCOMPARE(f.gain->currentIndex(), 2);
        QCOMPARE(f.alt->currentIndex(), 1);
        QCOMPARE(f.tabela->currentText(), QStringLiteral("\\"));
        QCOMPARE(f.simbolo->text(), QStringLiteral(">"));
        // The combo boxes are compared by index because the line stores the index digit: path "2"
        // selects entry 2, and power "5" entry 5.
        QCOMPARE(f.wide->currentIndex(), 2);
        QVERIFY(!f.SmartBeacon->isChecked());
        // The three digits "045" at offset 116 become the number 45; the leading zero is padding.
        QCOMPARE(f.intervalo->value(), 45);
        QVERIFY(!f.posicaofixa->isChecked());
        QCOMPARE(f.lat->text(), QStringLiteral("-22.900000"));
        QCOMPARE(f.long_->text(), QStringLiteral("-43.200000"));
        // Four digits, "0800", followed by the temperature flag 0 that is checked next.
        QCOMPARE(f.preamble->value(), 800);
        QVERIFY(!f.temperatura->isChecked());
    }

    bool readGaveUp()
    {
        // Returns as soon as the text appears. The ten seconds have to cover nine reply ticks, so
        // they set an upper bound on the shortened interval.
        return QTest::qWaitFor([&] { return form().Label4->text() == kReadFailed; }, 10000);
    }

private slots:
    void init()
    {
        // Qt Test runs init() and cleanup() around each test function and, where there is a _data
        // function, around each row. No row therefore sees fields, a link state or an access check
        // left by the one before.
        w = std::make_unique<DrivenWindows>();
    }
    void cleanup() { w.reset(); }

    void readsOnePort();
    void lineThatDoesNotDecodeThroughTheTick();
    void acceptsFirstLines_data();
    void acceptsFirstLines();
    void noiseLineIsRefusedThenReadAtTheNextTick();
    void lineSplitOverSeveralReceiveEvents();
    void silentBoardGivesUpAfterNineTicks();
    void boardThatAnswersOnlyZ();
    void boardVanishingMidRead();
    void floodsAndCutLines_data();
    void floodsAndCutLines();
    void noPort_data();
    void noPort();
    void openFailure();
    void openFailureOnADeviceTheUserMayNotUse_data();
    void openFailureOnADeviceTheUserMayNotUse();
    void chooserWithTwoPorts();
    void chooserClosedWithoutAChoice();

    void writesTheWholeCycle_data();
    void writesTheWholeCycle();
    void editsDuringTheWrite();
    void writePreconditions_data();
    void writePreconditions();
    void refusedAtTheFirstTick_data();
    void refusedAtTheFirstTick();
    void boardVanishingMidWrite();
    void closingTheWindowMidWrite();
    void floodAfterTheReadIsCapped();
    void unchangedBytesGoBackToTheBoard();
    void boardsOwnControlBytesGoBackUnlessEdited_data();
    void boardsOwnControlBytesGoBackUnlessEdited();
    void theCopyBeforeTheWriteIsTheBoards();
    void noCopyAsksBeforeWriting_data();
    void noCopyAsksBeforeWriting();
};

void tst_readwrite::readsOnePort()
{
    BoardSimulator board({"--line", QString::fromLatin1(boardLine()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));

    TForm1 &f = form();
    checkBoardLineDecoded();

    QVERIFY(f.LazSerial1->isActive());
    QVERIFY(f.Button2->isEnabled());
    QVERIFY(!f.btCarregarConf->isEnabled());
    QVERIFY(f.Label4->isHidden());
    // The caption names the port on which the read took place; chooserWithTwoPorts() expects a
    // different wording when the port was picked by hand.
    QCOMPARE(f.Label5->text(), QStringLiteral("Lendo Quorvex em ") + board.devicePath());
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(ReadAttempts, 1);
    // The interval group follows SmartBeacon being off now.
    QVERIFY(f.intervalo->isEnabled());
    // The line has fixed position off, which keeps the coordinate boxes disabled although they
    // show the values that were read.
    QVERIFY(!f.lat->isEnabled());
    // The tick's "Z" goes out before the test that accepts.
    QCOMPARE(board.received(), QByteArray("Z"));
}

// What the board had at the read is kept before the first piece, byte for byte, whatever the form
// shows by then; the command line takes it back.
void tst_readwrite::theCopyBeforeTheWriteIsTheBoards()
{
    // A Latin-1 comment, as another tool may have left it: the copy keeps its bytes.
    QByteArray line = boardLine();
    // "Estação Norte" in Latin-1 is 13 bytes, as long as the "Rumo ao norte" it replaces, so the
    // later columns stay where they were. The bytes E7 and E3 are not valid UTF-8 in this place,
    // which shows whether the copy was made from the raw line or from decoded text.
    line.replace(12, 13, QByteArray("Esta\xe7\xe3o Norte").leftJustified(13, ' '));
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    TForm1 &f = form();
    const qsizetype readBytes = board.received().size();
    // Both fields are changed after the read so that the copy and the write must differ: the copy
    // has to show the old callsign and comment, the write the new ones.
    f.comentario->setText(QStringLiteral("Outro comentário"));
    f.indicativo->setText(QStringLiteral("PY9ZZZ"));
    MessageBoxes boxes;
    f.Button2->click();
    // The folder is listed as soon as click() returns, so the copy has to be made within the click
    // itself and not at a later timer tick.
    const QStringList copies = QDir(w->copies.path()).entryList({"*.quorvex.json"}, QDir::Files);
    QCOMPARE(copies.size(), 1); // at the click: before any piece
    QCOMPARE(board.received().size(), readBytes);
    // The board's callsign (py2xyz), in capitals as every copy's name, not the form's.
    QVERIFY2(copies.first().startsWith(QStringLiteral("PY2XYZ-")), qPrintable(copies.first()));
    QFile copy(QDir(w->copies.path()).filePath(copies.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(copy.readAll()).object();
    // The line is stored as hex digits because a JSON string holds Unicode text and could not
    // carry bytes such as E7 unchanged.
    QCOMPARE(document.value("receivedLine").toString().toLatin1(), line.toHex());
    // The write sends what the form holds.
    QVERIFY(board.waitForReceived(readBytes + 146));
    // An edited comment goes out as UTF-8, where "á" is the two bytes C3 A1. The callsign is
    // padded with blanks to 10 bytes, and the SSID 07 that was read follows it untouched.
    QVERIFY(board.received().mid(readBytes).startsWith("PY9ZZZ    07Outro coment\xc3\xa1rio"));
    // Waiting for the end of the cycle keeps the board and the message handler, both local to this
    // function, in place until the read back is over.
    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
}

void tst_readwrite::noCopyAsksBeforeWriting_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("writes");
    QTest::newRow("no: nothing is sent") << QMessageBox::No << false;
    QTest::newRow("yes: written without a copy") << QMessageBox::Yes << true;
}

// A folder that cannot take the copy (here a file stands where it should be) makes the window ask.
void tst_readwrite::noCopyAsksBeforeWriting()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, writes);
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    TForm1 &f = form();
    const qsizetype readBytes = board.received().size();
    // A regular file cannot have a folder below it, so creating "file/backups" fails whatever
    // rights the user has, even for root. Taking away write permission would not give that
    // certainty.
    QFile blocker(w->copies.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    f.files->backupFolder = w->copies.filePath("file/backups");
    MessageBoxes boxes(answer);
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    boxes.inspect = [&](QMessageBox *box) {
        // NoButton is zero, so the test on defaultButton keeps the first box that has a default.
        // In the "yes" row the completion message comes later and must not overwrite what the
        // question had.
        if (!defaultButton && box->defaultButton())
            defaultButton = box->standardButton(box->defaultButton());
    };
    f.Button2->click();
    QVERIFY(!boxes.texts.isEmpty());
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Não foi possível guardar uma cópia das configurações atuais "
                                                           "do tracker antes da gravação")),
             qPrintable(boxes.texts.first()));
    QCOMPARE(defaultButton, QMessageBox::No); // the safe answer is the default
    if (!writes) {
        // Answering no leaves the link as it was after the read, so the user can mend the folder
        // and click again without reading the board a second time.
        QCOMPARE(f.linkState(), LinkState::ReadDone);
        QVERIFY(f.Button2->isEnabled());
        // Three write intervals are long enough for pieces to show up on the board if the write
        // had been started in spite of the answer.
        QTest::qWait(3 * kWriteMs);
        QCOMPARE(board.received().size(), readBytes);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
    QVERIFY(board.waitForReceived(readBytes + 146));
    // The whole text is compared, so the message must end without the line about the previous
    // settings that writesTheWholeCycle() expects when a copy exists.
    QCOMPARE(boxes.texts.last(), kDone); // no copy to name
}

// The whole way of a line the board sends but that does not decode: the reply tick accepts it,
// the decode stops at the bad column, the read is finished all the same, and the error report
// tells the user; going on leaves a window that may write.
void tst_readwrite::lineThatDoesNotDecodeThroughTheTick()
{
    QByteArray line = boardLine();
    // Three characters replace three, so the line is still 146 bytes and passes the length test.
    // The error can then come only from turning "4x5" into a number.
    line.replace(116, 3, "4x5"); // the interval, after the path and SmartBeacon
    BoardSimulator board({"--line", QString::fromLatin1(line), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    MessageBoxes boxes; // answers OK: go on
    TForm1 &f = form();
    const int preambleBefore = f.preamble->value();
    QVERIFY(readFrom(board));
    // The report may appear after Button2 has been enabled, so it gets a wait of its own and is
    // not expected to be there when readFrom() returns.
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 5000));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("\"4x5\" is an invalid integer.")), qPrintable(boxes.texts.first()));
    QCOMPARE(f.linkState(), LinkState::ReadDone);
    QVERIFY(f.Button2->isEnabled());
    QVERIFY(!f.btCarregarConf->isEnabled());
    QVERIFY(f.LazSerial1->isActive());
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(ReadAttempts, 1);
    // The columns before the bad one were decoded, and so were those after it, each from its own
    // columns: the form shows the board's line, never what an earlier one left there.
    QCOMPARE(f.indicativo->text(), QStringLiteral("py2xyz"));
    // The path, at offset 114, lies before the bad column; the preamble checked below, at offset
    // 140, lies after it. Together they show that the bad interval did not stop the columns behind
    // it from being decoded.
    QCOMPARE(f.wide->currentIndex(), 2);
    QVERIFY(!f.SmartBeacon->isChecked());
    Q_UNUSED(preambleBefore);
    QCOMPARE(f.preamble->value(), 800);
}

void tst_readwrite::acceptsFirstLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("accepted");
    // The four lengths sit on both edges of the accepted range: 146 and 149 are the shortest and
    // longest lines taken, 145 and 150 the nearest ones refused. A shift of either limit by one
    // fails a row.
    QTest::newRow("146 bytes") << QStringList{"--mode", "length", "--line-length", "146"} << true;
    QTest::newRow("149 bytes") << QStringList{"--mode", "length", "--line-length", "149"} << true;
    QTest::newRow("145 bytes refused") << QStringList{"--mode", "length", "--line-length", "145"} << false;
    QTest::newRow("150 bytes refused") << QStringList{"--mode", "length", "--line-length", "150"} << false;
    QTest::newRow("two NULs before the line") << QStringList{"--mode", "noise"} << true;
}

void tst_readwrite::acceptsFirstLines()
{
    QFETCH(QStringList, args);
    QFETCH(bool, accepted);
    BoardSimulator board(args + QStringList{"--line", QString::fromLatin1(boardLine()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    w->pointAt({board.devicePath()});
    form().btCarregarConf->click();

    if (accepted) {
        QVERIFY(QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000));
        checkBoardLineDecoded();
    } else {
        // A line of the wrong length is treated like no answer: the window goes on asking until
        // the ninth tick and then gives up, leaving the write button disabled.
        QVERIFY(readGaveUp());
        QVERIFY(!form().Button2->isEnabled());
        QCOMPARE(ReadAttempts, 9);
    }
}

void tst_readwrite::noiseLineIsRefusedThenReadAtTheNextTick()
{
    BoardSimulator board({"--mode", "noise-line", "--line", QString::fromLatin1(boardLine()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    w->pointAt({board.devicePath()});
    form().btCarregarConf->click();
    // The raw first line is the noise: the first tick refuses, whatever follows it.
    QVERIFY(board.waitForReceived(1));
    // The first "Z" shows that the first tick has run. The board is still in its noise mode here,
    // so the write button must be disabled before the mode is changed.
    QCOMPARE(ReadAttempts, 1);
    QVERIFY(!form().Button2->isEnabled());
    board.command("mode normal");
    QVERIFY(QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000));
    // The exact count depends on how many ticks pass before the change of mode takes effect, so
    // the test asks for a second attempt at least.
    QVERIFY(ReadAttempts >= 2);
    checkBoardLineDecoded();
}

void tst_readwrite::lineSplitOverSeveralReceiveEvents()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    // The three parts take about 300 ms to send. With 1500 ms before the first tick the whole line
    // is there when it is examined; a short interval could let a tick see half a line and raise
    // ReadAttempts above 1. The interval is set before the click that starts the timer.
    form().Timer1->setInterval(1500);
    int receiveEvents = 0;
    connect(&w->port, &quorvex::SerialPort::rxData, this, [&] { ++receiveEvents; });
    w->pointAt({board.devicePath()});
    form().btCarregarConf->click();
    // Bytes sent before the window has opened its end of the port could be lost, so sending starts
    // after the open has been seen.
    QVERIFY(board.waitForEvent("open"));

    const QByteArray line = boardLine() + "\r\n";
    // The line and its CR LF make 148 bytes, cut into 50, 50 and 48. The cuts fall inside the
    // comment, at offsets 50 and 100, so no part can be decoded by itself.
    for (const QByteArray &part : {line.left(50), line.mid(50, 50), line.mid(100)}) {
        board.command("send " + part.toHex());
        // The pause lets the event loop deliver one part before the next is sent; otherwise the
        // parts could arrive together as a single receive event.
        QTest::qWait(100);
    }
    QVERIFY(QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000));
    QVERIFY(receiveEvents >= 3);
    QCOMPARE(ReadAttempts, 1);
    QCOMPARE(form().comentario->text(), QStringLiteral("Rumo ao norte"));
}

void tst_readwrite::silentBoardGivesUpAfterNineTicks()
{
    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    // A marker text, so that the comparison after the click proves the label was set by this
    // click, and the later one that it was emptied again.
    form().Label5->setText(QStringLiteral("x"));
    w->pointAt({board.devicePath()});
    form().btCarregarConf->click();
    QCOMPARE(form().Label5->text(), QStringLiteral("Lendo Quorvex em ") + board.devicePath());
    QVERIFY(readGaveUp());

    TForm1 &f = form();
    QCOMPARE(ReadAttempts, 9);
    QVERIFY(f.Label4->isVisible());
    QVERIFY(f.btCarregarConf->isEnabled());
    QVERIFY(!f.Button2->isEnabled());
    QCOMPARE(f.Label5->text(), QString());
    QVERIFY(!f.LazSerial1->isActive());
    QVERIFY(!f.Timer1->isActive());
    // The bytes may reach the simulator a little after the window has given up, hence the retrying
    // comparison. The plain one after the pause then shows that no tenth "Z" follows.
    QTRY_COMPARE(board.received(), QByteArray(9, 'Z'));
    QTest::qWait(3 * kReplyMs);
    QCOMPARE(board.received(), QByteArray(9, 'Z'));
}

void tst_readwrite::boardThatAnswersOnlyZ()
{
    BoardSimulator board({"--mode", "z-only", "--line", QString::fromLatin1(boardLine())});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    // This board sends its line only in answer to a "Z". The first tick sends one and finds
    // nothing to accept yet; the second finds the answer.
    QCOMPARE(ReadAttempts, 2);
    checkBoardLineDecoded();
}

void tst_readwrite::boardVanishingMidRead()
{
    BoardSimulator board({"--mode", "vanish-read"});
    QVERIFY(board.start());
    w->pointAt({board.devicePath()});
    form().btCarregarConf->click();
    QVERIFY(QTest::qWaitFor([&] { return form().btCarregarConf->isEnabled(); }, 10000));
    QVERIFY(!form().LazSerial1->isActive());
    // Losing the port is not the same as getting no answer: the label with the failure text must
    // be hidden, and the read button is available again at once.
    QVERIFY(form().Label4->isHidden());
    QVERIFY(!form().Button2->isEnabled());
    QVERIFY(!form().Timer1->isActive());

    // Idle afterwards: no error storm left spinning on a dead descriptor.
    const double before = cpuSeconds();
    QTest::qWait(1000);
    // A loop spinning through the second of waiting would use close to a full second of processor
    // time, while an idle event loop uses almost none. The limit of 0.3 leaves room for a slow
    // machine.
    QVERIFY2(cpuSeconds() - before < 0.3, "the program keeps working after the adapter went away");
}

void tst_readwrite::floodsAndCutLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("1 MiB of garbage before the line") << QStringList{"--mode", "flood"};
    QTest::newRow("line cut off") << QStringList{"--mode", "cut"};
    QTest::newRow("garbage as the line") << QStringList{"--line-hex", "00ff80c3a90d0a0a0d41"};
}

void tst_readwrite::floodsAndCutLines()
{
    QFETCH(QStringList, args);
    BoardSimulator board(args + QStringList{"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    w->pointAt({board.devicePath()});
    // Without a handler a report would open a modal box that nobody answers, and the wait below
    // could not end normally.
    MessageBoxes boxes; // a decoding error would be reported and answered
    form().btCarregarConf->click();
    // Either the read completes or it gives up; it never hangs.
    QVERIFY(QTest::qWaitFor(
        [&] { return form().Button2->isEnabled() || form().Label4->text() == kReadFailed; }, 20000));
    // Holds for both outcomes: the reply timer is stopped by an accepted line as well as by giving
    // up.
    QVERIFY(!form().Timer1->isActive());
}

void tst_readwrite::noPort_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("no port") << QStringList{};
    // An entry made up of blanks is no usable port name, so it must lead to the same message as an
    // empty list and not to an attempt to open it.
    QTest::newRow("a list of blanks") << QStringList{QStringLiteral("  ")};
}

void tst_readwrite::noPort()
{
    QFETCH(QStringList, ports);
    w->pointAt(ports);
    MessageBoxes boxes;
    form().btCarregarConf->click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Não foi detectada comunicação com a placa controladora.\nCheque as conexões, "
                                        "veja se a placa está ligada e se os drivers estão devidamente instalados!")});
    QVERIFY(form().btCarregarConf->isEnabled());
    QVERIFY(form().Label4->isHidden());
    QVERIFY(!form().Timer1->isActive());
}

void tst_readwrite::openFailure()
{
    w->pointAt({QStringLiteral("/dev/quorvex-no-such-port")});
    MessageBoxes boxes;
    form().btCarregarConf->click();
    // The message is this one sentence. The second line with advice, expected in the next test,
    // belongs to a device that exists but is busy or not permitted.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Erro ao tentar conectar-se com a porta serial!")});
    QVERIFY(!form().LazSerial1->isActive());
    QVERIFY(form().Label4->isHidden());
    QVERIFY(!form().Timer1->isActive());
    QVERIFY(form().btCarregarConf->isEnabled());
}

// The device is held by another open, which QSerialPort reports as PermissionError whoever runs
// the test; the access check says whether the user may use the node at all.
void tst_readwrite::openFailureOnADeviceTheUserMayNotUse_data()
{
    QTest::addColumn<bool>("throughChooser");
    QTest::addColumn<bool>("userMayUseIt");
    QTest::addColumn<QString>("firstLine");

    const QString read = QStringLiteral("Erro ao tentar conectar-se com a porta serial!");
    // The chooser's sentence differs from the other by the blank before the exclamation mark. The
    // rows compare the text exactly, so they also show which of the two windows reported the
    // failure.
    const QString chooser = QStringLiteral("Erro ao tentar conectar-se com a porta serial !");
    QTest::newRow("read click, device held elsewhere: busy") << false << true << read;
    QTest::newRow("read click, access denied: how to get it") << false << false << read;
    QTest::newRow("chooser, device held elsewhere: busy") << true << true << chooser;
    QTest::newRow("chooser, access denied: how to get it") << true << false << chooser;
}

void tst_readwrite::openFailureOnADeviceTheUserMayNotUse()
{
    QFETCH(bool, throughChooser);
    QFETCH(bool, userMayUseIt);
    QFETCH(QString, firstLine);

    BoardSimulator board({"--mode", "silent"});
    QVERIFY(board.start());
    // The holder has to stay open for the whole test, as it is what makes the window's own open
    // fail. Being local, it releases the device when the function returns.
    quorvex::SerialPort holder;
    holder.setDevice(board.devicePath());
    holder.open();
    // Replaces the real permission check with the row's answer, so both outcomes can be produced
    // without changing the rights of the device or the user running the test.
    w->port.setAccessCheck([userMayUseIt](const QString &) { return userMayUseIt; });

    MessageBoxes boxes;
    if (throughChooser) {
        // The held device is one of two; it is picked, and the chooser closed after its message.
        w->pointAt({board.devicePath(), QStringLiteral("/dev/quorvex-no-such-port")});
        // With two ports the click does not return until the chooser has gone, so the steps inside
        // it are queued beforehand and run from the event loop while the click is still in
        // progress. Capturing by reference works for that reason: the locals are still alive.
        QTimer::singleShot(0, this, [&] {
            if (!QTest::qWaitFor([&] { return w->form3.isVisible(); }, 5000))
                return;
            w->form3.portas->setCurrentIndex(w->form3.portas->findText(board.devicePath()));
            w->form3.Button1->click();
            // A failed open leaves the chooser visible. Unless it is closed here, the read click
            // below would not return.
            w->form3.close();
        });
        form().btCarregarConf->click();
    } else {
        w->pointAt({board.devicePath()});
        form().btCarregarConf->click();
    }
    QCOMPARE(boxes.texts.size(), 1);
    const QStringList lines = boxes.texts.first().split(u'\n');
    QCOMPARE(lines.first(), firstLine);
    if (userMayUseIt) {
        // Comparing the complete list also rules out a third line: the advice about permissions
        // must not appear when the user has access and the port is merely in use.
        QCOMPARE(lines, (QStringList{firstLine, QStringLiteral("A porta %1 está em uso por outro programa: feche-o e "
                                                               "tente de novo.").arg(board.devicePath())}));
    } else {
        QCOMPARE(lines.size(), 2);
        const QString advice = QStringLiteral("Seu usuário não tem permissão para usar ") + board.devicePath();
        // Only the opening of the advice is fixed here; the rest of the line may be reworded
        // without touching this test.
        QVERIFY2(lines.at(1).startsWith(advice), qPrintable(lines.at(1)));
    }
    QVERIFY(!form().LazSerial1->isActive());
    QVERIFY(!form().Timer1->isActive());
}

void tst_readwrite::chooserWithTwoPorts()
{
    BoardSimulator board({"--mode", "z-only", "--line", QString::fromLatin1(boardLine())});
    QVERIFY(board.start());
    const QString missing = QStringLiteral("/dev/quorvex-no-such-port");
    // The port that cannot be opened comes first and the working one second, so index 0 gives the
    // failing pick and index 1 the good one.
    w->pointAt({missing, board.devicePath()});
    MessageBoxes boxes;
    TForm3 &chooser = w->form3;

    QStringList items;
    // Starts at -2 because -1 is the expected result, "nothing selected". A value that was never
    // recorded can then not pass for the right one.
    int selectedWhenShown = -2;
    bool openAfterEmptyOk = false;
    bool openAfterFailedPick = false;
    bool driven = false;
    // The lambda records what it sees and leaves the checks to the code after the click. A QVERIFY
    // in here would return from the lambda alone and could leave the chooser open with the click
    // waiting on it.
    QTimer::singleShot(0, this, [&] {
        if (!QTest::qWaitFor([&] { return chooser.isVisible(); }, 5000))
            return;
        for (int i = 0; i < chooser.portas->count(); ++i)
            items << chooser.portas->itemText(i);
        selectedWhenShown = chooser.portas->currentIndex();
        // Confirming without a selection does nothing visible: the chooser stays open, and the
        // single message found at the end belongs to the failed pick that follows.
        chooser.Button1->click();
        openAfterEmptyOk = chooser.isVisible();
        chooser.portas->setCurrentIndex(0);
        chooser.Button1->click();
        openAfterFailedPick = chooser.isVisible();
        chooser.portas->setCurrentIndex(1);
        chooser.Button1->click();
        driven = true;
    });
    form().btCarregarConf->click();

    // False when the chooser did not show up in time; the recorded values would then be
    // meaningless, so this is checked first.
    QVERIFY(driven);
    QCOMPARE(items, (QStringList{missing, board.devicePath()}));
    QCOMPARE(selectedWhenShown, -1);
    QVERIFY(openAfterEmptyOk);
    QVERIFY(openAfterFailedPick);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Erro ao tentar conectar-se com a porta serial !")});
    QVERIFY(chooser.isHidden());
    QCOMPARE(form().Label5->text(), QStringLiteral("Tracker em: ") + board.devicePath());
    QVERIFY(form().Label4->isVisible());
    QVERIFY(board.waitForReceived(2));
    // Two "Z" are sent as a greeting once the port is open. The reply tick adds its own, so more
    // than two may have arrived, and only the first two are compared.
    QCOMPARE(board.received().left(2), QByteArray("ZZ"));

    // The board answers the greeting, and the reply tick reads it as on the single-port path.
    QVERIFY(QTest::qWaitFor([&] { return form().Button2->isEnabled(); }, 10000));
    checkBoardLineDecoded();
    // One tick is enough here, against two in boardThatAnswersOnlyZ(), because the greeting has
    // already drawn the answer before the first tick looks for it.
    QCOMPARE(ReadAttempts, 1);
}

void tst_readwrite::chooserClosedWithoutAChoice()
{
    // These names are listed but not opened, so they need not exist on the system running the
    // test.
    w->pointAt({QStringLiteral("COM3"), QStringLiteral("COM7")});
    QTimer::singleShot(0, this, [&] {
        if (QTest::qWaitFor([&] { return w->form3.isVisible(); }, 5000))
            w->form3.close();
    });
    form().btCarregarConf->click();
    QVERIFY(w->form3.isHidden());
    QVERIFY(!form().LazSerial1->isActive());
    QVERIFY(form().Label4->isHidden());
    QVERIFY(!form().Timer1->isActive());
    // Nothing was opened, so the user can try again.
    QVERIFY(form().btCarregarConf->isEnabled());
}

void tst_readwrite::writesTheWholeCycle_data()
{
    QTest::addColumn<QString>("edit");
    // The 146 bytes in sending order: callsign and SSID (12), comment (96), symbol table up to the
    // closing digit (34) and the four PHG digits (4). The board's own line has those four digits
    // straight after the comment, so a sent line is not laid out like boardLine().
    QTest::addColumn<QByteArray>("sent");

    // After the table "/" and symbol "f", "010600" reads as path 0, SmartBeacon on, interval 060
    // and fixed position off. At the end "035011" is preamble 0350, temperature on and a closing
    // 1.
    QTest::newRow("the example settings")
        << "" << "N0CALL    12" + QByteArray("Teste").leftJustified(96, ' ') + "/f010600-23.558000-51.054000035011" + "2010";
    // The callsign is typed as "py2abc" and goes out in capitals. SSID 3 is padded to "03", path 2
    // turns "010600" into "210600", and the indexes 9, 8, 6 and 3 become the digits "9863".
    QTest::newRow("lower-case callsign and another SSID, path and PHG")
        << "callsign"
        << "PY2ABC    03" + QByteArray("Teste").leftJustified(96, ' ') + "/f210600-23.558000-51.054000035011" + "9863";
    // Coordinates are filled up with zeros to ten bytes: "-22.9" becomes "-22.900000". Here
    // "001201" is path 0, SmartBeacon off, interval 120 and fixed position on, and "100001" is
    // preamble 1000 and temperature off.
    QTest::newRow("fixed position with short coordinates, alternate table")
        << "fixed"
        << "N0CALL    12" + QByteArray("Teste").leftJustified(96, ' ') + "\\k001201-22.900000-43.200000100001" + "2010";
    // Exactly as many bytes as the column holds: no padding is added and the last "c" must not be
    // lost.
    QTest::newRow("comment of 96 bytes is sent whole")
        << "comment"
        << "N0CALL    12" + QByteArray(96, 'c') + "/f010600-23.558000-51.054000035011" + "2010";
}

void tst_readwrite::writesTheWholeCycle()
{
    QFETCH(QString, edit);
    QFETCH(QByteArray, sent);

    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const qsizetype readBytes = board.received().size();

    TForm1 &f = form();
    f.comentario->setText(QStringLiteral("Teste"));
    if (edit == QLatin1String("callsign")) {
        f.indicativo->setText(QStringLiteral("py2abc"));
        f.ssid->setValue(3);
        f.wide->setCurrentIndex(2);
        f.potencia->setCurrentIndex(9);
        f.dir->setCurrentIndex(8);
        f.gain->setCurrentIndex(6);
        f.alt->setCurrentIndex(3);
    } else if (edit == QLatin1String("fixed")) {
        // SmartBeacon goes off before fixed position comes on, the state expected in the sent
        // line. The coordinates are then set to the short texts whose padding this row tests.
        f.SmartBeacon->setChecked(false);
        f.posicaofixa->setChecked(true);
        f.intervalo->setValue(120);
        f.lat->setText(QStringLiteral("-22.9"));
        f.long_->setText(QStringLiteral("-43.2"));
        f.tabela->setCurrentIndex(1);
        f.simbolo->setText(QStringLiteral("k"));
        f.preamble->setValue(1000);
        f.temperatura->setChecked(false);
    } else if (edit == QLatin1String("comment")) {
        f.comentario->setText(QString(96, u'c'));
    }
    MessageBoxes boxes;
    QList<int> barSteps;
    connect(f.bar, &QProgressBar::valueChanged, this, [&](int v) { barSteps << v; });
    // Qt does not fire Timer2 again while its own slot has the completion message open, so the
    // ticks that arrive meanwhile are delivered here, from inside the message's loop.
    QByteArray sentBeforeTicks;
    QByteArray sentAfterTicks;
    int barAfterTicks = -1;
    boxes.inspect = [&](QMessageBox *) {
        // Inside a lambda a failed QVERIFY leaves the lambda alone, so the values below would keep
        // their initial state. The -1 in barAfterTicks then makes the later comparison fail too.
        QVERIFY(board.waitForReceived(readBytes + 146));
        sentBeforeTicks = board.received();
        // Three calls of the slot stand for late ticks. If one of them started the cycle over or
        // moved it on, further bytes or another bar value would show after the pause below.
        for (int tick = 0; tick < 3; ++tick)
            f.Timer2Timer();
        QTest::qWait(2 * kWriteMs);
        sentAfterTicks = board.received();
        barAfterTicks = f.bar->value();
    };

    f.Button2->click();
    // Checked straight after the click, before a tick has sent the first piece: the window
    // switches to its writing state at once, which also keeps a second click from starting another
    // write.
    QCOMPARE(f.Button2->text(), QStringLiteral("....... GRAVANDO DADOS NO TRACKER ......."));
    QVERIFY(!f.Button2->isEnabled());
    QVERIFY(f.bar->isVisible());
    QVERIFY(f.Label19->isVisible());
    QVERIFY(f.Label5->isHidden());

    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
    QVERIFY(board.waitForReceived(readBytes + 146));
    QCOMPARE(sent.size(), 146);
    QCOMPARE(board.received().mid(readBytes, 146), sent);
    // After it, only the read back's "Z".
    const QByteArray after = board.received().mid(readBytes + 146);
    // Comparing the count of "Z" with the size means that nothing else is present. It also holds
    // when no byte followed, so the number of requests is left open.
    QCOMPARE(after.count('Z'), after.size());
    // Six pieces, one a tick.
    QList<QByteArray> pieces;
    for (const auto &chunk : board.receivedChunks())
        if (chunk.second.count('Z') != chunk.second.size()) // not a reply tick's "Z"
            pieces << chunk.second;
    // The six latest chunks are the pieces of this write; anything else that was not a plain "Z"
    // would have come earlier.
    pieces = pieces.mid(pieces.size() - 6);
    QCOMPARE(pieces.size(), 6);
    QList<qsizetype> sizes;
    for (const QByteArray &p : pieces)
        sizes << p.size();
    // 12 bytes are callsign and SSID, 33 + 32 + 31 = 96 the comment, 34 run from the symbol table
    // to the closing digit, and 4 are the PHG digits: 146 together.
    QCOMPARE(sizes, (QList<qsizetype>{12, 33, 32, 31, 34, 4}));

    // QProgressBar signals a change of value only, so this shows one step per piece, none repeated
    // or skipped, and no fall back to zero at the end.
    QCOMPARE(barSteps, (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(sentAfterTicks, sentBeforeTicks);
    QCOMPARE(barAfterTicks, 6);
    // The message names the copy of what the board had, kept before the first piece.
    const QStringList copies = QDir(w->copies.path()).entryList({"*.quorvex.json"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(boxes.texts, QStringList{kDone + QStringLiteral("\nAs configurações anteriores estão guardadas em ")
                                      + QDir::toNativeSeparators(QDir(w->copies.path()).filePath(copies.first()))});
    QVERIFY(f.bar->isHidden());
    QVERIFY(f.Label19->isHidden());
    QVERIFY(!f.Timer2->isActive());
    // Back at zero, the next write begins with the first piece again.
    QCOMPARE(WriteStep, 0);
    QCOMPARE(f.Button2->text(), kWriteCaption);
    QVERIFY(f.Button2->isEnabled());
    QCOMPARE(ConfigLine.size(), 146);
}

void tst_readwrite::editsDuringTheWrite()
{
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const qsizetype readBytes = board.received().size();
    TForm1 &f = form();
    MessageBoxes boxes;

    f.Button2->click();
    // After the first piece: a comment change is too late, a power change is not.
    QVERIFY(board.waitForReceived(readBytes + 12));
    f.comentario->setText(QStringLiteral("Tarde demais"));
    f.potencia->setCurrentIndex(9);
    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
    QVERIFY(board.waitForReceived(readBytes + 146));
    const QByteArray sent = board.received().mid(readBytes, 146);
    QCOMPARE(sent.mid(12, 5), QByteArray("Teste"));
    // The example settings end in "2010". Power index 9, chosen while the write was running,
    // changes the first digit alone, which shows that the last piece takes these digits from the
    // controls when it is sent.
    QCOMPARE(sent.right(4), QByteArray("9010"));
}

void tst_readwrite::writePreconditions_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("port closed") << "closed" << "Faça a leitura dos dados do tracker primeiro!";
    QTest::newRow("no symbol table") << "table" << "Tabela de ícones inválida!";
    // Ten characters that take more than 10 bytes are letters outside A to Z, refused as such
    // before their width.
    QTest::newRow("callsign of 12 bytes") << "callsign" << callsignLetters("PYÇÃÉÍÓ");
    QTest::newRow("comment of 97 bytes") << "comment" << tooLong("Comentário da Estação", 97, 96);
    // The first "ç" takes bytes 2 and 3, the next 4 and 5, and so on, so bytes 96 and 97 belong to
    // one letter. Cutting at the limit would send half of it; the text is refused instead.
    QTest::newRow("comment of 99 bytes whose 96th byte splits a character")
        << "split comment" << tooLong("Comentário da Estação", 99, 96);
    QTest::newRow("symbol of two bytes") << "symbol" << tooLong("Símbolo", 2, 1);
    QTest::newRow("latitude of 11 bytes") << "latitude" << tooLong("Latitude", 11, 10);
    // Ten characters, but the degree sign takes two bytes, which makes eleven. The form of the
    // number is checked before the width, so the complaint is about the number.
    QTest::newRow("longitude of 11 bytes, not a number")
        << "longitude" << notACoordinate("Longitude", "-046.6000°");
    // A well-formed decimal number, so it passes the check of its form and meets the width limit:
    // 11 bytes against 10.
    QTest::newRow("longitude of 11 bytes") << "longitude=-46.6000001" << tooLong("Longitude", 11, 10);
    // Texts the next read could not give back: the read takes everything before the first letter
    // or digit as noise, and a line break ends the line early.
    QTest::newRow("empty callsign") << "callsign=" << callsignStart("");
    QTest::newRow("callsign after a blank") << "callsign= N0CALL" << callsignStart(" N0CALL");
    QTest::newRow("callsign after a hyphen") << "callsign=-PY2" << callsignStart("-PY2");
    QTest::newRow("callsign beginning with a letter outside A to Z") << "callsign=ÇPY2" << callsignStart("ÇPY2");
    QTest::newRow("callsign holding ESC") << "callsign=PY2\x1b" << controlCharacterIn("Indicativo");
    QTest::newRow("comment holding a line break") << "comment=a\nb" << controlCharacterIn("Comentário da Estação");
    QTest::newRow("comment holding a TAB") << "comment=a\tb" << controlCharacterIn("Comentário da Estação");
    QTest::newRow("symbol CR") << "symbol=\r" << controlCharacterIn("Símbolo");
    // The backslash and zero are two ordinary characters that the test turns into a real NUL. A
    // NUL written in the literal would end the string when it is converted to QString.
    QTest::newRow("latitude holding NUL") << "latitude=-23.5\\0" << controlCharacterIn("Latitude");
    QTest::newRow("longitude holding DEL") << "longitude=-51.0\x7f" << controlCharacterIn("Longitude");
    // Checked before the widths, as the shared check orders them.
    QTest::newRow("over-long callsign after a blank") << "callsign= PY2ABCDEFGH" << callsignStart(" PY2ABCDEFGH");
    // A callsign is letters A to Z and digits; a coordinate is a decimal number with a point.
    QTest::newRow("callsign with accented letters") << "callsign=pu2ção" << callsignLetters("pu2ção");
    QTest::newRow("callsign with a hyphen") << "callsign=PY2-AB" << callsignLetters("PY2-AB");
    QTest::newRow("callsign with a blank inside") << "callsign=PY2 AB" << callsignLetters("PY2 AB");
    QTest::newRow("latitude with a blank inside") << "latitude=-23 33.48" << notACoordinate("Latitude", "-23 33.48");
    QTest::newRow("latitude without a point") << "latitude=-23" << notACoordinate("Latitude", "-23");
    QTest::newRow("latitude with two points") << "latitude=1..3" << notACoordinate("Latitude", "1..3");
    QTest::newRow("latitude with a sign inside") << "latitude=1-2.3" << notACoordinate("Latitude", "1-2.3");
    QTest::newRow("longitude with a comma") << "longitude=-46,6" << notACoordinate("Longitude", "-46,6");
    QTest::newRow("longitude with a trailing blank") << "longitude=-46.6 " << notACoordinate("Longitude", "-46.6 ");
}

void tst_readwrite::writePreconditions()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);

    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    TForm1 &f = form();
    if (setup != QLatin1String("closed")) {
        QVERIFY(readFrom(board));
    } else {
        // Without a read the button is disabled and click() would do nothing. Enabling it by hand
        // reaches the check for an open port behind it.
        f.Button2->setEnabled(true);
    }
    if (setup == QLatin1String("table"))
        f.tabela->setCurrentIndex(-1);
    if (setup == QLatin1String("callsign"))
        f.indicativo->setText(QStringLiteral("PYÇÃÉÍÓ"));
    if (setup == QLatin1String("comment"))
        f.comentario->setText(QString(96, u'a') + u'b');
    if (setup == QLatin1String("split comment"))
        f.comentario->setText(u'a' + QString(49, u'ç')); // 50 characters, within the typing limit
    if (setup == QLatin1String("symbol"))
        f.simbolo->setText(QStringLiteral("é"));
    if (setup == QLatin1String("latitude"))
        f.lat->setText(QStringLiteral("-23.5580001"));
    if (setup == QLatin1String("longitude"))
        f.long_->setText(QStringLiteral("-046.6000°"));
    if (setup.contains(u'=')) {
        // A text placed as it is, past the entry filters, as only the program can.
        QString text = setup.section(u'=', 1);
        text.replace(QStringLiteral("\\0"), QString(QChar(0)));
        const std::map<QString, QLineEdit *> boxes{{"callsign", f.indicativo}, {"comment", f.comentario},
                                                   {"symbol", f.simbolo},      {"latitude", f.lat},
                                                   {"longitude", f.long_}};
        // setText() does not apply a validator, unlike typing. at() throws for a name missing from
        // the map, so a mistyped row cannot pass unnoticed.
        boxes.at(setup.section(u'=', 0, 0))->setText(text);
    }
    const qsizetype before = board.received().size();
    f.Label5->setText(QStringLiteral("estado"));

    MessageBoxes boxes;
    f.Button2->click();
    QCOMPARE(boxes.texts, QStringList{message});
    // A refusal has to leave the window as it was before the click: caption, button, hidden bar
    // and status label, so that the user can correct the field and click again.
    QCOMPARE(f.Button2->text(), kWriteCaption);
    QVERIFY(f.Button2->isEnabled());
    QVERIFY(f.bar->isHidden());
    QVERIFY(f.Label19->isHidden());
    QVERIFY(f.Label5->isVisible());
    QVERIFY(!f.Timer2->isActive());
    QTest::qWait(2 * kWriteMs);
    QCOMPARE(board.received().size(), before);
}

void tst_readwrite::refusedAtTheFirstTick_data()
{
    // The object name of the line edit, which findChild() looks up. It can differ from the
    // member's name: the member long_ goes by "long", a word C++ reserves.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("callsign after a hyphen") << "indicativo" << "-PY2" << callsignStart("-PY2");
    QTest::newRow("empty callsign") << "indicativo" << "" << callsignStart("");
    QTest::newRow("comment holding CR LF") << "comentario" << "Rumo\r\nao norte"
                                           << controlCharacterIn("Comentário da Estação");
    QTest::newRow("symbol LF") << "simbolo" << "\n" << controlCharacterIn("Símbolo");
    QTest::newRow("callsign with a hyphen") << "indicativo" << "PY2-AB" << callsignLetters("PY2-AB");
    QTest::newRow("longitude with a blank inside") << "long" << "-46 38.1" << notACoordinate("Longitude", "-46 38.1");
}

void tst_readwrite::refusedAtTheFirstTick()
{
    // The click passed; the text changed before the first tick, which checks again.
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    TForm1 &f = form();
    const qsizetype before = board.received().size();

    MessageBoxes boxes;
    f.Button2->click();
    // Shows that the click was accepted with valid texts, so the refusal below can come only from
    // the check at the first tick.
    QCOMPARE(f.linkState(), LinkState::Writing);
    // Runs before the event loop gets a turn, so no tick has come between the click and this
    // change. findChild() returns null for an unknown name, so the names in the data rows must
    // match.
    f.findChild<QLineEdit *>(box)->setText(text);
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 5000));
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(f.linkState(), LinkState::WriteRefused);
    // No piece has gone out, so the board still holds its old settings and the user may write
    // again without a new read, unlike after a broken write.
    QVERIFY(f.Button2->isEnabled());
    QCOMPARE(f.Button2->text(), kWriteCaption);
    QVERIFY(!f.Timer2->isActive());
    QTest::qWait(3 * kWriteMs);
    QCOMPARE(board.received().size(), before);
    QVERIFY(!w->terminated);
}

void tst_readwrite::boardVanishingMidWrite()
{
    // The read costs one "Z"; the board goes away after the first two pieces.
    BoardSimulator board({"--mode", "vanish-after", "--vanish-after", "46", "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    // This read must cost exactly one "Z": the board leaves after 46 bytes, which are 1 + 12 + 33.
    // A second attempt would move the break into the middle of a piece.
    QVERIFY(readFrom(board));
    TForm1 &f = form();
    MessageBoxes boxes;
    f.Button2->click();

    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 10000));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("A configuração não foi gravada por completo no tracker: a comunicação com "
                                        "a placa falhou.\nReconecte a placa, faça a leitura dos dados e grave "
                                        "novamente.")});
    QVERIFY(!w->terminated);
    QVERIFY(f.bar->isHidden());
    QVERIFY(f.Label19->isHidden());
    QCOMPARE(f.Button2->text(), kWriteCaption);
    QVERIFY(f.btCarregarConf->isEnabled());
    // Part of the configuration reached the board: no write before a new read.
    QVERIFY(!f.Button2->isEnabled());
    QVERIFY(!f.LazSerial1->isActive());
    QVERIFY(!f.Timer2->isActive());
    // Six would mean that the last piece was counted as sent, and the window would be showing a
    // finished write.
    QVERIFY(f.bar->value() < 6);
    QCOMPARE(board.received().size(), 46);
}

void tst_readwrite::closingTheWindowMidWrite()
{
    BoardSimulator board({"--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const qsizetype readBytes = board.received().size();
    form().Button2->click();
    QVERIFY(board.waitForReceived(readBytes + 12 + 33));
    // Created after the wait, just before close(), so the one text counted below is the question
    // asked on closing.
    MessageBoxes boxes(QMessageBox::Yes); // asked, the user closes all the same
    form().close();
    QCOMPARE(boxes.texts.size(), 1);
    // The count is taken after the window has closed, since another piece may have left before
    // that. What matters is that it stays the same from here on.
    const qsizetype sent = board.received().size();
    QTest::qWait(4 * kWriteMs);
    QCOMPARE(board.received().size(), sent);
    QVERIFY(!form().Timer2->isActive());
    QVERIFY(!w->terminated);
}

void tst_readwrite::floodAfterTheReadIsCapped()
{
    BoardSimulator board({"--boot-delay-ms", "50"}); // its flood: 1 MiB, sixteen times the cap
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const QByteArray accepted = form().Memo1;

    // The port stays open for the write, and this board will not stop talking.
    const int drained = board.eventCount("drained");
    board.command("mode flood");
    board.command("answer");
    QVERIFY(board.waitForEvent("drained", drained + 1, 30s));
    QVERIFY(QTest::qWaitFor([&] { return form().Memo1.size() >= quorvex::kReceiveBufferCap; }, 10000));
    // The wait above ends as soon as the cap is reached. The extra time lets more data arrive, so
    // a buffer that went on growing would show in the exact comparison.
    QTest::qWait(200);
    QCOMPARE(form().Memo1.size(), quorvex::kReceiveBufferCap);
    // The start of the buffer is what has to survive: bytes over the cap are dropped at the end,
    // and the line that was read stays in front.
    QVERIFY(form().Memo1.startsWith(accepted));

    // The write is not disturbed by it: its 146 bytes go out whole. The read back cannot tell
    // what a flooding board holds, and the window never says it does.
    const qsizetype readBytes = board.received().size();
    MessageBoxes boxes;
    form().Button2->click();
    // Three ends are allowed, because flood data may or may not hide the line that is read back.
    // The test fixes only what the window may claim in each case.
    QVERIFY(QTest::qWaitFor([&] {
        const LinkState s = form().linkState();
        return w->terminated || s == LinkState::Unverified || s == LinkState::VerifyFailed;
    }, 60000));
    QVERIFY(board.waitForReceived(readBytes + 146));
    const QByteArray after = board.received().mid(readBytes + 146);
    QCOMPARE(after.count('Z'), after.size());
    QVERIFY(!boxes.texts.isEmpty());
    // Reads as "if the window finished, it must have said verified". When it did not finish, the
    // condition is already true and the text is left open.
    QVERIFY2(!w->terminated || boxes.texts.last().contains(QStringLiteral("Verificado")), qPrintable(boxes.texts.last()));
}

void tst_readwrite::unchangedBytesGoBackToTheBoard()
{
    // Texts written by another tool: a Latin-1 comment and callsign, a symbol byte that is not UTF-8.
    const QByteArray line = QByteArray("PY2\xc7Z     07") + QByteArray("Esta\xe7\xe3o m\xf3vel").leftJustified(96, ' ')
                            + "5321" + "\\\xe9" "200450-22.900000-43.200000080001";
    // Guards the hand-counted literal. The symbol byte is written as a separate string because a
    // hex escape takes in the hex digits that follow it and would swallow the "200450".
    QCOMPARE(line.size(), 146);
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const qsizetype readBytes = board.received().size();
    // Bytes that are not valid UTF-8 show as the replacement character, so the form's text can no
    // longer give them back. Sending that text would change the board's comment; the bytes
    // received have to be kept beside it.
    QVERIFY(form().comentario->text().contains(QChar::ReplacementCharacter));

    MessageBoxes boxes;
    form().Button2->click();
    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
    // Offsets 0 to 107 stay in front, then come 112 to 145 and last 108 to 111: 108 + 34 + 4 = 146
    // bytes.
    QVERIFY(board.waitForReceived(readBytes + 146));
    // The board gets its own bytes back, in the order a write sends them (PHG digits last).
    QCOMPARE(board.received().mid(readBytes, 146), line.left(108) + line.mid(112) + line.mid(108, 4));
}

void tst_readwrite::boardsOwnControlBytesGoBackUnlessEdited_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message"); // empty: written
    QTest::newRow("unedited texts written back byte for byte, the SSID edited") << "ssid" << "";
    QTest::newRow("edited comment: refused") << "comment" << controlCharacterIn("Comentário da Estação");
    QTest::newRow("edited latitude: refused") << "latitude" << controlCharacterIn("Latitude");
}

void tst_readwrite::boardsOwnControlBytesGoBackUnlessEdited()
{
    // Bytes the board sent (a line another tool left) go back as they came while the user leaves
    // their field alone, control bytes, NUL and DEL included; an edit makes the text the user's.
    QFETCH(QString, edit);
    QFETCH(QString, message);
    // The length is given because the text contains a NUL, at which the constructor would
    // otherwise stop: 7 bytes before it, the NUL itself and 4 after it make 12.
    const QByteArray comment("Te\x01\x1bste\0fim\x7f", 12);
    const QByteArray line = QByteArray("PY2\x02Z     07") + comment.leftJustified(96, ' ') + "5321" + "\\>200450"
                            + "-22.9\x7f" "0000" + "-43.200000080001";
    QCOMPARE(line.size(), 146);
    BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex()), "--boot-delay-ms", "50"});
    QVERIFY(board.start());
    QVERIFY(readFrom(board));
    const qsizetype readBytes = board.received().size();
    TForm1 &f = form();
    // Valid UTF-8 this time, control bytes included, so the text box holds the comment exactly,
    // without the padding blanks.
    QCOMPARE(f.comentario->text().toUtf8(), comment);

    QByteArray sent = line.left(108) + line.mid(112) + line.mid(108, 4); // PHG digits last
    if (edit == QLatin1String("ssid")) {
        f.ssid->setValue(9);
        // The SSID is bytes 10 and 11, so changing it must leave the odd bytes in the callsign
        // right beside it untouched.
        sent.replace(10, 2, "09");
    } else if (edit == QLatin1String("comment")) {
        f.comentario->end(false);
        // Real key presses, not setText(), so that the change counts as the user's typing. The old
        // control bytes remain in the text, and the whole field is now judged as the user's.
        QTest::keyClicks(f.comentario, QStringLiteral("!"));
    } else if (edit == QLatin1String("latitude")) {
        f.SmartBeacon->setChecked(false);
        // The latitude box is disabled while fixed position is off, and a disabled widget ignores
        // key presses.
        f.posicaofixa->setChecked(true);
        f.lat->end(false);
        // The last "0" is replaced by "1", which keeps the ten characters. The DEL byte in the
        // middle is not touched, so it is the reason for the refusal.
        QTest::keyClick(f.lat, Qt::Key_Backspace);
        QTest::keyClicks(f.lat, QStringLiteral("1"));
    }

    MessageBoxes boxes;
    f.Button2->click();
    if (!message.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList{message});
        QTest::qWait(3 * kWriteMs);
        // The refusal comes at the click, before the first piece, so the board must not have
        // received anything beyond the read.
        QCOMPARE(board.received().size(), readBytes);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return w->terminated; }, 10000));
    QVERIFY(board.waitForReceived(readBytes + 146));
    QCOMPARE(board.received().mid(readBytes, 146), sent);
}

// Creates the application object the widgets need and runs the private slots as tests. The moc
// output is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(tst_readwrite)
#include "tst_readwrite.moc"
