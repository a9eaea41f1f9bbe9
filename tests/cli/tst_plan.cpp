// The scheduler of restore --each (cli/plan.h) and its board jobs, in the test's own process: the
// boards are a FakeHub's, every wait is a timer of a few milliseconds, and what a board gets is
// compared with pieces written out in the test (goldenlines.h). Similar rows run end to end on
// pseudo-terminals in tst_cli (workshopServesBoardsSideBySide); the workshop's SIGTERM mid-write
// and its resume are checked here only.

#include "fakehub.h"
#include "goldenlines.h"

#include "cli.h"
#include "output.h"
#include "workshop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

// Standard error into a file while one lives: what the program says, to be read by the test.
class StderrCapture
{
public:
    StderrCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QByteArray text() const
    {
        QFile file(file_.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

struct Run {
    int status = -1;
    QByteArray err;
};

// The club's settings (goldenlines.h) as a settings file.
const QByteArray kClub = R"({"format": "quorvex-settings", "version": 1, "settings": {
    "callsign": "PY2XYZ", "ssid": 9, "comment": "Clube", "power": 3, "direction": 1, "gain": 5,
    "height": 2, "table": "\\", "symbol": ">", "path": 1, "smartBeacon": false, "interval": 120,
    "fixedPosition": true, "latitude": "-22.9", "longitude": "-43.2", "preamble": 600,
    "telemetry": false, "digipeater": false}})";

// The club's pieces with another callsign and SSID in the first: "PY2AAA    01".
QByteArrayList rowPieces(const QByteArray &callsign, int ssid)
{
    QByteArrayList pieces = golden::clubPieces();
    pieces[0] = callsign.leftJustified(10, ' ') + QByteArray::number(ssid).rightJustified(2, '0');
    return pieces;
}

QByteArray storedLine(const QByteArrayList &pieces)
{
    return pieces.mid(0, 4).join() + pieces.at(5) + pieces.at(4);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The report's rows without their time and copy: "port,row,callsign,result".
QStringList reportRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no report)")};
    QStringList rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines.at(i).split(',');
        if (cells.size() >= 5)
            rows << QString::fromUtf8(cells.mid(1, 4).join(','));
    }
    return rows;
}

} // namespace

class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workshopServesEveryBoardBesideTheOthers();
    void plainRestoreEachServesOneBoardAtATime();
    void interruptMidWriteSaysWhatTheBoardMayHold_data();
    void interruptMidWriteSaysWhatTheBoardMayHold();
    void failedBoardsRowGoesToTheNextBoard();
    void hangupFinishesTheBoardsBeingServed();
    void piecesAreTimedFromTheOneBefore();

private:
    Run run(const cli::WorkshopRequest &request, const std::function<void()> &atStart = {});

    QTemporaryDir dir_;
    StderrCapture *capture_ = nullptr; // while run() runs
    FakeHub *hub_ = nullptr;
    std::unique_ptr<FakeHub> ownHub_;
    cli::Setup setup_;
};

void TestPlan::init()
{
    ownHub_ = std::make_unique<FakeHub>();
    hub_ = ownHub_.get();
    setup_ = cli::Setup{};
    setup_.read.replyInterval = std::chrono::milliseconds(30);
    setup_.read.pulseLength = std::chrono::milliseconds(2);
    setup_.write.pieceInterval = std::chrono::milliseconds(5);
    setup_.backupFolder = dir_.filePath(QStringLiteral("copies"));
    setup_.listPorts = [this] { return hub_->ports(); };
    setup_.makePort = [this] { return hub_->makePort(); };
    QVERIFY(writeFile(dir_.filePath("club.json"), kClub));
    QVERIFY(writeFile(dir_.filePath("boards.csv"), "callsign,ssid\nPY2AAA,1\nPY2BBB,2\nPY2CCC,3\n"));
    QFile::remove(dir_.filePath("report.csv"));
}

Run TestPlan::run(const cli::WorkshopRequest &request, const std::function<void()> &atStart)
{
    StderrCapture capture;
    capture_ = &capture;
    if (atStart)
        QTimer::singleShot(0, atStart);
    Run result;
    try {
        result.status = cli::runWorkshop(request, setup_);
    } catch (const cli::Exit &exit) {
        result.status = exit.status;
    }
    capture.restore();
    capture_ = nullptr;
    result.err = capture.text();
    return result;
}

namespace {

cli::WorkshopRequest workshop(const QTemporaryDir &dir)
{
    cli::WorkshopRequest request;
    request.templatePath = dir.filePath("club.json").toUtf8();
    request.tablePath = dir.filePath("boards.csv").toUtf8();
    request.reportPath = dir.filePath("report.csv").toUtf8();
    return request;
}

} // namespace

// Three boards plugged in at once get the three rows, all served at the same time, and the
// workshop ends by itself once the rows are done.
void TestPlan::workshopServesEveryBoardBesideTheOthers()
{
    const Run result = run(workshop(dir_), [this] {
        for (const char *device : {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2"})
            hub_->plug(QString::fromLatin1(device));
    });
    QVERIFY2(result.status == 0, result.err);
    const QList<std::pair<const char *, QByteArrayList>> expected{{"/dev/ttyUSB0", rowPieces("PY2AAA", 1)},
                                                                  {"/dev/ttyUSB1", rowPieces("PY2BBB", 2)},
                                                                  {"/dev/ttyUSB2", rowPieces("PY2CCC", 3)}};
    for (const auto &[device, pieces] : expected) {
        const auto board = hub_->board(QString::fromLatin1(device));
        QVERIFY(board);
        QCOMPARE(board->pieces, pieces);
        QCOMPARE(board->stores, 1);
        QCOMPARE(board->line, storedLine(pieces));
        QCOMPARE(board->opens, 2); // the read, and the verify's
    }
    // Side by side: the second board had its first piece before the first was stored.
    QVERIFY2(hub_->events.indexOf("piece /dev/ttyUSB1 1") < hub_->events.indexOf("stored /dev/ttyUSB0"),
             qPrintable(hub_->events.join(u'\n')));
    QCOMPARE(reportRows(dir_.filePath("report.csv")),
             (QStringList{"/dev/ttyUSB0,1,PY2AAA-1,verified", "/dev/ttyUSB1,2,PY2BBB-2,verified",
                          "/dev/ttyUSB2,3,PY2CCC-3,verified"}));
    QVERIFY2(result.err.contains("3 of 3 rows are done."), result.err);
    QCOMPARE(result.err.count('\a'), 3);
}

// Plain restore --each: the boards plugged in together are served one after the other, in the
// order they came, each with the template, until Ctrl+C.
void TestPlan::plainRestoreEachServesOneBoardAtATime()
{
    cli::WorkshopRequest request;
    request.templatePath = dir_.filePath("club.json").toUtf8();
    request.oneAtATime = true;
    QTimer watch;
    const Run result = run(request, [&] {
        hub_->plug("/dev/ttyUSB0");
        hub_->plug("/dev/ttyUSB1");
        // Ctrl+C once the second board is done.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (capture_ && capture_->text().contains("Tracker 2, on /dev/ttyUSB1: done.")) {
                watch.stop();
                std::raise(SIGINT);
            }
        });
        watch.start(10);
    });
    QVERIFY2(result.status == 0, result.err);
    for (const char *device : {"/dev/ttyUSB0", "/dev/ttyUSB1"}) {
        const auto board = hub_->board(QString::fromLatin1(device));
        QCOMPARE(board->pieces, golden::clubPieces());
        QCOMPARE(board->line, golden::clubLine());
    }
    // The second was opened only once the first had been verified (its second open).
    const QStringList &events = hub_->events;
    const qsizetype verifyOfFirst = events.lastIndexOf("open /dev/ttyUSB0");
    QVERIFY2(verifyOfFirst > events.indexOf("stored /dev/ttyUSB0"), qPrintable(events.join(u'\n')));
    QVERIFY2(events.indexOf("open /dev/ttyUSB1") > verifyOfFirst, qPrintable(events.join(u'\n')));
    QVERIFY2(result.err.contains("Tracker 1, on /dev/ttyUSB0: done."), result.err);
    QVERIFY2(result.err.contains("Tracker 2, on /dev/ttyUSB1: done."), result.err);
    QVERIFY2(result.err.contains("2 tracker(s) restored, 0 failed."), result.err);
    QVERIFY2(result.err.contains("Verified: the tracker holds the settings sent."), result.err);
}

// Ctrl+C or SIGTERM after the second board's second piece, the first board done: no third piece
// goes out, and the report says what the board may hold. A workshop started again on the same
// report skips the row done and gives the interrupted one to the next board.
void TestPlan::interruptMidWriteSaysWhatTheBoardMayHold_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void TestPlan::interruptMidWriteSaysWhatTheBoardMayHold()
{
    QFETCH(int, signal);
    setup_.write.pieceInterval = std::chrono::milliseconds(40);
    QTimer watch;
    const Run result = run(workshop(dir_), [&] {
        hub_->onEvent = [signal](const QString &event) {
            if (event == QLatin1String("piece /dev/ttyUSB1 2"))
                std::raise(signal);
        };
        hub_->plug("/dev/ttyUSB0");
        // The second board comes once the first is done.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (capture_ && capture_->text().contains("Done; unplug it.")) {
                watch.stop();
                hub_->plug("/dev/ttyUSB1");
            }
        });
        watch.start(10);
    });
    QCOMPARE(result.status, int(cli::Interrupted));
    QCOMPARE(hub_->board("/dev/ttyUSB0")->pieces, rowPieces("PY2AAA", 1));
    const auto board = hub_->board("/dev/ttyUSB1");
    QCOMPARE(board->pieces, rowPieces("PY2BBB", 2).mid(0, 2));
    QCOMPARE(board->stores, 0);
    QCOMPARE(reportRows(dir_.filePath("report.csv")),
             (QStringList{"/dev/ttyUSB0,1,PY2AAA-1,verified", "/dev/ttyUSB1,2,PY2BBB-2,interrupted"}));
    QVERIFY2(result.err.contains("[/dev/ttyUSB1 PY2BBB-2] Interrupted after 2 of 6 pieces: the tracker may hold "
                                 "part of the new settings."),
             result.err);

    // Started again, the two boards unplugged: the row done is skipped, the interrupted one goes
    // to the next board.
    hub_->onEvent = {};
    hub_->unplug("/dev/ttyUSB0");
    hub_->unplug("/dev/ttyUSB1");
    setup_.write.pieceInterval = std::chrono::milliseconds(5);
    const Run again = run(workshop(dir_), [this] {
        for (const char *device : {"/dev/ttyUSB2", "/dev/ttyUSB3"})
            hub_->plug(QString::fromLatin1(device));
    });
    QVERIFY2(again.status == 0, again.err);
    QVERIFY2(again.err.contains("1 of 3 rows are done already"), again.err);
    QCOMPARE(hub_->board("/dev/ttyUSB2")->pieces, rowPieces("PY2BBB", 2));
    QCOMPARE(hub_->board("/dev/ttyUSB3")->pieces, rowPieces("PY2CCC", 3));
    QCOMPARE(reportRows(dir_.filePath("report.csv")),
             (QStringList{"/dev/ttyUSB0,1,PY2AAA-1,verified", "/dev/ttyUSB1,2,PY2BBB-2,interrupted",
                          "/dev/ttyUSB2,2,PY2BBB-2,verified", "/dev/ttyUSB3,3,PY2CCC-3,verified"}));
}

// A board that never answers fails, sends nothing, and its row goes to the next board plugged in.
void TestPlan::failedBoardsRowGoesToTheNextBoard()
{
    QVERIFY(writeFile(dir_.filePath("boards.csv"), "callsign,ssid\nPY2AAA,1\n"));
    QTimer watch;
    const Run result = run(workshop(dir_), [&] {
        hub_->plug("/dev/ttyUSB0")->silent = true;
        // The next board comes once the first has failed.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (capture_ && capture_->text().contains("*** FAILED")) {
                watch.stop();
                hub_->plug("/dev/ttyUSB1");
            }
        });
        watch.start(10);
    });
    QCOMPARE(result.status, int(cli::SomeBoardsFailed));
    QVERIFY(hub_->board("/dev/ttyUSB0")->pieces.isEmpty());
    QCOMPARE(hub_->board("/dev/ttyUSB1")->pieces, rowPieces("PY2AAA", 1));
    QCOMPARE(reportRows(dir_.filePath("report.csv")),
             (QStringList{"/dev/ttyUSB0,1,PY2AAA-1,failed", "/dev/ttyUSB1,1,PY2AAA-1,verified"}));
    QVERIFY2(result.err.contains("No answer from the tracker on /dev/ttyUSB0.\n"), result.err);
}

// The terminal closed: the board being served gets its six pieces and its verify; no board
// plugged in after is taken.
void TestPlan::hangupFinishesTheBoardsBeingServed()
{
    setup_.write.pieceInterval = std::chrono::milliseconds(20);
    const Run result = run(workshop(dir_), [this] {
        hub_->onEvent = [this](const QString &event) {
            if (event == QLatin1String("piece /dev/ttyUSB0 2")) {
                std::raise(SIGHUP);
                QTimer::singleShot(0, [this] { hub_->plug("/dev/ttyUSB1"); });
            }
        };
        hub_->plug("/dev/ttyUSB0");
    });
    QVERIFY2(result.status == 0, result.err);
    QCOMPARE(hub_->board("/dev/ttyUSB0")->pieces, rowPieces("PY2AAA", 1));
    QCOMPARE(hub_->board("/dev/ttyUSB0")->opens, 2);
    QCOMPARE(hub_->board("/dev/ttyUSB1")->opens, 0);
    QCOMPARE(reportRows(dir_.filePath("report.csv")), QStringList{"/dev/ttyUSB0,1,PY2AAA-1,verified"});
}

// Each piece is timed from the one before as it really went: a tick held up by a busy loop is
// followed by a whole interval, never by a piece sent early to catch up.
void TestPlan::piecesAreTimedFromTheOneBefore()
{
    setup_.write.pieceInterval = std::chrono::milliseconds(30);
    QVERIFY(writeFile(dir_.filePath("boards.csv"), "callsign,ssid\nPY2AAA,1\n"));
    const Run result = run(workshop(dir_), [this] {
        hub_->onEvent = [](const QString &event) {
            // The loop is held up for longer than an interval right after the second piece.
            if (event == QLatin1String("piece /dev/ttyUSB0 2"))
                QTimer::singleShot(0, [] { QThread::msleep(100); });
        };
        hub_->plug("/dev/ttyUSB0");
    });
    QVERIFY2(result.status == 0, result.err);
    const QList<qint64> times = hub_->pieceTimes["/dev/ttyUSB0"];
    QCOMPARE(times.size(), 6);
    for (qsizetype i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= 30 - 1,
                 qPrintable(QStringLiteral("piece %1 came %2 ms after the one before").arg(i + 1).arg(times.at(i) - times.at(i - 1))));
}

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
