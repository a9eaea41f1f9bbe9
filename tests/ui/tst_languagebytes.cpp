// The board's bytes are the same whatever language the window speaks: a read from the board
// simulator, the same edits made through the controls (list entries chosen by their place, as a
// user picks them), and a write send the same 146 bytes in Portuguese, English and Spanish.

#include "boardsim.h"
#include "language.h"
#include "messageboxes.h"
#include "windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using language::Language;

namespace {

// A configuration unlike the window's defaults, as the board sends it.
QByteArray boardLine()
{
    return "py2xyz    07" + QByteArray("Rumo ao norte").leftJustified(96, ' ') + "5321"
           + "\\>200450-22.900000-43.200000080001";
}

struct Written {
    QByteArray sent; // the write's 146 bytes
    QString failure;
};

Written readEditWrite(Language spoken)
{
    language::use(spoken);
    Written result;
    BoardSimulator board({"--line", QString::fromLatin1(boardLine()), "--boot-delay-ms", "50"});
    if (!board.start()) {
        result.failure = QStringLiteral("the simulator did not start");
        return result;
    }
    DrivenWindows w;
    TForm1 &f = w.form1;
    w.pointAt({board.devicePath()});
    f.btCarregarConf->click();
    // Done when the window says so and every "Z" of the read has reached the board.
    if (!QTest::qWaitFor([&] { return f.Button2->isEnabled(); }, 10000) || !board.waitForReceived(ReadAttempts)) {
        result.failure = QStringLiteral("the read did not end");
        return result;
    }
    const qsizetype readBytes = board.received().size();

    // Every kind of control, the lists by the place of the entry chosen.
    f.indicativo->setText(QStringLiteral("PU2ABC"));
    f.ssid->setValue(9);
    f.comentario->setText(QStringLiteral("Clube de Radio"));
    for (QComboBox *list : {f.wide, f.potencia, f.dir, f.gain, f.alt, f.tabela})
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    f.simbolo->setText(QStringLiteral("k"));
    f.SmartBeacon->setChecked(false);
    f.posicaofixa->setChecked(true);
    f.intervalo->setValue(600);
    f.lat->setText(QStringLiteral("-23.5505"));
    f.long_->setText(QStringLiteral("-46.6333"));
    f.preamble->setValue(500);
    f.temperatura->setChecked(true);
    f.tensao->setChecked(!f.tensao->isChecked());

    MessageBoxes boxes;
    f.Button2->click();
    if (!QTest::qWaitFor([&] { return w.terminated; }, 15000) || !board.waitForReceived(readBytes + 146)) {
        result.failure = QStringLiteral("the write did not end: ") + boxes.texts.join(u'|');
        return result;
    }
    result.sent = board.received().mid(readBytes, 146);
    return result;
}

} // namespace

class tst_languagebytes : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { language::use(Language::Portuguese); }
    void theSameBytesInEveryLanguage();
};

void tst_languagebytes::theSameBytesInEveryLanguage()
{
    const Written portuguese = readEditWrite(Language::Portuguese);
    QVERIFY2(portuguese.failure.isEmpty(), qPrintable(portuguese.failure));
    QCOMPARE(portuguese.sent.size(), 146);
    // The edits reached the bytes.
    QVERIFY2(portuguese.sent.startsWith("PU2ABC    09Clube de Radio"), portuguese.sent.constData());
    for (const Language other : {Language::English, Language::Spanish}) {
        const Written written = readEditWrite(other);
        QVERIFY2(written.failure.isEmpty(), qPrintable(written.failure));
        QCOMPARE(written.sent, portuguese.sent);
    }
}

QTEST_MAIN(tst_languagebytes)
#include "tst_languagebytes.moc"
