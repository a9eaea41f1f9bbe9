#include "downloadfile.h"
#include "httpclient.h"
#include "scriptedhttpserver.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorvex;
using namespace std::chrono_literals;

namespace {

const QByteArray planted = "a file of the user's own\r\n";

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Points QDir::tempPath() somewhere else for the lifetime of one test.
class TempPathOverride
{
public:
    explicit TempPathOverride(const QString &path)
        : saved(qgetenv("TMPDIR")), wasSet(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TempPathOverride()
    {
        if (wasSet)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray saved;
    bool wasSet;
};

// The descriptors of this process that lead to a file in folder, as /proc/self/fd/<n>, with
// the name the system gives for the file (which ends in " (deleted)" once it has none).
QMap<QString, QString> filesOpenIn(const QString &folder)
{
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    QMap<QString, QString> open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        char target[4096];
        const QByteArray link = QFile::encodeName(fds.filePath(fd));
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QString name = QFile::decodeName(QByteArray(target, length));
        if (name.startsWith(prefix))
            open.insert(fds.filePath(fd), name);
    }
    return open;
}

// The name under which the download's file was created in folder, while it is still there or
// after it was removed; empty while there is none.
QString createdFileName(const QString &folder)
{
    const QDir dir(folder);
    const QStringList listed = dir.entryList(QDir::Files | QDir::System | QDir::Hidden);
    if (!listed.isEmpty())
        return dir.filePath(listed.constFirst());
    const QMap<QString, QString> open = filesOpenIn(folder);
    if (open.isEmpty())
        return {};
    QString name = open.first();
    name.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return name;
}

// The file's own record, reached through the descriptor rather than by any name.
struct stat statusOf(const QString &fdPath)
{
    struct stat status {};
    ::stat(QFile::encodeName(fdPath).constData(), &status);
    return status;
}

// The limit on a whole transfer made small for the dripping rows; the others end long before.
class SmallWholeLimit
{
public:
    SmallWholeLimit()
    {
        TransferLimits limits = saved;
        limits.whole = 2500ms;
        setTransferLimits(limits);
    }
    ~SmallWholeLimit() { setTransferLimits(saved); }

private:
    TransferLimits saved = transferLimits();
};

} // namespace

class tst_downloadfile : public QObject
{
    Q_OBJECT

private slots:
    void savesOnlySuccessfulReplies_data();
    void savesOnlySuccessfulReplies();
    void unwritableTarget_data();
    void unwritableTarget();
    void unwritableTargetUntouchedWithoutSuccess();
    void privateFile_data();
    void privateFile();
    void privateFileHasNoNameAndIsOwnerOnly();
    void privateFileSwappedForALink();
    void privateFileCannotBeCreated();

private:
    void replyRows();
};

// Shared by the tests that download into a file: the reply and whether it is kept.
void tst_downloadfile::replyRows()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("200 saved") << ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5\r\n") << true
                               << QByteArray("1.5\r\n");
    QTest::newRow("204 saved empty") << ServerScript().send("HTTP/1.0 204 No Content\r\n\r\n") << true
                                     << QByteArray();
    QTest::newRow("299 is the last saved status")
        << ServerScript().send("HTTP/1.0 299 Odd\r\n\r\n2") << true << QByteArray("2");
    QTest::newRow("cut off body saved as far as it came")
        << ServerScript().send("HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\n1.") << true << QByteArray("1.");
    QTest::newRow("300 is the first refused status")
        << ServerScript().send("HTTP/1.0 300 Multiple Choices\r\n\r\n1.5") << false << QByteArray();
    QTest::newRow("302 refused") << ServerScript().send("HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n1.5")
                                 << false << QByteArray();
    QTest::newRow("404 refused") << ServerScript().send("HTTP/1.0 404 Not Found\r\n\r\n1.5") << false
                                 << QByteArray();
    QTest::newRow("not HTTP refused") << ServerScript().send("1.5") << false << QByteArray();
    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    QTest::newRow("body of 4 KiB saved") << ServerScript().send(ok + QByteArray(4096, '1')) << true
                                         << QByteArray(4096, '1');
    QTest::newRow("body over 4 KiB refused")
        << ServerScript().send(ok + QByteArray(4097, '1')) << false << QByteArray();
    QTest::newRow("endless body refused") << ServerScript().send(ok).endless("1.5\r\n") << false << QByteArray();
    QTest::newRow("body dripping slower than the whole limit refused")
        << ServerScript().send(ok).drip(250, "1.5") << false << QByteArray();
}

void tst_downloadfile::savesOnlySuccessfulReplies_data()
{
    replyRows();
}

void tst_downloadfile::savesOnlySuccessfulReplies()
{
    QFETCH(ServerScript, script);
    QFETCH(bool, saved);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server;
    START_SERVER(server, script);
    SmallWholeLimit limit;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("quorvex.txt"));
    writeFile(target, planted);

    QCOMPARE(DownloadFile(server.url(), target), saved);

    QCOMPARE(contentsOf(target), saved ? body : planted);
}

void tst_downloadfile::unwritableTarget_data()
{
    QTest::addColumn<QString>("target");

    // Root ignores permission bits, so these fail for reasons no user can override.
    QTest::newRow("folder missing") << QStringLiteral("/nonexistent-quorvex-folder/quorvex.txt");
    QTest::newRow("target is a folder") << QDir::tempPath();
    QTest::newRow("kernel file system refuses new files") << QStringLiteral("/proc/quorvex.txt");
}

void tst_downloadfile::unwritableTarget()
{
    QFETCH(QString, target);
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5"));

    try {
        DownloadFile(server.url(), target);
        QFAIL("no FileError");
    } catch (const FileError &error) {
        QCOMPARE(error.operation(), FileError::Operation::Write);
        QCOMPARE(error.fileName(), target);
    }
}

void tst_downloadfile::unwritableTargetUntouchedWithoutSuccess()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 404 Not Found\r\n\r\n"));

    QCOMPARE(DownloadFile(server.url(), QStringLiteral("/proc/quorvex.txt")), false);
}

void tst_downloadfile::privateFile_data()
{
    replyRows();
}

void tst_downloadfile::privateFile()
{
    QFETCH(ServerScript, script);
    QFETCH(bool, saved);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server;
    START_SERVER(server, script);
    SmallWholeLimit limit;
    QTemporaryDir workingDir;
    QTemporaryDir tempDir;
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDir.path()));
    writeFile(QStringLiteral("quorvex.txt"), planted);
    TempPathOverride tempPath(tempDir.path());

    const std::optional<QByteArray> text = downloadToPrivateFile(server.url());

    QVERIFY(QDir::setCurrent(savedCurrent));
    QCOMPARE(text.has_value(), saved);
    QCOMPARE(text.value_or(QByteArray()), body);
    QCOMPARE(contentsOf(workingDir.filePath(QStringLiteral("quorvex.txt"))), planted);
    QCOMPARE(QDir(workingDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("quorvex.txt")});
    QCOMPARE(QDir(tempDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Looks at the private file while the transfer still runs: it is open, but has no name left
// that anyone could swap, and a program killed now would leave nothing behind.
void tst_downloadfile::privateFileHasNoNameAndIsOwnerOnly()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").pause(1500).send("1.5"));
    QTemporaryDir tempDir;
    TempPathOverride tempPath(tempDir.path());
    auto download = std::async(std::launch::async, [&] { return downloadToPrivateFile(server.url()); });

    QTRY_COMPARE(filesOpenIn(tempDir.path()).size(), 1);
    const QString fd = filesOpenIn(tempDir.path()).firstKey();
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(fd).st_nlink, nlink_t(0), 200);
    const QStringList listed = QDir(tempDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    const mode_t permissions = statusOf(fd).st_mode & 07777;
    const bool regular = S_ISREG(statusOf(fd).st_mode);

    QCOMPARE(download.get(), std::optional<QByteArray>("1.5"));
    QCOMPARE(listed, QStringList());
    QCOMPARE(permissions, mode_t(S_IRUSR | S_IWUSR));
    QVERIFY(regular);
    QCOMPARE(filesOpenIn(tempDir.path()).size(), 0);  // closed once read back
}

// In a shared temporary folder without the sticky bit anyone may replace the name by a link
// to a file of the user's, between the file's creation and the write: the write must not follow it.
void tst_downloadfile::privateFileSwappedForALink()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").pause(1500).send("1.5\r\n"));
    QTemporaryDir tempDir;
    QTemporaryDir userDir;
    const QString victim = userDir.filePath(QStringLiteral("settings.txt"));
    writeFile(victim, planted);
    TempPathOverride tempPath(tempDir.path());
    auto download = std::async(std::launch::async, [&] { return downloadToPrivateFile(server.url()); });

    QString name;
    QTRY_VERIFY(!(name = createdFileName(tempDir.path())).isEmpty());
    QFile::remove(name);  // gone already unless the name is still in use
    QVERIFY(QFile::link(victim, name));

    QCOMPARE(download.get(), std::optional<QByteArray>("1.5\r\n"));
    QCOMPARE(contentsOf(victim), planted);
    QCOMPARE(QFileInfo(victim).size(), planted.size());
    QCOMPARE(QFileInfo(name).symLinkTarget(), victim);  // the link itself is not ours to touch
}

void tst_downloadfile::privateFileCannotBeCreated()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5"));
    TempPathOverride tempPath(QStringLiteral("/nonexistent-quorvex-folder"));
    QTemporaryDir workingDir;
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDir.path()));

    std::optional<FileError> raised;
    try {
        downloadToPrivateFile(server.url());
    } catch (const FileError &error) {
        raised = error;
    }

    QVERIFY(QDir::setCurrent(savedCurrent));
    QVERIFY2(raised, "no FileError");
    QCOMPARE(raised->operation(), FileError::Operation::Write);
    QVERIFY2(raised->fileName().startsWith("/nonexistent-quorvex-folder/"), qPrintable(raised->fileName()));
    QCOMPARE(QDir(workingDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(server.requests().size(), 0);  // nothing fetched that could not be kept
}

QTEST_GUILESS_MAIN(tst_downloadfile)
#include "tst_downloadfile.moc"
