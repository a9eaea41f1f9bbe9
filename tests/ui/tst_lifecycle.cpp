// The read and write lifecycle walked through event sequences, faults included, against the
// board simulator on a pseudo-terminal. After every step the whole row is checked: the state,
// the port, both buttons, the status labels, the progress bar and both timers.

#include "boardsim.h"
#include "messageboxes.h"
#include "serialport.h"
#include "windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace {

// What the window must show in each state, written out here rather than taken from the
// program's own table.
const std::map<QString, QString> kExpectedRows = {
    {"idle", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"read done", "port=open read=off write=on label4=- label5=text bar=hidden t1=off t2=off"},
    {"reading", "port=open read=off write=off label4=lendo dados... label5=text bar=hidden t1=on t2=off"},
    {"writing", "port=open read=off write=sending label4=- label5=hidden bar=shown t1=off t2=on"},
    {"ended", "port=open read=off write=on label4=- label5=hidden bar=hidden t1=off t2=off"},
    {"no port", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"open failed", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"chooser cancelled", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"gave up",
     "port=closed read=on write=off label4=sem resposta do tracker label5=empty bar=hidden t1=off t2=off"},
    {"lost connection", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"write failed", "port=closed read=on write=off label4=- label5=empty bar=hidden t1=off t2=off"},
    {"write refused", "port=open read=off write=on label4=- label5=text bar=hidden t1=off t2=off"},
};

QString observedRow(TForm1 &f)
{
    auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    QString write = onOff(f.Button2->isEnabled());
    if (f.Button2->text() == QLatin1String("....... GRAVANDO DADOS NO TRACKER ......."))
        write = f.Button2->isEnabled() ? QStringLiteral("sending-but-enabled") : QStringLiteral("sending");
    QString bar = f.bar->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    if (f.bar->isVisible() != f.Label19->isVisible())
        bar = QStringLiteral("bar-without-its-label");
    const QString label5 = f.Label5->isHidden()         ? QStringLiteral("hidden")
                           : f.Label5->text().isEmpty() ? QStringLiteral("empty")
                                                        : QStringLiteral("text");
    return QStringLiteral("port=%1 read=%2 write=%3 label4=%4 label5=%5 bar=%6 t1=%7 t2=%8")
        .arg(f.LazSerial1->isActive() ? QStringLiteral("open") : QStringLiteral("closed"),
             onOff(f.btCarregarConf->isEnabled()), write,
             f.Label4->isHidden() ? QStringLiteral("-") : f.Label4->text(), label5, bar,
             onOff(f.Timer1->isActive()), onOff(f.Timer2->isActive()));
}

// States the window rests in, waiting for the user.
bool isResting(LinkState s)
{
    return s != LinkState::Starting && s != LinkState::Choosing && s != LinkState::Reading
           && s != LinkState::Writing && s != LinkState::Completing;
}

} // namespace

class tst_lifecycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<DrivenWindows> w;
    std::vector<std::unique_ptr<BoardSimulator>> boards;
    bool closeChooser = false;

    TForm1 &form() { return w->form1; }
    BoardSimulator *board() { return boards.empty() ? nullptr : boards.back().get(); }

    // One step of a sequence. Returns false, with a message, when the step itself could not be
    // carried out (as opposed to the window ending in the wrong state).
    bool perform(const QString &step, QString &why)
    {
        TForm1 &f = form();
        const QStringList words = step.split(u' ');
        const QString &verb = words.first();
        if (verb == QLatin1String("plug")) {
            // A new board appears; its pseudo-terminal is the one port the system lists.
            QStringList args{"--boot-delay-ms", "50"};
            args += words.mid(1);
            boards.push_back(std::make_unique<BoardSimulator>(args));
            if (!board()->start()) {
                why = QStringLiteral("the simulator did not start");
                return false;
            }
            w->pointAt({board()->devicePath()});
            closeChooser = false;
        } else if (verb == QLatin1String("unplug")) {
            const LinkState before = f.linkState();
            board()->command("vanish");
            if (!QTest::qWaitFor([&] { return f.linkState() != before || !board()->isRunning(); }, 5000)) {
                why = QStringLiteral("the simulator did not vanish");
                return false;
            }
            (void)QTest::qWaitFor([&] { return f.linkState() != before; }, 2000);
        } else if (verb == QLatin1String("no-port")) {
            w->pointAt({});
        } else if (verb == QLatin1String("bad-port")) {
            w->pointAt({QStringLiteral("/dev/quorvex-no-such-port")});
        } else if (verb == QLatin1String("two-ports")) {
            w->pointAt({QStringLiteral("/dev/quorvex-no-such-port-1"), QStringLiteral("/dev/quorvex-no-such-port-2")});
            closeChooser = true;
        } else if (verb == QLatin1String("read")) {
            if (closeChooser) {
                // The chooser comes up for two ports; it is closed without a choice.
                QTimer::singleShot(0, this, [this] {
                    if (QTest::qWaitFor([&] { return w->form3.isVisible(); }, 5000))
                        w->form3.close();
                });
            }
            f.btCarregarConf->click();
        } else if (verb == QLatin1String("write")) {
            f.Button2->click();
        } else if (verb == QLatin1String("comment")) {
            f.comentario->setText(words.size() > 1 ? QString(words[1].toInt(), u'c') : QStringLiteral("Teste"));
        } else if (verb == QLatin1String("callsign")) {
            f.indicativo->setText(words.value(1)); // none: an empty callsign
        } else if (verb == QLatin1String("comment-break")) {
            f.comentario->setText(QStringLiteral("Rumo\r\nao norte"));
        } else if (verb == QLatin1String("wait")) {
            if (!QTest::qWaitFor([&] { return isResting(f.linkState()); }, 15000)) {
                why = QStringLiteral("still %1").arg(QLatin1String(linkStateName(f.linkState())));
                return false;
            }
        } else if (verb == QLatin1String("only-z")) {
            // Since the read click, nothing but the reply ticks' "Z" has reached this board.
            (void)board()->waitForReceived(ReadAttempts);
            QTest::qWait(2 * kWriteMs);
            const QByteArray got = board()->received();
            if (got.count('Z') != got.size() || got.isEmpty()) {
                why = QStringLiteral("the board received ") + QString::fromLatin1(got.toHex());
                return false;
            }
        } else if (verb == QLatin1String("whole-write")) {
            // The board's last 146 bytes are one configuration, with no "Z" in between.
            (void)QTest::qWaitFor([&] { return board()->received().endsWith("2010"); }, 5000);
            const QByteArray got = board()->received();
            const QByteArray tail = got.right(146);
            if (tail.size() != 146 || !tail.startsWith("N0CALL    12") || !tail.endsWith("2010")
                || got.size() - 146 != got.count('Z')) {
                why = QStringLiteral("the board received ") + QString::fromLatin1(got);
                return false;
            }
        } else {
            why = QStringLiteral("unknown step ") + step;
            return false;
        }
        return true;
    }

private slots:
    void init()
    {
        w = std::make_unique<DrivenWindows>();
        closeChooser = false;
    }
    void cleanup()
    {
        w.reset();
        boards.clear();
    }

    void startsIdle();
    void sequences_data();
    void sequences();
};

void tst_lifecycle::startsIdle()
{
    QCOMPARE(QLatin1String(linkStateName(form().linkState())), QLatin1String("idle"));
    QCOMPARE(observedRow(form()), kExpectedRows.at("idle"));
}

void tst_lifecycle::sequences_data()
{
    // Each step: what happens, then "->" and the state the window must be in afterwards ("*": not
    // checked, where the outcome depends on how fast the simulator is).
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("read, write, end") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "wait -> ended",
        "whole-write -> ended"};
    QTest::newRow("failed write, read, an early write click, write") << QStringList{
        "plug --mode vanish-after --vanish-after 46 -> idle", "read -> reading", "wait -> read done",
        "write -> writing", "wait -> write failed", "write -> write failed", "plug -> write failed",
        "read -> reading", "write -> reading", "wait -> read done", "only-z -> read done", "write -> writing",
        "wait -> ended", "whole-write -> ended"};
    QTest::newRow("read done, unplug, read again") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "unplug -> lost connection",
        "write -> lost connection", "plug -> lost connection", "read -> reading", "wait -> read done"};
    // The board goes when its boot delay is over; 300 ms leaves the open well behind it.
    QTest::newRow("unplug during the read") << QStringList{
        "plug --mode vanish-read --boot-delay-ms 300 -> idle", "read -> *", "wait -> lost connection",
        "plug -> lost connection", "read -> reading", "wait -> read done"};
    QTest::newRow("give-up, then a read with no port") << QStringList{
        "plug --mode silent -> idle", "read -> reading", "wait -> gave up", "no-port -> gave up",
        "read -> no port", "plug -> no port", "read -> reading", "wait -> read done"};
    QTest::newRow("failed open, then a read") << QStringList{
        "bad-port -> idle", "read -> open failed", "plug -> open failed", "read -> reading", "wait -> read done"};
    QTest::newRow("chooser closed, then a read") << QStringList{
        "two-ports -> idle", "read -> chooser cancelled", "plug -> chooser cancelled", "read -> reading",
        "wait -> read done"};
    QTest::newRow("write refused at the click, then written") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "comment 97 -> read done", "write -> read done",
        "comment -> read done", "write -> writing", "wait -> ended", "whole-write -> ended"};
    QTest::newRow("write refused at the first tick, then written") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "comment 97 -> writing",
        "wait -> write refused", "only-z -> write refused", "comment -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"};
    QTest::newRow("callsign refused at the click, then written") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "callsign -PY2 -> read done", "write -> read done",
        "only-z -> read done", "callsign N0CALL -> read done", "write -> writing", "wait -> ended",
        "whole-write -> ended"};
    QTest::newRow("empty callsign refused at the first tick, then written") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "callsign -> writing",
        "wait -> write refused", "only-z -> write refused", "callsign N0CALL -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"};
    QTest::newRow("line break refused at the first tick, then written") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "comment-break -> writing",
        "wait -> write refused", "only-z -> write refused", "comment -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"};
    QTest::newRow("unplug during the write") << QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "unplug -> write failed",
        "plug -> write failed", "read -> reading", "wait -> read done"};
}

void tst_lifecycle::sequences()
{
    QFETCH(QStringList, steps);
    MessageBoxes boxes;
    for (const QString &line : steps) {
        const QStringList parts = line.split(QStringLiteral(" -> "));
        QCOMPARE(parts.size(), 2);
        QString why;
        QVERIFY2(perform(parts[0], why), qPrintable(parts[0] + QStringLiteral(": ") + why));
        if (parts[1] == QLatin1String("*"))
            continue; // a moment with more than one right answer
        const QString state = QLatin1String(linkStateName(form().linkState()));
        QVERIFY2(state == parts[1], qPrintable(QStringLiteral("after \"%1\": %2, expected %3")
                                                   .arg(parts[0], state, parts[1])));
        QVERIFY2(kExpectedRows.count(state), qPrintable(state));
        QCOMPARE(observedRow(form()), kExpectedRows.at(state));
    }
}

QTEST_MAIN(tst_lifecycle)
#include "tst_lifecycle.moc"
