// What the window shows of the user's changes since the board last told its settings (the bold
// labels, their screen-reader words and the line above the write button), and the copies kept
// before every write as the window lists them and opens one. The windows run on the fake board.

#include "backupcopies.h"
#include "changemarks.h"
#include "copiesdialog.h"
#include "linklabel.h"
#include "fakeboard.h"
#include "messageboxes.h"
#include "settingsfixtures.h"
#include "windows.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using fixtures::receivedLine;
using fixtures::writeFile;

namespace {

constexpr int kFakeReplyMs = 50;
constexpr int kFakeWriteMs = 15;

struct Rig {
    DrivenWindowsOn<FakeBoardPort> w;
    TForm1 &f = w.form1;

    Rig()
    {
        f.Timer1->setInterval(kFakeReplyMs);
        f.Timer2->setInterval(kFakeWriteMs);
    }
    // A read of the fake board, which sends the example line (N0CALL-12, "Teste") unless another
    // line, or other options, are given.
    bool read(const QByteArray &line = {}, QStringList options = {})
    {
        options << QStringLiteral("--boot-delay-ms") << QStringLiteral("5");
        if (!line.isEmpty())
            options << QStringLiteral("--line") << QString::fromLatin1(line);
        if (!w.port.plug(options))
            return false;
        f.btCarregarConf->click();
        return QTest::qWaitFor([&] { return f.linkState() == LinkState::ReadDone; }, 5000);
    }
    // The line's whole text, before it is cut to its width.
    QString line() const { return f.changes->text(); }
    // A write clicked and waited for until the window rests again; what the board holds then.
    QByteArray write(MessageBoxes &boxes)
    {
        f.Button2->click();
        (void)QTest::qWaitFor(
            [&] {
                return w.terminated || f.linkState() == LinkState::VerifyFailed
                       || f.linkState() == LinkState::Unverified || f.linkState() == LinkState::ReadDone;
            },
            10000);
        (void)boxes;
        return w.port.board()->line;
    }
};

// The captions shown marked (in bold italics), by their text.
QStringList boldCaptions(const TForm1 &f)
{
    QStringList marked;
    for (const QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(w);
        const auto *check = qobject_cast<const QCheckBox *>(w);
        if (((label && label->buddy()) || check) && w->font().italic()) {
            marked << (label ? label->text() : check->text())
                          + (w->font().bold() ? QString() : QStringLiteral(" (not bold)"));
        }
    }
    marked.sort();
    return marked;
}

} // namespace

class tst_changes : public QObject
{
    Q_OBJECT

private slots:
    void marksAfterARead_data();
    void marksAfterARead();
    void nothingBeforeARead();
    void anOpenedFileIsMarkedAgainstTheBoard();
    void aCompletedWriteClearsTheMarks();
    void copiesNewestFirstWithTheirDifferences();
    void openingACopyIsOpeningItsFile();
    void noCopiesYet();

    // What the board holds and the form cannot show goes back as it came, and is shown.
    void unshownValuesGoBackAsTheyCame();
    void anotherBoardsCodesAreItsOwn();
    void aLineThatStopsDecodingGoesBackAsItCame();
    void anEditThatChangesNoByteMarksNothing();
    void anotherBoardsCopyIsSaidAndAsked();
    void aCopysDigipeaterFlagIsAChange();
    // During and after a write.
    void theControlsTakeNoEditDuringAWrite();
    void closingDuringAWriteAsks_data();
    void closingDuringAWriteAsks();
    void theWindowChecksWhatItWrote_data();
    void theWindowChecksWhatItWrote();
    void aScreenReaderFollowsAReadAndAWrite();
};

void tst_changes::marksAfterARead_data()
{
    QTest::addColumn<std::function<void(TForm1 &)>>("edit");
    QTest::addColumn<QStringList>("bold"); // the captions in bold
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing changed") << std::function<void(TForm1 &)>([](TForm1 &) {}) << QStringList()
                                     << "Nenhuma alteração desde a leitura";
    QTest::newRow("the callsign") << std::function<void(TForm1 &)>([](TForm1 &f) { f.indicativo->setText("PY2ABC"); })
                                  << QStringList{"Indicativo:"} << "Alterações: indicativo";
    QTest::newRow("an edit undone by hand") << std::function<void(TForm1 &)>([](TForm1 &f) {
        QTest::keyClicks(f.comentario, "x");
        QTest::keyClick(f.comentario, Qt::Key_Backspace);
        f.ssid->setValue(3);
        f.ssid->setValue(12);
    }) << QStringList() << "Nenhuma alteração desde a leitura";
    QTest::newRow("two fields, in reading order") << std::function<void(TForm1 &)>([](TForm1 &f) {
        f.comentario->setText("Outro");
        f.ssid->setValue(9);
    }) << QStringList{"Comentário da Estação:", "SSID:"}
                                                  << "Alterações: SSID, comentário";
    QTest::newRow("a check box and a list") << std::function<void(TForm1 &)>([](TForm1 &f) {
        f.SmartBeacon->setChecked(!f.SmartBeacon->isChecked());
        f.wide->setCurrentIndex(2);
    }) << QStringList{"SmartBeacon de Posição", "Wide Path:"}
                                            << "Alterações: SmartBeacon, wide path";
    // Potência's caption is bold already: its mark shows by the slant.
    QTest::newRow("a caption bold already")
        << std::function<void(TForm1 &)>([](TForm1 &f) { f.potencia->setCurrentIndex(f.potencia->currentIndex() + 1); })
        << QStringList{"Potência:"} << "Alterações: potência";
}

void tst_changes::marksAfterARead()
{
    QFETCH(std::function<void(TForm1 &)>, edit);
    QFETCH(QStringList, bold);
    QFETCH(QString, line);

    Rig r;
    QVERIFY(r.read());
    QCOMPARE(boldCaptions(r.f), QStringList());
    const QFont before = r.f.Label14->font();
    edit(r.f);
    QCOMPARE(boldCaptions(r.f), bold);
    QCOMPARE(r.line(), line);
    // A screen reader hears it too, after the control's own hint.
    const QString said = QStringLiteral("Alterado desde a leitura.");
    QCOMPARE(r.f.indicativo->accessibleDescription().endsWith(said), bold.contains("Indicativo:"));
    QVERIFY(r.f.indicativo->accessibleDescription().startsWith(QStringLiteral("Indicativo de chamada")));
    // A screen reader hears the line and each change's old and new value.
    QVERIFY(r.f.changesLine->accessibleDescription().startsWith(line));
    QCOMPARE(r.f.changesLine->accessibleDescription().count(u'\n'), bold.size());
    // Once the board holds what the form shows, every caption has its own font again.
    r.f.changes->boardHolds(false);
    QCOMPARE(boldCaptions(r.f), QStringList());
    QCOMPARE(r.f.Label14->font(), before);
    QVERIFY(!r.f.indicativo->accessibleDescription().endsWith(said));
}

void tst_changes::nothingBeforeARead()
{
    Rig r;
    r.f.indicativo->setText("PY2ABC");
    r.f.ssid->setValue(3);
    QCOMPARE(boldCaptions(r.f), QStringList());
    QCOMPARE(r.line(), QString());
}

void tst_changes::anOpenedFileIsMarkedAgainstTheBoard()
{
    Rig r;
    QVERIFY(r.read());
    quorvex::Settings file = *quorvex::settingsOfKeptLine(receivedLine());
    file.callsign = "PY2XYZ";
    file.preamble = 500;
    const QString path = r.w.copies.filePath("other.quorvex.json");
    QVERIFY(writeFile(path, fixtures::documentText(file)));
    QVERIFY(r.f.openSettingsFile(path));
    QCOMPARE(boldCaptions(r.f), (QStringList{"AFSK Preamble:", "Indicativo:"}));
    QCOMPARE(r.line(), QStringLiteral("Alterações: indicativo, preâmbulo · cópia de PY2XYZ-12, outra placa"));
    // Typed back as the board has it, the callsign is no change any more; the file is still
    // another board's.
    r.f.indicativo->setText("N0CALL");
    QCOMPARE(r.line(), QStringLiteral("Alterações: preâmbulo · cópia de PY2XYZ-12, outra placa"));
}

void tst_changes::aCompletedWriteClearsTheMarks()
{
    Rig r;
    QVERIFY(r.read());
    r.f.comentario->setText("Outro");
    QCOMPARE(r.line(), QStringLiteral("Alterações: comentário"));
    MessageBoxes boxes;
    r.f.Button2->click();
    QVERIFY(QTest::qWaitFor([&] { return r.w.terminated; }, 10000));
    QCOMPARE(boldCaptions(r.f), QStringList());
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a gravação"));
}

void tst_changes::copiesNewestFirstWithTheirDifferences()
{
    QTemporaryDir folder;
    const QDateTime noon(QDate(2026, 12, 16), QTime(12, 0, 0));
    const quorvex::Settings example = *quorvex::settingsOfKeptLine(receivedLine());
    quorvex::Settings other = example;
    other.callsign = "PY2ABC";
    other.ssid = 9;
    // The oldest is the example board, then another, then a board whose line does not decode.
    QVERIFY(quorvex::saveBackupCopy(folder.path(), example, receivedLine(), noon).saved());
    QVERIFY(quorvex::saveBackupCopy(folder.path(), other, {}, noon.addSecs(60)).saved());
    QVERIFY(quorvex::saveBackupCopy(folder.path(), receivedLine({{111, "x"}}), noon.addSecs(120)).saved());
    // Not copies: another file, and a link to a copy.
    QVERIFY(writeFile(folder.filePath("notes.txt"), "hello"));
    QVERIFY(QFile::link(folder.filePath("PY2ABC-20261216-120100.quorvex.json"),
                        folder.filePath("PY2ABC-20261216-130000.quorvex.json")));

    CopiesDialog dialog(folder.path(), example, nullptr);
    QCOMPARE(dialog.rows(), 3);
    QCOMPARE(dialog.row(0), (QStringList{"16/12/2026 12:02:00", "N0CALL",
                                         "a linha do tracker, que não se decodifica em configurações"}));
    QCOMPARE(dialog.row(1), (QStringList{"16/12/2026 12:01:00", "PY2ABC", "indicativo, SSID"}));
    QCOMPARE(dialog.row(2), (QStringList{"16/12/2026 12:00:00", "N0CALL", "nenhuma: é o que a janela mostra"}));
    QVERIFY2(dialog.summary().startsWith(QStringLiteral("3 cópias em")), qPrintable(dialog.summary()));
}

void tst_changes::openingACopyIsOpeningItsFile()
{
    Rig r;
    QVERIFY(r.read());
    quorvex::Settings other = *quorvex::settingsOfKeptLine(receivedLine());
    other.callsign = "PY2ABC";
    other.comment = "Do clube";
    QVERIFY(quorvex::saveBackupCopy(r.w.copies.path(), other, {}, QDateTime::currentDateTime()).saved());

    // The keys reach the list: Ctrl+H opens it with the newest chosen, Enter opens that one.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return dynamic_cast<CopiesDialog *>(QApplication::activeModalWidget()); }, 3000));
        auto *dialog = dynamic_cast<CopiesDialog *>(QApplication::activeModalWidget());
        seen = dialog->rows() == 1;
        QTest::keyClick(dialog->findChild<QWidget *>("copiesList"), Qt::Key_Return);
    });
    QTest::keyClick(r.f.indicativo, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(seen);
    QCOMPARE(r.f.indicativo->text(), QStringLiteral("PY2ABC"));
    QCOMPARE(r.f.comentario->text(), QStringLiteral("Do clube"));
    QCOMPARE(r.f.formSource(), TForm1::FormSource::File);
    QCOMPARE(r.line(), QStringLiteral("Alterações: indicativo, comentário · cópia de PY2ABC-12, outra placa"));
}

void tst_changes::noCopiesYet()
{
    QTemporaryDir folder;
    CopiesDialog empty(folder.filePath("never-made"), quorvex::Settings{}, nullptr);
    QCOMPARE(empty.rows(), 0);
    QVERIFY2(empty.summary().startsWith(QStringLiteral("Nenhuma cópia guardada ainda")), qPrintable(empty.summary()));
    QVERIFY(!empty.findChild<QPushButton *>("openCopyButton")->isEnabled());
}

void tst_changes::unshownValuesGoBackAsTheyCame()
{
    // A lower-case callsign, SSID 20, two blanks before the comment, path code 9, interval " 60",
    // a latitude with blanks after it.
    const QByteArray line =
        receivedLine({{1, "py2abc    20"}, {13, "  Clube      "}, {115, "9"}, {117, " 60"}, {121, "-23.558   "}});
    Rig r;
    MessageBoxes boxes;
    QVERIFY(r.read(line));
    QCOMPARE(r.f.indicativo->text(), QStringLiteral("py2abc"));
    QCOMPARE(r.f.ssid->value(), 20);
    QCOMPARE(r.f.wide->currentText(), QStringLiteral("código 9"));
    QCOMPARE(r.f.intervalo->value(), 60);
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura"));
    // Unedited, every byte goes back as it came.
    QCOMPARE(r.write(boxes), line);
    QVERIFY(r.w.terminated);
    QVERIFY2(boxes.texts.last().contains(QStringLiteral("Verificado: a placa guarda o que foi enviado.")),
             qPrintable(boxes.texts.join('|')));

    // One field edited: that field alone changes.
    Rig again;
    QVERIFY(again.read(line));
    again.f.comentario->setText(QStringLiteral("Outro"));
    QCOMPARE(again.line(), QStringLiteral("Alterações: comentário"));
    QByteArray expected = line;
    expected.replace(12, 96, QByteArray("Outro").leftJustified(96, ' '));
    MessageBoxes boxes2;
    QCOMPARE(again.write(boxes2), expected);
}

void tst_changes::anotherBoardsCodesAreItsOwn()
{
    Rig r;
    MessageBoxes boxes;
    QVERIFY(r.read());
    // Board A is unplugged, board B plugged in: direction 9, height 7, path 7, codes none of the
    // lists has.
    r.w.port.unplug();
    QVERIFY(QTest::qWaitFor([&] { return r.f.btCarregarConf->isEnabled(); }, 3000));
    const QByteArray b = receivedLine({{1, "PY2BBB"}, {110, "9"}, {112, "7"}, {115, "7"}});
    QVERIFY(r.read(b));
    QCOMPARE(r.f.indicativo->text(), QStringLiteral("PY2BBB"));
    QCOMPARE(r.f.dir->currentText(), QStringLiteral("código 9"));
    QCOMPARE(r.f.alt->currentText(), QStringLiteral("código 7"));
    QCOMPARE(r.f.wide->currentText(), QStringLiteral("código 7"));
    QCOMPARE(r.f.dir->count(), 10); // the nine entries and the board's own
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura"));
    // A list's own entry chosen is a change of that field only.
    r.f.dir->setCurrentIndex(2);
    QCOMPARE(r.line(), QStringLiteral("Alterações: direção"));
    QVERIFY(r.f.changesLine->accessibleDescription().contains(QStringLiteral("direção: código 9 → 90°")));
    r.f.dir->setCurrentIndex(9);
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura"));
    QCOMPARE(r.write(boxes), b);
}

void tst_changes::aLineThatStopsDecodingGoesBackAsItCame()
{
    const QByteArray line = receivedLine({{11, "1X"}, {13, "Estacao movel"}, {117, "120"}});
    Rig r;
    MessageBoxes boxes;
    QVERIFY(r.read(line));
    // The error report came, and every field after the SSID shows the line's value all the same.
    QVERIFY(!boxes.texts.isEmpty());
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("\"1X\" is an invalid integer")),
             qPrintable(boxes.texts.first()));
    QCOMPARE(r.f.comentario->text(), QStringLiteral("Estacao movel"));
    QCOMPARE(r.f.intervalo->value(), 120);
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura · não lidos, voltam como vieram: SSID"));
    QCOMPARE(r.write(boxes), line);
}

void tst_changes::anEditThatChangesNoByteMarksNothing()
{
    Rig r;
    QVERIFY(r.read());
    r.f.indicativo->clear();
    QTest::keyClicks(r.f.indicativo, QStringLiteral("n0call"));
    QCOMPARE(r.f.indicativo->text(), QStringLiteral("n0call"));
    QCOMPARE(boldCaptions(r.f), QStringList());
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura"));
    r.f.lat->setText(QStringLiteral("-23.5580")); // the same ten columns
    QCOMPARE(r.line(), QStringLiteral("Nenhuma alteração desde a leitura"));
}

void tst_changes::anotherBoardsCopyIsSaidAndAsked()
{
    Rig r;
    QVERIFY(r.read());
    const QByteArray other = receivedLine({{1, "PY2CCC    09"}, {13, "Outro clube"}, {145, "00"}});
    const quorvex::SavedCopy copy = quorvex::saveBackupCopy(r.w.copies.path(), other);
    QVERIFY(copy.saved());
    QVERIFY(r.f.openSettingsFile(copy.path));
    QCOMPARE(r.f.indicativo->text(), QStringLiteral("PY2CCC"));
    QCOMPARE(r.f.ssid->value(), 9);
    QCOMPARE(r.f.comentario->text(), QStringLiteral("Outro clube"));
    QCOMPARE(r.line(), QStringLiteral("Alterações: indicativo, SSID, comentário, telemetria, digipeater · cópia de "
                                      "PY2CCC-9, outra placa · a linha guardada vai inteira para a placa"));
    // Asked before another board's settings go to this one: no, and nothing is sent.
    {
        MessageBoxes boxes(QMessageBox::No);
        r.f.Button2->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("PY2CCC-9")) && boxes.texts.first().contains("N0CALL-12"),
                 qPrintable(boxes.texts.first()));
        QCOMPARE(r.f.linkState(), LinkState::ReadDone);
    }
    // Yes: the whole line goes, once asked.
    MessageBoxes boxes(QMessageBox::Yes);
    QCOMPARE(r.write(boxes), other);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("outra placa")));
}

void tst_changes::aCopysDigipeaterFlagIsAChange()
{
    Rig r;
    QVERIFY(r.read());
    const QByteArray copyLine = receivedLine({{146, "0"}});
    const quorvex::SavedCopy copy =
        quorvex::saveBackupCopy(r.w.copies.path(), *quorvex::settingsOfKeptLine(copyLine), copyLine);
    QVERIFY(copy.saved());
    QVERIFY(r.f.openSettingsFile(copy.path));
    QCOMPARE(r.line(), QStringLiteral("Alterações: digipeater"));
    QVERIFY(r.f.changesLine->accessibleDescription().contains(QStringLiteral("digipeater: ligado → desligado")));
    MessageBoxes boxes;
    QCOMPARE(r.write(boxes), copyLine);
}

void tst_changes::theControlsTakeNoEditDuringAWrite()
{
    Rig r;
    QVERIFY(r.read());
    r.f.Timer2->setInterval(200);
    MessageBoxes boxes;
    r.f.Button2->click();
    QVERIFY(QTest::qWaitFor([&] { return r.f.bar->value() >= 1; }, 5000));
    QVERIFY(!r.f.comentario->isEnabled());
    QVERIFY(!r.f.ssid->isEnabled());
    QVERIFY(!r.f.dir->isEnabled());
    QTest::keyClicks(r.f.comentario, QStringLiteral("xyz"));
    QCOMPARE(r.f.comentario->text(), QStringLiteral("Teste"));
    QVERIFY(QTest::qWaitFor([&] { return r.w.terminated; }, 10000));
    QCOMPARE(r.w.port.board()->line, receivedLine());
}

void tst_changes::closingDuringAWriteAsks_data()
{
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("wait: the program ends after the last piece") << false;
    QTest::newRow("close anyway") << true;
}

void tst_changes::closingDuringAWriteAsks()
{
    QFETCH(bool, closeAnyway);
    Rig r;
    QVERIFY(r.read());
    r.f.comentario->setText(QStringLiteral("Novo"));
    r.f.Timer2->setInterval(100);
    MessageBoxes boxes(closeAnyway ? QMessageBox::Yes : QMessageBox::No);
    r.f.Button2->click();
    QVERIFY(QTest::qWaitFor([&] { return r.f.bar->value() >= 2; }, 5000));
    const bool closed = r.f.close();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("pela metade")), qPrintable(boxes.texts.first()));
    QCOMPARE(closed, closeAnyway);
    if (closeAnyway) {
        QVERIFY(r.f.linkState() == LinkState::Writing);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return r.w.terminated; }, 10000));
    QCOMPARE(r.w.port.board()->line, receivedLine({{13, QByteArray("Novo").leftJustified(96, ' ')}}));
}

void tst_changes::theWindowChecksWhatItWrote_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<LinkState>("state");
    QTest::addColumn<QString>("said");
    QTest::newRow("the board holds what was sent")
        << QStringList() << LinkState::Ended << "Verificado: a placa guarda o que foi enviado.";
    // The board stores "XY" over columns 20-21 of the comment.
    QTest::newRow("the board holds something else")
        << QStringList{"--store-patch", "20:5859"} << LinkState::VerifyFailed
        << "A verificação falhou: a placa devolveu outros valores do que os "
           "enviados em: comentário.";
    QTest::newRow("the board does not answer") << QStringList{"--mode", "silent-after-write"} << LinkState::Unverified
                                               << "não foi possível verificar a gravação";
}

void tst_changes::theWindowChecksWhatItWrote()
{
    QFETCH(QStringList, options);
    QFETCH(LinkState, state);
    QFETCH(QString, said);
    Rig r;
    QVERIFY(r.read({}, options));
    r.f.comentario->setText(QStringLiteral("Comentario novo"));
    MessageBoxes boxes;
    r.write(boxes);
    QCOMPARE(r.f.linkState(), state);
    QVERIFY2(!boxes.texts.isEmpty() && boxes.texts.last().contains(said), qPrintable(boxes.texts.join('|')));
    QCOMPARE(r.w.terminated, state == LinkState::Ended);
    // Never success where the board was not checked; the copy is named all the same.
    QCOMPARE(boxes.texts.last().contains(QStringLiteral("Configurações enviadas ao tracker!")),
             state == LinkState::Ended);
    QVERIFY(boxes.texts.last().contains(QStringLiteral("As configurações anteriores estão guardadas em")));
    if (state == LinkState::VerifyFailed) {
        // The window stays: the marks say what the board still lacks, and a write may start again.
        QCOMPARE(r.line(), QStringLiteral("Alterações: comentário"));
        QVERIFY(r.f.Button2->isEnabled());
        QVERIFY(r.f.comentario->isEnabled());
    }
}

void tst_changes::aScreenReaderFollowsAReadAndAWrite()
{
    QStringList heard;
    {
        Rig r;
        connect(&r.f, &TForm1::announced, this, [&](const QString &text) {
            heard << text;
            QCOMPARE(r.f.announcer->accessibleName(), text);
        });
        QVERIFY(r.read());
        QCOMPARE(QAccessible::queryAccessibleInterface(&r.f)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(r.f.Label3)->role(), QAccessible::Link);
        QCOMPARE(r.f.bar->accessibleName(), QStringLiteral("Progresso da gravação"));
        QVERIFY(r.f.changesLine->focusPolicy() & Qt::TabFocus);
        r.f.comentario->setText(QStringLiteral("Outro"));
        MessageBoxes boxes;
        r.write(boxes);
        QVERIFY(r.w.terminated);
    }
    QVERIFY2(heard.contains(QStringLiteral("Lendo dados da placa.")), qPrintable(heard.join('|')));
    QVERIFY(heard.contains(QStringLiteral("Leitura concluída. Nenhuma alteração desde a leitura")));
    QVERIFY(heard.contains(QStringLiteral("Parte 6 de 6 enviada.")));
    QVERIFY(heard.last().contains(QStringLiteral("Verificado")));
}

QTEST_MAIN(tst_changes)
#include "tst_changes.moc"
