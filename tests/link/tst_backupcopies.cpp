// The copies kept before every write: their names, that none replaces another file, and that
// only the program's own copies, under the names it gave them, are ever let go.

#include "backupcopies.h"
#include "settingscheck.h"
#include "settingsjson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class TestBackupCopies : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void aCopyNeverReplacesAFile();
    void oldCopiesGoByAgeAndRoomAndTheUsersAreLeftAlone();
    void copiesAReportNamesStayWhileItIsThere();
    void theFolderFollowsTheDataHome();
    void aLineThatDoesNotDecodeIsKeptAsItIs_data();
    void aLineThatDoesNotDecodeIsKeptAsItIs();
    void aHostileFolderHurtsNoFile_data();
    void aHostileFolderHurtsNoFile();
    void anIndexThatCannotBeWrittenKeepsTheCopy_data();
    void anIndexThatCannotBeWrittenKeepsTheCopy();
    void theCopiesAreListedNewestFirst();
    void theLatestWriteComesFirstWhateverTheClockDid_data();
    void theLatestWriteComesFirstWhateverTheClockDid();
    void filesThatOnlyLookLikeCopiesHideNoCopy();
    void aFolderNotThereListsNothing();
    void aFolderOfManyCopiesListsTheNewest();
    void aHostileFolderListsOnlyCopies_data();
    void aHostileFolderListsOnlyCopies();
};

namespace {

const QDateTime kWhen(QDate(2026, 12, 16), QTime(14, 30, 5));

// What went wrong with a copy, for a failed check's message.
QString problemText(const quorvex::SavedCopy &copy)
{
    if (!copy.problem)
        return {};
    return QStringLiteral("kind %1, %2: errno %3 %4")
        .arg(int(copy.problem->kind))
        .arg(QString::fromLocal8Bit(copy.problem->path))
        .arg(copy.problem->error)
        .arg(copy.problem->reason);
}

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// What the user keeps beside and inside the folder: bytes no prune or index may touch.
const char kPreciousBytes[] = "Esta\xe7\xe3o\n\0binary\r\nPY2XYZ-20261216-143005.quorvex.json\n";
const QByteArray kPrecious(kPreciousBytes, sizeof kPreciousBytes - 1);

enum class Hostile {
    RelativeEscape,
    AbsolutePath,
    NotACopyName,
    LinkToUserFile,
    Fifo,
    NextCopyNameIsADanglingLink,
    IndexLinkToUserFile,
    IndexLinkToDevZero,
    IndexFifo,
    IndexBeyondAnyCopies,
};

#ifndef Q_OS_WIN
// The kind of what is at `path`, the link itself rather than what it points to; 0 when nothing.
mode_t entryType(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}
#endif

} // namespace

Q_DECLARE_METATYPE(Hostile)

namespace {

// The example settings with another callsign, as a board sends them, and its settings file.
QByteArray boardLine(const QByteArray &callsign)
{
    return callsign.leftJustified(10, ' ') + "12" + QByteArray("Teste").leftJustified(96, ' ') + "2010"
           + "/f010600-23.558000-51.054000035011";
}

QByteArray copyDocument(const QByteArray &callsign)
{
    return QJsonDocument(quorvex::documentToJson(*quorvex::settingsOfKeptLine(boardLine(callsign)), boardLine(callsign)))
        .toJson();
}

QStringList listedNames(const quorvex::KeptCopies &copies)
{
    QStringList names;
    for (const quorvex::KeptCopy &copy : copies.copies)
        names << QFileInfo(copy.path).fileName();
    return names;
}

enum class Stranger {
    LinkToACopyOutside,
    DanglingLink,
    Fifo,
    Folder,
    HugeFile,
    NotUtf8Name,
    LongName,
    OtherName,
    ImpossibleDate,
    NotJson,
    KeyTwice,
    OtherFormat,
    Empty,
};

} // namespace

Q_DECLARE_METATYPE(Stranger)

void TestBackupCopies::names_data()
{
    QTest::addColumn<QByteArray>("callsign");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QByteArray("PY2XYZ") << 1 << "PY2XYZ-20261216-143005.quorvex.json";
    QTest::newRow("a second in the same second")
        << QByteArray("PY2XYZ") << 2 << "PY2XYZ-20261216-143005-2.quorvex.json";
    QTest::newRow("a slash is no folder") << QByteArray("../PY2/X") << 1 << "___PY2_X-20261216-143005.quorvex.json";
    QTest::newRow("Latin-1 bytes") << QByteArray("PY\xc7"
                                                 "2")
                                   << 1 << "PY_2-20261216-143005.quorvex.json";
    QTest::newRow("small letters in capitals") << QByteArray("py2xyz") << 1 << "PY2XYZ-20261216-143005.quorvex.json";
    QTest::newRow("nothing left") << QByteArray("..") << 1 << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("empty") << QByteArray() << 1 << "tracker-20261216-143005.quorvex.json";
}

void TestBackupCopies::names()
{
    QFETCH(QByteArray, callsign);
    QFETCH(int, attempt);
    QFETCH(QString, name);
    QCOMPARE(quorvex::backupFileName(callsign, kWhen, attempt), name);
}

void TestBackupCopies::aCopyNeverReplacesAFile()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("deep/backups"); // made when missing
    const auto first = quorvex::saveBackupCopy(folder, "PY2XYZ", "first", kWhen);
    QVERIFY2(first.saved(), qPrintable(problemText(first)));
    const auto second = quorvex::saveBackupCopy(folder, "PY2XYZ", "second", kWhen);
    QVERIFY(second.saved());
    QVERIFY(first.path != second.path);
    QCOMPARE(contents(first.path), QStringLiteral("first"));
    QCOMPARE(contents(second.path), QStringLiteral("second"));
    QVERIFY(second.path.endsWith(QStringLiteral("-2.quorvex.json")));

    QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
    const auto nowhere = quorvex::saveBackupCopy(dir.filePath("file/backups"), "PY2XYZ", "x", kWhen);
    QVERIFY(nowhere.path.isEmpty());
    QVERIFY(nowhere.problem);
    QCOMPARE(nowhere.problem->kind, quorvex::FileProblem::Kind::CannotMakeFolder);
}

// Old copies go by age and the room they take, never by their number: every copy younger than
// the days kept stays, however many a workshop makes; older ones go, the oldest first, only while
// the copies take more than the folder's room. The user's files are never among them.
void TestBackupCopies::oldCopiesGoByAgeAndRoomAndTheUsersAreLeftAlone()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QByteArray kilobyte(1000, 'x');
    QStringList paths;
    for (const int daysBefore : {400, 300, 200, 150, 100, 10, 0})
        paths << quorvex::saveBackupCopy(folder, "PY2XYZ", kilobyte, kWhen.addDays(-daysBefore)).path;
    for (const QString &path : paths)
        QVERIFY2(QFile::exists(path), qPrintable(path)); // saving at its own time prunes nothing younger
    // The user renames the oldest to keep it, moves the second away, and has a file of their own.
    QVERIFY(QFile::rename(paths[0], dir.filePath("keep-this.json")));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::rename(paths[1], elsewhere.filePath("moved.json")));
    QVERIFY(writeBytes(dir.filePath("PY2XYZ-20200101-000000.json"), kilobyte));

    // Room for 3.5 copies: of the five left, the two oldest go.
    quorvex::pruneBackupCopies(folder, kWhen, 90, 3500);
    QVERIFY(!QFile::exists(paths[2]));
    QVERIFY(!QFile::exists(paths[3]));
    for (int i = 4; i < 7; ++i)
        QVERIFY2(QFile::exists(paths[i]), qPrintable(paths[i]));
    QVERIFY(QFile::exists(dir.filePath("keep-this.json")));
    QVERIFY(QFile::exists(elsewhere.filePath("moved.json")));
    QVERIFY(QFile::exists(dir.filePath("PY2XYZ-20200101-000000.json"))); // looks like one, is not ours

    // No room at all: the one older than the days kept goes, the younger ones stay.
    quorvex::pruneBackupCopies(folder, kWhen, 90, 0);
    QVERIFY(!QFile::exists(paths[4]));
    QVERIFY(QFile::exists(paths[5]));
    QVERIFY(QFile::exists(paths[6]));

    // A long workshop: hundreds of copies in one day, every one kept.
    for (int i = 0; i < 300; ++i)
        QVERIFY(quorvex::saveBackupCopy(folder, "PY2WKS", kilobyte, kWhen.addSecs(60 + i)).saved());
    QCOMPARE(QDir(folder).entryList({"PY2WKS-*.quorvex.json"}, QDir::Files).size(), 300);
    QVERIFY(QFile::exists(paths[5]));
    QVERIFY(QFile::exists(dir.filePath("keep-this.json")));
}

// A workshop's report names the copies it made: none of them goes while the report is there,
// however old and however full the folder; once the report is gone they are old copies again.
void TestBackupCopies::copiesAReportNamesStayWhileItIsThere()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("backups");
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << quorvex::saveBackupCopy(folder, "PY2AAA", QByteArray(1000, 'x'), kWhen.addDays(-200 + i)).path;
    const QString report = dir.filePath("report.csv");
    QVERIFY(writeBytes(report, "time,port,row,callsign,result,detail,copy\n"
                               "2026-06-01T10:00:00-03:00,/dev/ttyUSB0,1,PY2AAA-1,verified,,"
                                   + QFile::encodeName(paths[1]) + "\n"));
    QVERIFY(quorvex::keepCopiesNamedBy(folder, report));
    QVERIFY(quorvex::keepCopiesNamedBy(folder, report)); // listed once
    QCOMPARE(bytes(folder + "/.reports"), QFile::encodeName(report) + '\n');

    quorvex::pruneBackupCopies(folder, kWhen, 90, 0);
    QVERIFY(!QFile::exists(paths[0]));
    QVERIFY(QFile::exists(paths[1]));
    QVERIFY(!QFile::exists(paths[2]));

    QVERIFY(QFile::remove(report));
    quorvex::pruneBackupCopies(folder, kWhen, 90, 0);
    QVERIFY(!QFile::exists(paths[1]));
    QCOMPARE(bytes(folder + "/.reports"), QByteArray());
}

void TestBackupCopies::theFolderFollowsTheDataHome()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps them under %APPDATA%");
#else
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(quorvex::backupFolder(), dir.path() + QStringLiteral("/quorvex/backups"));
#endif
}

// The copy of a board whose line does not decode is the line alone, named by what its first
// columns hold when that is a name at all.
void TestBackupCopies::aLineThatDoesNotDecodeIsKeptAsItIs_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    const QByteArray rest = "1XTeste" + QByteArray(134, ' ');
    QTest::newRow("callsign in its columns") << "PY2XYZ    " + rest << "PY2XYZ-20261216-143005.quorvex.json";
    QTest::newRow("an echoing board") << "ZN0CALL   " + QByteArray(" 12Teste") + QByteArray(130, ' ')
                                      << "ZN0CALL-20261216-143005.quorvex.json";
    QTest::newRow("a slash in the columns") << "../etc/x  " + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("Latin-1 letters") << "PU2\xe7\xe3O    " + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("blank columns") << QByteArray(10, ' ') + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("a short line with a blank") << QByteArray("A B\x01") << "tracker-20261216-143005.quorvex.json";
}

void TestBackupCopies::aLineThatDoesNotDecodeIsKeptAsItIs()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const auto copy = quorvex::saveBackupCopy(dir.path(), line, kWhen);
    QVERIFY2(copy.saved(), qPrintable(problemText(copy)));
    QCOMPARE(QFileInfo(copy.path).fileName(), name);
    QFile file(copy.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    quorvex::SettingsDocument document;
    const auto problem = quorvex::documentFromJson(QJsonDocument::fromJson(file.readAll()).object(), document);
    QVERIFY2(!problem, problem ? qPrintable(problem->key) : "");
    QVERIFY(!document.settings);
    QCOMPARE(document.receivedLine, line);
}

// The index and the folder's names as someone with access to the folder could leave them. Whatever
// they hold, nothing outside the program's own copies is removed or written, nothing blocks, and
// pruning goes on: with the index when its good lines still name the program's copies, from a
// fresh one when the index is no regular file (the copies it listed are then kept for good).
void TestBackupCopies::aHostileFolderHurtsNoFile_data()
{
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<bool>("indexKept");
    QTest::newRow("a relative path out of the folder") << Hostile::RelativeEscape << true;
    QTest::newRow("an absolute path") << Hostile::AbsolutePath << true;
    QTest::newRow("a file of the user's in the folder") << Hostile::NotACopyName << true;
    QTest::newRow("a link to a user's file") << Hostile::LinkToUserFile << true;
    QTest::newRow("a FIFO") << Hostile::Fifo << true;
    QTest::newRow("the next copy's name is a dangling link") << Hostile::NextCopyNameIsADanglingLink << true;
    QTest::newRow("the index is a link to a user's file") << Hostile::IndexLinkToUserFile << false;
    QTest::newRow("the index is a link to /dev/zero") << Hostile::IndexLinkToDevZero << false;
    QTest::newRow("the index is a FIFO") << Hostile::IndexFifo << false;
    QTest::newRow("the index is larger than any the program writes") << Hostile::IndexBeyondAnyCopies << false;
}

void TestBackupCopies::aHostileFolderHurtsNoFile()
{
#ifdef Q_OS_WIN
    QSKIP("links and FIFOs are made with POSIX calls");
#else
    QFETCH(Hostile, hostile);
    QFETCH(bool, indexKept);

    QTemporaryDir dir;
    const QString userFile = dir.filePath("important.txt");
    const QString folder = dir.filePath("data/backups");
    const QString index = folder + "/.copies";
    QVERIFY(writeBytes(userFile, kPrecious));

    QStringList copies;
    for (int i = 0; i < 3; ++i) {
        const auto copy = quorvex::saveBackupCopy(folder, "PY2XYZ", "old " + QByteArray::number(i), kWhen.addSecs(i));
        QVERIFY2(copy.saved(), qPrintable(problemText(copy)));
        copies << copy.path;
    }
    const QByteArray genuine = bytes(index);
    QCOMPARE(genuine.count('\n'), 3);

    // What the folder holds besides the program's copies, and what kind of entry each is.
    QMap<QString, mode_t> planted;
    auto listFirst = [&](const QByteArray &lines) { QVERIFY(writeBytes(index, lines + genuine)); };
    const QString copyShaped = folder + "/PY2XYZ-20200101-000000.quorvex.json";
    switch (hostile) {
    case Hostile::RelativeEscape:
        listFirst("../../important.txt\n..\n.\n\n../backups/../../important.txt\n\xff\xfe\n");
        break;
    case Hostile::AbsolutePath:
        listFirst(QFile::encodeName(userFile) + '\n');
        break;
    case Hostile::NotACopyName:
        QVERIFY(writeBytes(folder + "/notes.txt", kPrecious));
        listFirst("notes.txt\n");
        break;
    case Hostile::LinkToUserFile:
        QVERIFY(QFile::link(userFile, copyShaped));
        listFirst("PY2XYZ-20200101-000000.quorvex.json\n");
        break;
    case Hostile::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(copyShaped).constData(), 0600), 0);
        listFirst("PY2XYZ-20200101-000000.quorvex.json\n");
        break;
    case Hostile::NextCopyNameIsADanglingLink:
        // Writing through it would make a file wherever it points.
        QVERIFY(QFile::link(dir.filePath("made-through-a-link.txt"),
                            folder + '/' + quorvex::backupFileName("PY2XYZ", kWhen.addSecs(3))));
        break;
    case Hostile::IndexLinkToUserFile:
        QVERIFY(QFile::remove(index));
        QVERIFY(QFile::link(userFile, index));
        break;
    case Hostile::IndexLinkToDevZero:
        QVERIFY(QFile::remove(index));
        QVERIFY(QFile::link("/dev/zero", index));
        break;
    case Hostile::IndexFifo:
        // Nobody opens its other end: a blocking open would wait for ever.
        QVERIFY(QFile::remove(index));
        QCOMPARE(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
        break;
    case Hostile::IndexBeyondAnyCopies:
        listFirst(QByteArray(17 * 1024 * 1024, 'x') + '\n');
        break;
    }
    for (const QString &path :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (path != QLatin1String(".copies") && !copies.contains(folder + '/' + path))
            planted.insert(folder + '/' + path, entryType(folder + '/' + path));

    for (int i = 3; i < 5; ++i) {
        const auto copy = quorvex::saveBackupCopy(folder, "PY2XYZ", "new " + QByteArray::number(i), kWhen.addSecs(i));
        QVERIFY2(copy.saved(), qPrintable(problemText(copy)));
        QCOMPARE(bytes(copy.path), "new " + QByteArray::number(i));
        copies << copy.path;
    }
    // The three first copies are older than the days kept by then, and there is no room.
    quorvex::pruneBackupCopies(folder, kWhen.addDays(90).addSecs(3), 90, 0);

    QCOMPARE(bytes(userFile), kPrecious);
    QVERIFY(!QFile::exists(dir.filePath("made-through-a-link.txt")));
    for (auto it = planted.cbegin(); it != planted.cend(); ++it) {
        QVERIFY2(entryType(it.key()) == it.value(), qPrintable(it.key()));
        if (it.value() == S_IFREG)
            QCOMPARE(bytes(it.key()), kPrecious);
    }
    // The index is a file of the folder's own again, never what a link pointed to.
    QCOMPARE(entryType(index), mode_t(S_IFREG));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(QFile::exists(copies[i]) != indexKept, qPrintable(copies[i]));
    QVERIFY(QFile::exists(copies[3]));
    QVERIFY(QFile::exists(copies[4]));

    // And pruning goes on from there.
    const auto last = quorvex::saveBackupCopy(folder, "PY2XYZ", "last", kWhen.addSecs(5));
    QVERIFY2(last.saved(), qPrintable(problemText(last)));
    quorvex::pruneBackupCopies(folder, kWhen.addDays(90).addSecs(4), 90, 0);
    QVERIFY(!QFile::exists(copies[3]));
    QVERIFY(QFile::exists(copies[4]));
    QVERIFY(QFile::exists(last.path));
    QCOMPARE(bytes(userFile), kPrecious);
#endif
}

// A copy that is on the disk stays and counts as made, even when its name cannot be added to the
// index; the index then stays as it was, whole.
void TestBackupCopies::anIndexThatCannotBeWrittenKeepsTheCopy_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("the disk takes the copy but not the index") << true;
    QTest::newRow("the index's name is a folder") << false;
}

void TestBackupCopies::anIndexThatCannotBeWrittenKeepsTheCopy()
{
#ifdef Q_OS_WIN
    QSKIP("the size limit is a POSIX one");
#else
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString index = folder + "/.copies";
    for (int i = 0; i < 20; ++i)
        QVERIFY(quorvex::saveBackupCopy(folder, "PY2XYZ", "x", kWhen.addSecs(i)).saved());
    const QByteArray before = bytes(index);
    QVERIFY(before.size() > 600);
    if (!fullDisk) {
        QVERIFY(QFile::remove(index));
        QVERIFY(QDir(folder).mkdir(".copies"));
    }

    // A file size limit refuses what goes past 512 bytes, as a full disk would: the small copy
    // fits, the index does not.
    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (fullDisk) {
        struct rlimit small = saved;
        small.rlim_cur = 512;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const auto copy = quorvex::saveBackupCopy(folder, "PY2XYZ", "the copy", kWhen.addSecs(100));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY2(copy.saved(), qPrintable(problemText(copy)));
    QCOMPARE(bytes(copy.path), QByteArray("the copy"));
    if (fullDisk)
        QCOMPARE(bytes(index), before);
    else
        QCOMPARE(entryType(index), mode_t(S_IFDIR));
    // Nothing half-written is left beside it.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), fullDisk ? 22 : 21);
#endif
}

// The copies as a list: every copy in the folder, the program's own and those the index no longer
// names, newest first by the time and the number their names give.
void TestBackupCopies::theCopiesAreListedNewestFirst()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("backups");
    const auto older = quorvex::saveBackupCopy(folder, *quorvex::settingsOfKeptLine(boardLine("PY2OLD")),
                                               boardLine("PY2OLD"), kWhen);
    // A board whose line did not decode: its line alone.
    const QByteArray undecodable = "ZN0CALL   12" + boardLine("X").mid(12);
    const auto alone = quorvex::saveBackupCopy(folder, undecodable, kWhen.addSecs(30));
    // Two more in one second: the "-2" is the later one.
    const auto first = quorvex::saveBackupCopy(folder, *quorvex::settingsOfKeptLine(boardLine("PY2ONE")),
                                               boardLine("PY2ONE"), kWhen.addSecs(60));
    const auto second = quorvex::saveBackupCopy(folder, "PY2ONE", copyDocument("PY2TWO"), kWhen.addSecs(60));
    const auto newest = quorvex::saveBackupCopy(folder, *quorvex::settingsOfKeptLine(boardLine("PY2NEW")),
                                                boardLine("PY2NEW"), kWhen.addSecs(3600));
    // One the index does not name: copied in by the user, or kept for good after the index was lost.
    QVERIFY(writeBytes(folder + "/PY2USR-20261216-143004.json", copyDocument("PY2USR")));
    for (const auto &copy : {older, newest, first, second, alone})
        QVERIFY2(copy.saved(), qPrintable(problemText(copy)));
    QVERIFY(second.path.endsWith("-2.quorvex.json"));

    const quorvex::KeptCopies listed = quorvex::listBackupCopies(folder);
    QCOMPARE(listed.folderError, 0);
    QVERIFY(!listed.more);
    QCOMPARE(listedNames(listed), (QStringList{QFileInfo(newest.path).fileName(), QFileInfo(second.path).fileName(),
                                               QFileInfo(first.path).fileName(), QFileInfo(alone.path).fileName(),
                                               QFileInfo(older.path).fileName(), "PY2USR-20261216-143004.json"}));
    QCOMPARE(listed.copies[0].path, QDir::toNativeSeparators(newest.path));
    QCOMPARE(listed.copies[0].time, kWhen.addSecs(3600));
    QCOMPARE(listed.copies[0].callsign, QByteArray("PY2NEW"));
    QVERIFY(!listed.copies[0].lineAlone);
    // The callsign the copy holds, not the one its name was made from.
    QCOMPARE(listed.copies[1].callsign, QByteArray("PY2TWO"));
    QCOMPARE(listed.copies[1].time, kWhen.addSecs(60));
    QCOMPARE(listed.copies[3].callsign, QByteArray("ZN0CALL"));
    QVERIFY(listed.copies[3].lineAlone);
    QCOMPARE(listed.copies[5].time, kWhen.addSecs(-1));
    QCOMPARE(listed.copies[5].callsign, QByteArray("PY2USR"));
}

// The latest write's copy is the first, whatever the clock did between the writes: a time zone
// changed (a trip, a laptop set to another zone), the hour repeated when summer time ends, a
// clock set back. The names, which give the local clock, say otherwise each time.
void TestBackupCopies::theLatestWriteComesFirstWhateverTheClockDid_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    const QDate day(2026, 11, 1);
    // 10:00 at UTC-3, then 09:30 at UTC-5: an hour and a half later.
    QTest::newRow("another time zone") << QDateTime(day, QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600)
                                       << QDateTime(day, QTime(9, 30), Qt::OffsetFromUTC, -5 * 3600);
    // 01:40 summer time, then 01:10 winter time: the hour after, the clock shows again.
    QTest::newRow("the repeated hour") << QDateTime(day, QTime(1, 40), Qt::OffsetFromUTC, -4 * 3600)
                                       << QDateTime(day, QTime(1, 10), Qt::OffsetFromUTC, -5 * 3600);
    QTest::newRow("a clock set back a day") << kWhen << kWhen.addDays(-1);
}

void TestBackupCopies::theLatestWriteComesFirstWhateverTheClockDid()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    QTemporaryDir dir;
    const auto before = quorvex::saveBackupCopy(dir.path(), "PY2XYZ", copyDocument("PY2ONE"), first);
    const auto after = quorvex::saveBackupCopy(dir.path(), "PY2XYZ", copyDocument("PY2TWO"), second);
    QVERIFY(before.saved() && after.saved());
    QVERIFY(QFileInfo(after.path).fileName() < QFileInfo(before.path).fileName());
    const quorvex::KeptCopies listed = quorvex::listBackupCopies(dir.path());
    QCOMPARE(listedNames(listed), (QStringList{QFileInfo(after.path).fileName(), QFileInfo(before.path).fileName()}));
    QCOMPARE(listed.copies[0].callsign, QByteArray("PY2TWO"));
    // The time shown is the moment each was kept.
    QCOMPARE(listed.copies[0].time, second);
    QCOMPARE(listed.copies[1].time, first);
}

// Files that have a copy's name but are no copy (not JSON, another format), however many and
// however new, take no copy's place in the list.
void TestBackupCopies::filesThatOnlyLookLikeCopiesHideNoCopy()
{
    QTemporaryDir dir;
    const auto genuine = quorvex::saveBackupCopy(dir.path(), *quorvex::settingsOfKeptLine(boardLine("PY2XYZ")),
                                                 boardLine("PY2XYZ"), kWhen);
    QVERIFY(genuine.saved());
    for (int i = 1; i <= quorvex::kCopiesListed + 1; ++i)
        QVERIFY(writeBytes(dir.filePath(quorvex::backupFileName("PY2BAD", kWhen.addSecs(i))), "not a copy"));
    const quorvex::KeptCopies listed = quorvex::listBackupCopies(dir.path());
    QCOMPARE(listedNames(listed), QStringList{QFileInfo(genuine.path).fileName()});
    QVERIFY(!listed.more);
}

void TestBackupCopies::aFolderNotThereListsNothing()
{
    QTemporaryDir dir;
    const quorvex::KeptCopies none = quorvex::listBackupCopies(dir.filePath("never-made"));
    QCOMPARE(none.folderError, ENOENT);
    QVERIFY(none.copies.empty());
    QVERIFY(writeBytes(dir.filePath("file"), "a file where the folder should be"));
    QCOMPARE(quorvex::listBackupCopies(dir.filePath("file")).folderError, ENOTDIR);
    QCOMPARE(quorvex::listBackupCopies(dir.path()).folderError, 0);
}

void TestBackupCopies::aFolderOfManyCopiesListsTheNewest()
{
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 300; ++i) {
        // Written in no particular order of time.
        const int second = (i * 7919) % 300;
        const QString name = quorvex::backupFileName("PY2XYZ", kWhen.addSecs(second));
        QVERIFY(writeBytes(dir.filePath(name), copyDocument("PY2XYZ")));
        names << name;
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    const quorvex::KeptCopies listed = quorvex::listBackupCopies(dir.path(), 20);
    QVERIFY(listed.more);
    QCOMPARE(listedNames(listed), names.mid(0, 20));
    const quorvex::KeptCopies all = quorvex::listBackupCopies(dir.path());
    QVERIFY(!all.more);
    QCOMPARE(listedNames(all), names);
}

void TestBackupCopies::aHostileFolderListsOnlyCopies_data()
{
    QTest::addColumn<Stranger>("stranger");
    QTest::newRow("a link to a copy outside the folder") << Stranger::LinkToACopyOutside;
    QTest::newRow("a dangling link") << Stranger::DanglingLink;
    QTest::newRow("a FIFO nobody writes to") << Stranger::Fifo;
    QTest::newRow("a folder") << Stranger::Folder;
    QTest::newRow("a file larger than any settings file") << Stranger::HugeFile;
    QTest::newRow("a name that is not UTF-8") << Stranger::NotUtf8Name;
    QTest::newRow("a name of 250 bytes") << Stranger::LongName;
    QTest::newRow("another name") << Stranger::OtherName;
    QTest::newRow("a date no calendar has") << Stranger::ImpossibleDate;
    QTest::newRow("not JSON") << Stranger::NotJson;
    QTest::newRow("a key given twice") << Stranger::KeyTwice;
    QTest::newRow("another format") << Stranger::OtherFormat;
    QTest::newRow("empty") << Stranger::Empty;
}

void TestBackupCopies::aHostileFolderListsOnlyCopies()
{
#ifdef Q_OS_WIN
    QSKIP("links and FIFOs are made with POSIX calls");
#else
    QFETCH(Stranger, stranger);
    QTemporaryDir dir;
    const QString folder = dir.filePath("backups");
    const auto genuine = quorvex::saveBackupCopy(folder, *quorvex::settingsOfKeptLine(boardLine("PY2XYZ")),
                                                 boardLine("PY2XYZ"), kWhen);
    QVERIFY2(genuine.saved(), qPrintable(problemText(genuine)));
    // Newer than the genuine copy by its name, so that it would come first if it were listed.
    const QString newer = quorvex::backupFileName("PY2BAD", kWhen.addSecs(1));
    const QByteArray newerPath = QFile::encodeName(folder + u'/' + newer);
    switch (stranger) {
    case Stranger::LinkToACopyOutside:
        QVERIFY(writeBytes(dir.filePath("outside.json"), copyDocument("PY2BAD")));
        QVERIFY(QFile::link(dir.filePath("outside.json"), folder + u'/' + newer));
        break;
    case Stranger::DanglingLink:
        QVERIFY(QFile::link(dir.filePath("gone.json"), folder + u'/' + newer));
        break;
    case Stranger::Fifo:
        QCOMPARE(::mkfifo(newerPath.constData(), 0600), 0);
        break;
    case Stranger::Folder:
        QVERIFY(QDir(folder).mkdir(newer));
        break;
    case Stranger::HugeFile: {
        // Valid JSON, only too large: a settings file padded with blanks past 64 KiB.
        QVERIFY(writeBytes(folder + u'/' + newer, copyDocument("PY2BAD") + QByteArray(64 * 1024, ' ')));
        break;
    }
    case Stranger::NotUtf8Name: {
        const QByteArray name = QFile::encodeName(folder) + "/PY2\xff\xfe-20261216-143006.quorvex.json";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        const QByteArray document = copyDocument("PY2BAD");
        QCOMPARE(::write(fd, document.constData(), size_t(document.size())), ssize_t(document.size()));
        ::close(fd);
        break;
    }
    case Stranger::LongName:
        QVERIFY(writeBytes(folder + u'/' + QString(222, u'A') + "-20261216-143006.quorvex.json", copyDocument("PY2BAD")));
        break;
    case Stranger::OtherName:
        QVERIFY(writeBytes(folder + "/PY2BAD 20261216-143006.quorvex.json", copyDocument("PY2BAD")));
        QVERIFY(writeBytes(folder + "/PY2BAD-20261216-143006.quorvex.json.bak", copyDocument("PY2BAD")));
        QVERIFY(writeBytes(folder + "/.copies-x", copyDocument("PY2BAD")));
        break;
    case Stranger::ImpossibleDate:
        QVERIFY(writeBytes(folder + "/PY2BAD-20261332-143006.quorvex.json", copyDocument("PY2BAD")));
        QVERIFY(writeBytes(folder + "/PY2BAD-20261216-256199.quorvex.json", copyDocument("PY2BAD")));
        break;
    case Stranger::NotJson:
        QVERIFY(writeBytes(folder + u'/' + newer, "Esta\xe7\xe3o\n\0binary"));
        break;
    case Stranger::KeyTwice: {
        QByteArray twice = copyDocument("PY2BAD");
        twice.replace("\"format\"", "\"format\": \"quorvex-settings\", \"format\"");
        QVERIFY(writeBytes(folder + u'/' + newer, twice));
        break;
    }
    case Stranger::OtherFormat:
        QVERIFY(writeBytes(folder + u'/' + newer, R"({"format": "something-else", "version": 1})"));
        break;
    case Stranger::Empty:
        QVERIFY(writeBytes(folder + u'/' + newer, QByteArray()));
        break;
    }

    const quorvex::KeptCopies listed = quorvex::listBackupCopies(folder);
    QCOMPARE(listed.folderError, 0);
    QCOMPARE(listedNames(listed), QStringList{QFileInfo(genuine.path).fileName()});
    QCOMPARE(listed.copies[0].callsign, QByteArray("PY2XYZ"));
#endif
}

QTEST_GUILESS_MAIN(TestBackupCopies)
#include "tst_backupcopies.moc"
