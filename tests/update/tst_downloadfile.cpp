#include "downloadfile.h"
#include "scriptedhttpserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <future>

using namespace quorvex;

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
    void privateFileIsOwnerOnly();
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
        QCOMPARE(QString::fromUtf8(error.message()),
                 QStringLiteral("Não foi possível gravar o arquivo ") + target);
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

// Looks at the private file while the transfer still runs, the only time it exists.
void tst_downloadfile::privateFileIsOwnerOnly()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").pause(3000).send("1.5"));
    QTemporaryDir tempDir;
    TempPathOverride tempPath(tempDir.path());
    auto download = std::async(std::launch::async, [&] { return downloadToPrivateFile(server.url()); });

    QDir dir(tempDir.path());
    QTRY_COMPARE(dir.entryList(QDir::Files).size(), 1);
    const QFileInfo file(dir.filePath(dir.entryList(QDir::Files).constFirst()));
    const auto everyoneBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto permissions = file.permissions() & everyoneBits;

    QCOMPARE(download.get(), std::optional<QByteArray>("1.5"));
    QCOMPARE(permissions, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_downloadfile::privateFileCannotBeCreated()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5"));
    TempPathOverride tempPath(QStringLiteral("/nonexistent-quorvex-folder"));
    QTemporaryDir workingDir;
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingDir.path()));

    QByteArray message;
    try {
        downloadToPrivateFile(server.url());
    } catch (const FileError &error) {
        message = error.message();
    }

    QVERIFY(QDir::setCurrent(savedCurrent));
    QVERIFY2(message.startsWith("Não foi possível gravar o arquivo /nonexistent-quorvex-folder/"),
             message.isEmpty() ? "no FileError" : message.constData());
    QCOMPARE(QDir(workingDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(server.requests().size(), 0);  // nothing fetched that could not be kept
}

QTEST_GUILESS_MAIN(tst_downloadfile)
#include "tst_downloadfile.moc"
