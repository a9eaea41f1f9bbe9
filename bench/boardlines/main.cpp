// The command line's property over many board lines, from a seed: a line that decodes is backed
// up from one simulated board and restored to another; a line that does not decode is kept as it
// came by a restore and that copy restored to the other; either way the other board must then
// send the line's first 146 bytes. A decoded line then gets one random field written, and only
// that field's columns may change. Runs the tests' build of quorvex-cli (short board timings).
//
//   bench_boardlines [lines] [seed]      (default 300 lines, seed 20250611)

#include "boardlines.h"
#include "boardsim.h"
#include "configline.h"
#include "settingscheck.h"
#include "settingsjson.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// status stays -1 unless the process exits normally, so a crash or a kill can't pass for an exit
// code of 0.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Set once in main, before the first runCli. The program's data directory and main's search for
// kept copies must both point below it.
QString dataHome;

// Starts the program with a redirected data home, waits up to 60 s and collects both output
// streams. Calls block, so the rounds run strictly one after another.
Run runCli(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")); // English: C speaks Portuguese
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QUORVEX_TEST_INTERVALS"), QStringLiteral("reply=400,pulse=10,piece=50"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVEX_CLI), args);
    // With its input closed, a program that reads stdin gets end of file instead of waiting for an
    // answer.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        // The second wait lets the killed process end before its state is read; it then counts as
        // a crash exit, which gives status -1.
        process.kill();
        process.waitForFinished();
    }
    return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
               process.readAllStandardError()};
}

int failures = 0;

// The hex printed here is the form the simulator takes after --line-hex, so a failing line can be
// replayed alone.
void failed(const QByteArray &line, const QString &what, const QByteArray &detail = {})
{
    ++failures;
    std::fprintf(stderr, "FAILED %s: %s\n%s\n", line.toHex().constData(), qPrintable(what), detail.constData());
}

// Number and List fields draw from their own range; Text fields leave the first switch and are
// chosen by field in the second.
QByteArray fieldValue(QRandomGenerator &random, const quorvex::FieldInfo &info)
{
    switch (info.kind) {
    case quorvex::ValueKind::Number:
    case quorvex::ValueKind::List: {
        const quorvex::IntRange range = *quorvex::fieldRange(info.field);
        // bounded() excludes its upper limit, hence the + 1: a range of 3 to 7 draws 0 to 4 and
        // yields 3 to 7.
        return QByteArray::number(range.low + random.bounded(range.high - range.low + 1));
    }
    case quorvex::ValueKind::OnOff: return random.bounded(2) ? "on" : "off";
    case quorvex::ValueKind::Text: break;
    }
    switch (info.field) {
    case quorvex::Field::Table: return random.bounded(2) ? "/" : "\\";
    case quorvex::Field::Latitude:
    case quorvex::Field::Longitude:
        return QByteArray::number(random.bounded(-90, 90)) + "." + QByteArray::number(random.bounded(1000));
    case quorvex::Field::Callsign: return "py" + QByteArray::number(random.bounded(10)) + "xyz";
    // One to 23 repeats give 4 to 92 bytes, cut to the field's width: two repeats in a width of 5
    // become "Ab9 A".
    default: return QByteArray("Ab9 ").repeated(random.bounded(1, 24)).left(quorvex::receivedColumns(info.field).width);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that atoi can't read counts as 0 and is raised to 1.
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : 20250611u;
    QTemporaryDir home;
    dataHome = home.path();
    const QString backups = dataHome + QStringLiteral("/quorvex/backups");
    const QString club = home.filePath(QStringLiteral("club.json"));
    {
        // The block closes the file, and so flushes it, before any restore reads it.
        QFile file(club);
        quorvex::Settings settings;
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QJsonDocument(quorvex::documentToJson(settings, {})).toJson()) <= 0)
            return 1;
    }
    // Shared by all rounds, so each restore has to replace whatever the previous round left on it.
    BoardSimulator other;
    if (!other.start())
        return 1;
    // Every draw comes from this one generator. A round that fails early skips its field draws,
    // which changes the lines that follow.
    QRandomGenerator random(seed);
    QElapsedTimer timer;
    timer.start();
    int decoded = 0;
    for (int round = 0; round < lines; ++round) {
        const QByteArray line = boardlines::line(random);
        const QByteArray first = line.left(quorvex::kConfigLineLength);
        BoardSimulator board({"--line-hex", QString::fromLatin1(line.toHex())});
        if (!board.start())
            return 1;
        const QString file = home.filePath(QStringLiteral("line.json"));
        // QFile::copy won't overwrite an existing file, so the previous round's must go first.
        QFile::remove(file);
        const bool decodes = quorvex::settingsOfKeptLine(line).has_value();
        decoded += decodes;
        if (decodes) {
            const Run saved = runCli({"backup", "--port", board.devicePath(), file});
            if (saved.status != 0) {
                failed(line, QStringLiteral("backup"), saved.err);
                continue;
            }
        } else {
            // Emptied so that the single copy expected below can only come from this round's
            // restore.
            QDir(backups).removeRecursively();
            const Run repaired = runCli({"restore", "--port", board.devicePath(), club});
            const QStringList copies = QDir(backups).entryList({"*.json"}, QDir::Files);
            // The size test comes before copies.first(), which needs a non-empty list.
            if (repaired.status != 0 || copies.size() != 1 || !QFile::copy(QDir(backups).filePath(copies.first()), file)) {
                failed(line, QStringLiteral("restore keeping the raw copy"), repaired.err);
                continue;
            }
        }
        const Run restored = runCli({"restore", "--no-backup", "--port", other.devicePath(), file});
        const Run back = runCli({"read", "--port", other.devicePath(), "--line"});
        if (restored.status != 0 || back.out != first + '\n') {
            failed(line, QStringLiteral("restore to another board"), restored.err + "got " + back.out.toHex());
            continue;
        }
        if (!decodes)
            continue;
        const quorvex::FieldInfo &info = quorvex::kFields[random.bounded(int(quorvex::kFields.size()))];
        const QByteArray value = fieldValue(random, info);
        const QString assignment = QLatin1String(info.key) + u'=' + QString::fromLatin1(value);
        const Run write = runCli({"write", "--no-backup", "--port", other.devicePath(), assignment});
        const Run written = runCli({"read", "--port", other.devicePath(), "--line"});
        quorvex::Settings settings;
        quorvex::setFieldFromText(settings, info.field, value);
        // The settings hold defaults except for the drawn field, so only that field is named for
        // the edit of the received line.
        const std::optional<QByteArray> expected = quorvex::editReceivedLine(first, settings, {info.field});
        if (write.status != 0 || !expected || written.out != *expected + '\n')
            failed(line, QStringLiteral("write ") + assignment, write.err + "got " + written.out.toHex());
    }
    // A round reports at most one failure, so the failure count is also the number of failed
    // lines.
    std::printf("%d lines (seed %u, %d decoded): %d failed, %.1f s\n", lines, seed, decoded, failures,
                double(timer.elapsed()) / 1000.0);
    return failures == 0 ? 0 : 1;
}
