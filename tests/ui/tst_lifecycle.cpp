// The read and write lifecycle walked through event sequences, faults included, against a board
// behind a fake port in this process; a few of the sequences once more end to end, against the
// board simulator on a pseudo-terminal. After every step the whole row is checked: the state,
// the port, both buttons, the status labels, the progress bar and both timers.

#include "boardsim.h"
#include "fakeboard.h"
#include "fakeport.h"
#include "messageboxes.h"
#include "serialport.h"
#include "windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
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
           && s != LinkState::Writing && s != LinkState::Verifying && s != LinkState::Completing;
}

// The windows and the board the steps act on: the simulator on a pseudo-terminal, or a board
// behind a fake port.
struct Rig {
    virtual ~Rig() = default;
    virtual TForm1 &form() = 0;
    virtual TForm3 &chooser() = 0;
    virtual int writeInterval() const = 0;
    // A new board, the one port the system lists.
    virtual bool plug(const QStringList &options, QString &why) = 0;
    // The board goes; false when it did not.
    virtual bool unplug(QString &why) = 0;
    virtual void pointAt(const QStringList &ports) = 0;
    // What the board plugged in last has received, once `count` bytes are in or a while has passed.
    virtual QByteArray received(int count) = 0;
};

struct PtyRig : Rig {
    DrivenWindows w;
    std::vector<std::unique_ptr<BoardSimulator>> boards;

    TForm1 &form() override { return w.form1; }
    TForm3 &chooser() override { return w.form3; }
    int writeInterval() const override { return kWriteMs; }
    bool plug(const QStringList &options, QString &why) override
    {
        QStringList args{"--boot-delay-ms", "50"};
        args += options;
        boards.push_back(std::make_unique<BoardSimulator>(args));
        if (!boards.back()->start()) {
            why = QStringLiteral("the simulator did not start");
            return false;
        }
        w.pointAt({boards.back()->devicePath()});
        return true;
    }
    bool unplug(QString &why) override
    {
        TForm1 &f = w.form1;
        BoardSimulator *board = boards.back().get();
        const LinkState before = f.linkState();
        board->command("vanish");
        if (!QTest::qWaitFor([&] { return f.linkState() != before || !board->isRunning(); }, 5000)) {
            why = QStringLiteral("the simulator did not vanish");
            return false;
        }
        (void)QTest::qWaitFor([&] { return f.linkState() != before; }, 2000);
        return true;
    }
    void pointAt(const QStringList &ports) override { w.pointAt(ports); }
    QByteArray received(int count) override
    {
        (void)boards.back()->waitForReceived(count);
        return boards.back()->received();
    }
};

// The fake board answers at once, so the timers are shorter than on the pseudo-terminal; the reply
// ticks still outlast a board that goes 300 ms after the open ("unplug during the read").
inline constexpr int kFakeReplyMs = 50;
inline constexpr int kFakeWriteMs = 15;

struct FakeRig : Rig {
    DrivenWindowsOn<FakeBoardPort> w;

    FakeRig()
    {
        w.form1.Timer1->setInterval(kFakeReplyMs);
        w.form1.Timer2->setInterval(kFakeWriteMs);
    }
    TForm1 &form() override { return w.form1; }
    TForm3 &chooser() override { return w.form3; }
    int writeInterval() const override { return kFakeWriteMs; }
    bool plug(const QStringList &options, QString &why) override
    {
        QStringList args{"--boot-delay-ms", "5"};
        args += options;
        if (!w.port.plug(args)) {
            why = QStringLiteral("the fake board takes no ") + options.join(u' ');
            return false;
        }
        return true;
    }
    bool unplug(QString &why) override
    {
        if (!w.port.board()) {
            why = QStringLiteral("no board to unplug");
            return false;
        }
        w.port.unplug();
        return true;
    }
    void pointAt(const QStringList &ports) override { w.port.ports = ports; }
    QByteArray received(int) override { return w.port.board() ? w.port.board()->received : QByteArray(); }
};

// A fake port that notes, in order, what reaches the device: each open (and whether it failed),
// each pulse, each write as its bytes, each drop of the input and each close of an open port.
struct RecordingPort : FakePort {
    QStringList refused; // devices whose open fails
    QStringList log;

    void open() override
    {
        if (refused.contains(device()))
            openError = quorvex::SerialError("No such file or directory", device(), std::nullopt);
        try {
            FakePort::open();
        } catch (const quorvex::SerialError &) {
            log << QStringLiteral("open %1 failed").arg(device());
            throw;
        }
        log << QStringLiteral("open %1").arg(device());
    }
    void close() override
    {
        if (isActive())
            log << QStringLiteral("close");
        FakePort::close();
    }
    void pulse(std::chrono::milliseconds length) override
    {
        log << QStringLiteral("pulse");
        FakePort::pulse(length);
    }
    bool write(QByteArrayView bytes) override
    {
        log << QStringLiteral("write ") + QString::fromLatin1(bytes.toByteArray());
        return FakePort::write(bytes);
    }
    void discardInput() override
    {
        log << QStringLiteral("discard");
        FakePort::discardInput();
    }
};

} // namespace

class tst_lifecycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;
    bool closeChooser = false;

    TForm1 &form() { return rig->form(); }

    // One step of a sequence. Returns false, with a message, when the step itself could not be
    // carried out (as opposed to the window ending in the wrong state).
    bool perform(const QString &step, QString &why)
    {
        TForm1 &f = form();
        const QStringList words = step.split(u' ');
        const QString &verb = words.first();
        if (verb == QLatin1String("plug")) {
            // A new board appears; its port is the one the system lists.
            if (!rig->plug(words.mid(1), why))
                return false;
            closeChooser = false;
        } else if (verb == QLatin1String("unplug")) {
            if (!rig->unplug(why))
                return false;
        } else if (verb == QLatin1String("no-port")) {
            rig->pointAt({});
        } else if (verb == QLatin1String("bad-port")) {
            rig->pointAt({QStringLiteral("/dev/quorvex-no-such-port")});
        } else if (verb == QLatin1String("two-ports")) {
            rig->pointAt({QStringLiteral("/dev/quorvex-no-such-port-1"), QStringLiteral("/dev/quorvex-no-such-port-2")});
            closeChooser = true;
        } else if (verb == QLatin1String("read")) {
            if (closeChooser) {
                // The chooser comes up for two ports; it is closed without a choice.
                QTimer::singleShot(0, this, [this] {
                    if (QTest::qWaitFor([&] { return rig->chooser().isVisible(); }, 5000))
                        rig->chooser().close();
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
            (void)rig->received(ReadAttempts);
            QTest::qWait(2 * rig->writeInterval());
            const QByteArray got = rig->received(ReadAttempts);
            if (got.count('Z') != got.size() || got.isEmpty()) {
                why = QStringLiteral("the board received ") + QString::fromLatin1(got.toHex());
                return false;
            }
        } else if (verb == QLatin1String("whole-write")) {
            // The board's last 146 bytes before the read back's "Z" are one configuration, with no
            // "Z" in between.
            (void)QTest::qWaitFor([&] { return rig->received(0).contains("2010"); }, 5000);
            QByteArray got = rig->received(0);
            while (got.endsWith('Z'))
                got.chop(1);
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
    void init() { closeChooser = false; }
    void cleanup() { rig.reset(); }

    void startsIdle_data();
    void startsIdle();
    void sequences_data();
    void sequences();
    void sequencesOnThePty_data();
    void sequencesOnThePty();
    void whatReachesThePort_data();
    void whatReachesThePort();

private:
    static void sequencesRows(const std::function<void(const char *, const QStringList &)> &row);
    void walk(const QStringList &steps);
};

void tst_lifecycle::startsIdle_data()
{
    QTest::addColumn<bool>("pty");
    QTest::newRow("fake port") << false;
    QTest::newRow("pseudo-terminal port") << true;
}

void tst_lifecycle::startsIdle()
{
    QFETCH(bool, pty);
    rig = pty ? std::unique_ptr<Rig>(std::make_unique<PtyRig>()) : std::make_unique<FakeRig>();
    QCOMPARE(QLatin1String(linkStateName(form().linkState())), QLatin1String("idle"));
    QCOMPARE(observedRow(form()), kExpectedRows.at("idle"));
}

// The sequences, each a name and its steps. Each step: what happens, then "->" and the state the
// window must be in afterwards ("*": not checked, where the outcome depends on how fast the board
// is).
void tst_lifecycle::sequencesRows(const std::function<void(const char *, const QStringList &)> &row)
{
    row("read, write, end", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "wait -> ended",
        "whole-write -> ended"});
    row("failed write, read, an early write click, write", QStringList{
        "plug --mode vanish-after --vanish-after 46 -> idle", "read -> reading", "wait -> read done",
        "write -> writing", "wait -> write failed", "write -> write failed", "plug -> write failed",
        "read -> reading", "write -> reading", "wait -> read done", "only-z -> read done", "write -> writing",
        "wait -> ended", "whole-write -> ended"});
    row("read done, unplug, read again", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "unplug -> lost connection",
        "write -> lost connection", "plug -> lost connection", "read -> reading", "wait -> read done"});
    // The board goes when its boot delay is over; 300 ms leaves the open well behind it.
    row("unplug during the read", QStringList{
        "plug --mode vanish-read --boot-delay-ms 300 -> idle", "read -> *", "wait -> lost connection",
        "plug -> lost connection", "read -> reading", "wait -> read done"});
    row("give-up, then a read with no port", QStringList{
        "plug --mode silent -> idle", "read -> reading", "wait -> gave up", "no-port -> gave up",
        "read -> no port", "plug -> no port", "read -> reading", "wait -> read done"});
    row("failed open, then a read", QStringList{
        "bad-port -> idle", "read -> open failed", "plug -> open failed", "read -> reading", "wait -> read done"});
    row("chooser closed, then a read", QStringList{
        "two-ports -> idle", "read -> chooser cancelled", "plug -> chooser cancelled", "read -> reading",
        "wait -> read done"});
    row("write refused at the click, then written", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "comment 97 -> read done", "write -> read done",
        "comment -> read done", "write -> writing", "wait -> ended", "whole-write -> ended"});
    row("write refused at the first tick, then written", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "comment 97 -> writing",
        "wait -> write refused", "only-z -> write refused", "comment -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"});
    row("callsign refused at the click, then written", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "callsign -PY2 -> read done", "write -> read done",
        "only-z -> read done", "callsign N0CALL -> read done", "write -> writing", "wait -> ended",
        "whole-write -> ended"});
    row("empty callsign refused at the first tick, then written", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "callsign -> writing",
        "wait -> write refused", "only-z -> write refused", "callsign N0CALL -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"});
    row("line break refused at the first tick, then written", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "comment-break -> writing",
        "wait -> write refused", "only-z -> write refused", "comment -> write refused", "write -> writing",
        "wait -> ended", "whole-write -> ended"});
    row("unplug during the write", QStringList{
        "plug -> idle", "read -> reading", "wait -> read done", "write -> writing", "unplug -> write failed",
        "plug -> write failed", "read -> reading", "wait -> read done"});
}

void tst_lifecycle::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    sequencesRows([](const char *name, const QStringList &steps) { QTest::newRow(name) << steps; });
}

void tst_lifecycle::sequences()
{
    QFETCH(QStringList, steps);
    rig = std::make_unique<FakeRig>();
    walk(steps);
}

// End to end: the sequences that cross the serial layer most (an open, the pulse, replies, a
// whole write, a board gone in the middle of a write), on the simulator's pseudo-terminal.
void tst_lifecycle::sequencesOnThePty_data()
{
    const QStringList kept{"read, write, end", "failed write, read, an early write click, write",
                           "unplug during the read", "unplug during the write"};
    QTest::addColumn<QStringList>("steps");
    sequencesRows([&](const char *name, const QStringList &steps) {
        if (kept.contains(QLatin1String(name)))
            QTest::newRow(name) << steps;
    });
}

void tst_lifecycle::sequencesOnThePty()
{
    QFETCH(QStringList, steps);
    rig = std::make_unique<PtyRig>();
    walk(steps);
}

// What a read click sends to the port, in order, up to the first reply tick: with one port a
// pulse and nothing else before the tick; with several the chosen port is asked with "Z" twice
// (two writes of one byte), with no pulse. Each pick is an item of the chooser, "" for "OK" with
// nothing picked; the chooser is closed when the picks leave it open.
void tst_lifecycle::whatReachesThePort_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("end");

    const QStringList two{"COM3", "COM7"};
    QTest::newRow("one port: opened and pulsed, asked at the tick")
        << QStringList{"COM3"} << QStringList{} << QStringList{}
        << QStringList{"open COM3", "pulse", "write Z"} << "read done";
    QTest::newRow("two ports: the chosen one greeted twice, no pulse")
        << two << QStringList{} << QStringList{"COM7"}
        << QStringList{"open COM7", "write Z", "write Z", "write Z"} << "read done";
    QTest::newRow("two ports: the first item chosen")
        << two << QStringList{} << QStringList{"COM3"}
        << QStringList{"open COM3", "write Z", "write Z", "write Z"} << "read done";
    QTest::newRow("OK with nothing picked opens nothing, then a pick")
        << two << QStringList{} << QStringList{"", "COM7"}
        << QStringList{"open COM7", "write Z", "write Z", "write Z"} << "read done";
    QTest::newRow("a pick that does not open sends nothing, then another")
        << two << QStringList{"COM3"} << QStringList{"COM3", "COM7"}
        << QStringList{"open COM3 failed", "open COM7", "write Z", "write Z", "write Z"} << "read done";
    QTest::newRow("the same pick again after it did not open")
        << two << QStringList{"COM3"} << QStringList{"COM3", "COM3"}
        << QStringList{"open COM3 failed", "open COM3 failed"} << "chooser cancelled";
    QTest::newRow("the chooser closed without a pick")
        << two << QStringList{} << QStringList{} << QStringList{} << "chooser cancelled";
    QTest::newRow("one port that does not open")
        << QStringList{"COM3"} << QStringList{"COM3"} << QStringList{} << QStringList{"open COM3 failed"}
        << "open failed";
    QTest::newRow("no port") << QStringList{} << QStringList{} << QStringList{} << QStringList{} << "no port";
}

void tst_lifecycle::whatReachesThePort()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, log);
    QFETCH(QString, end);

    WindowsOn<RecordingPort> w;
    w.port.ports = ports;
    w.port.refused = refused;
    TForm1 &f = w.form1;
    MessageBoxes boxes;

    bool chooserShown = false;
    if (ports.size() > 1) {
        QTimer::singleShot(0, this, [&] {
            if (!QTest::qWaitFor([&] { return w.form3.isVisible(); }, 5000))
                return;
            chooserShown = true;
            for (const QString &pick : picks) {
                w.form3.portas->setCurrentIndex(w.form3.portas->findText(pick));
                w.form3.Button1->click();
            }
            if (w.form3.isVisible())
                w.form3.close();
        });
    }
    f.btCarregarConf->click();
    QCOMPARE(chooserShown, ports.size() > 1);

    if (f.linkState() == LinkState::Reading) {
        // The board's line is in before the tick, which asks with its own "Z" and takes it.
        w.port.receive(fixtures::receivedLine() + "\r\n");
        f.Timer1Timer();
    }
    QCOMPARE(w.port.log, log);
    QCOMPARE(QString::fromLatin1(linkStateName(f.linkState())), end);
    // Every pick that did not open, and a one port that did not, said so once; no port at all is
    // said, then why (what the system shows, or what to check).
    QCOMPARE(boxes.texts.size(), int(log.filter(QStringLiteral(" failed")).size()) + (end == QLatin1String("no port") ? 2 : 0));
}

void tst_lifecycle::walk(const QStringList &steps)
{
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
