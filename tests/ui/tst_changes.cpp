// What the window shows of the user's changes since the board last told its settings (the bold
// labels, their screen-reader words and the line above the write button), and the copies kept
// before every write as the window lists them and opens one. The windows run on the fake board.

#include "backupcopies.h"
#include "changemarks.h"
#include "copiesdialog.h"
#include "fakeboard.h"
#include "messageboxes.h"
#include "settingsfixtures.h"
#include "windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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
    // A read of the fake board, which sends the example line (N0CALL-12, "Teste").
    bool read()
    {
        if (!w.port.plug({"--boot-delay-ms", "5"}))
            return false;
        f.btCarregarConf->click();
        return QTest::qWaitFor([&] { return f.linkState() == LinkState::ReadDone; }, 5000);
    }
    QString line() const { return f.changesLine->text(); }
};

// The captions shown marked (in bold italics), by their text.
QStringList boldCaptions(const TForm1 &f)
{
    QStringList marked;
    for (const QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(w);
        const auto *check = qobject_cast<const QCheckBox *>(w);
        if (((label && label->buddy()) || check) && w->font().italic()) {
            marked << (label ? label->text() : check->text()) + (w->font().bold() ? QString() : QStringLiteral(" (not bold)"));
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
};

void tst_changes::marksAfterARead_data()
{
    QTest::addColumn<std::function<void(TForm1 &)>>("edit");
    QTest::addColumn<QStringList>("bold");  // the captions in bold
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing changed") << std::function<void(TForm1 &)>([](TForm1 &) {}) << QStringList()
                                     << "Nenhuma alteração desde a leitura";
    QTest::newRow("the callsign") << std::function<void(TForm1 &)>([](TForm1 &f) { f.indicativo->setText("PY2ABC"); })
                                  << QStringList{"Indicativo:"} << "Alterações: indicativo";
    QTest::newRow("an edit undone by hand")
        << std::function<void(TForm1 &)>([](TForm1 &f) {
               QTest::keyClicks(f.comentario, "x");
               QTest::keyClick(f.comentario, Qt::Key_Backspace);
               f.ssid->setValue(3);
               f.ssid->setValue(12);
           })
        << QStringList() << "Nenhuma alteração desde a leitura";
    QTest::newRow("two fields, in reading order")
        << std::function<void(TForm1 &)>([](TForm1 &f) {
               f.comentario->setText("Outro");
               f.ssid->setValue(9);
           })
        << QStringList{"Comentário da Estação:", "SSID:"} << "Alterações: SSID, comentário";
    QTest::newRow("a check box and a list")
        << std::function<void(TForm1 &)>([](TForm1 &f) {
               f.SmartBeacon->setChecked(!f.SmartBeacon->isChecked());
               f.wide->setCurrentIndex(2);
           })
        << QStringList{"SmartBeacon de Posição", "Wide Path:"} << "Alterações: SmartBeacon, wide path";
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
    QCOMPARE(r.f.changesLine->accessibleDescription(), line);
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
    QCOMPARE(r.line(), QStringLiteral("Alterações: indicativo, preâmbulo"));
    // Typed back as the board has it, the callsign is no change any more.
    r.f.indicativo->setText("N0CALL");
    QCOMPARE(r.line(), QStringLiteral("Alterações: preâmbulo"));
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
    QCOMPARE(r.line(), QStringLiteral("Alterações: indicativo, comentário"));
}

void tst_changes::noCopiesYet()
{
    QTemporaryDir folder;
    CopiesDialog empty(folder.filePath("never-made"), quorvex::Settings{}, nullptr);
    QCOMPARE(empty.rows(), 0);
    QVERIFY2(empty.summary().startsWith(QStringLiteral("Nenhuma cópia guardada ainda")), qPrintable(empty.summary()));
    QVERIFY(!empty.findChild<QPushButton *>("openCopyButton")->isEnabled());
}

QTEST_MAIN(tst_changes)
#include "tst_changes.moc"
